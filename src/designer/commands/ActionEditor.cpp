#include "designer/commands/ActionEditor.h"

#include "components/properties/PropList.h"
#include "components/properties/PropStr.h"
#include "designer/commands/Pickers.h"
#include "toolkit/text/Format.h"

TActionEditor::TActionEditor(TEditorContext& context, const QString& kind, const QStringList& commands, QWidget* parent)
    : TPropContainer("Aktion", parent) {
    AddCommandRow(Format("pt%sAction", kind), commands);
    for (int nr = 1; nr <= TJixInfo::ParamCount; ++nr) {
        TPropStr* param = FRows.Params[nr - 1] =
            AddTextRow(Format("pt%sParam%d", kind, nr), TActionRows::MaxParamLength);
        param->OnRequestValue = [this, &context, param, nr](const QString& value) {
            return TPickers(context, *param).RequestProp(JixInfo(), nr, value);
        };

        TPropStr* field = FRows.Fields[nr - 1] =
            AddTextRow(Format("pt%sParamField%d", kind, nr), TActionRows::MaxFieldLength);
        field->RequestField = field->ChangeNeedVkReturn = true;
        field->OnRequestValue = [&context, field](const QString& value) {
            return TPickers(context, *field).ChooseFieldName(value);
        };
    }
    for (TPropMain* row : findChildren<TPropMain*>())
        row->SetCaptionWidthFixed(false);
    SetJixInfo({});
    SetExpanded(true);
}

TJixInfo TActionEditor::JixInfo() const {
    TJixInfo info;
    info.JixCommand = FCommand;
    for (int nr = 1; nr <= TJixInfo::ParamCount; ++nr) {
        info.Param(nr) = FRows.Params[nr - 1]->Value();
        info.ParamField(nr) = FRows.Fields[nr - 1]->Value();
    }
    return info;
}

void TActionEditor::SetJixInfo(const TJixInfo& info) {
    FRows.Action->LoadValue(CommandToStr(info.JixCommand));
    SetCommand(info.JixCommand);
    for (int nr = 1; nr <= TJixInfo::ParamCount; ++nr) {
        FRows.Params[nr - 1]->LoadValue(info.Param(nr));
        FRows.Fields[nr - 1]->LoadValue(info.ParamField(nr));
    }
}

void TActionEditor::AddCommandRow(const QString& name, const QStringList& commands) {
    TPropList* row = FRows.Action = Add(new TPropList("Aktion"));
    row->setObjectName(name);
    row->ComboBoxWidth = TActionRows::CommandListWidth;
    row->DropDownCount = TActionRows::CommandListLines;
    row->SetListStyle(lsEnumList);
    row->SetItems(commands);
    connect(row, &TPropList::OnChangedByUser, this, [this, row] {
        SetCommand(StrToCommand(row->ValueEnumName(), FCommand));
        emit OnChangedByUser();
    });
}

TPropStr* TActionEditor::AddTextRow(const QString& name, int maxLength) {
    TPropStr* row = Add(new TPropStr);
    row->setObjectName(name);
    row->MaxLength = maxLength;
    connect(row, &TPropStr::OnChangedByUser, this, &TActionEditor::OnChangedByUser);
    return row;
}

void TActionEditor::SetCommand(TJixCommand command) {
    FCommand = command;
    SetPtParamCaptions(command, FRows);
}
