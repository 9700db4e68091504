#include "designer/inspector/TextPickers.h"

#include "components/properties/PropStr.h"
#include "designer/commands/Pickers.h"
#include "designer/inspector/PropertySheet.h"
#include "menu/model/JixTypes.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "project/EditorContext.h"
#include "project/TextEditor.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

namespace {

void EditDocument(TPropertySheet& sheet, const TRow& row, TRVEditDlg& editor, TColor background, const QString& title) {
    const QChar typedKey = std::exchange(static_cast<TPropStr*>(sheet.Widget(row.Name))->Key, {});
    QString document = row.Read(sheet, *sheet.SelectedObject()).toString();
    if (editor.Execute(&document, nullptr, typedKey, background, title) == mrOk)
        sheet.Apply(row, document);
}

} // namespace

std::optional<QString> PickPlainText(TPropertySheet& sheet, TPropMain& row, const QString& text) {
    return TPickers(sheet.Context(), row).EditPlainText(text);
}

std::optional<QString> PickField(TPropertySheet& sheet, TPropMain& row, const QString& fieldName) {
    return TPickers(sheet.Context(), row).ChooseFieldName(fieldName);
}

std::optional<QString> PickFileOrUrl(TPropertySheet& sheet, TPropMain& row, const QString& address) {
    return TPickers(sheet.Context(), row).ChooseFileOrUrl(address);
}

std::optional<QString> PickTextObject(TPropertySheet& sheet, TPropMain& row, const QString& name) {
    return TPickers(sheet.Context(), row).ChooseDesignObject(name, row.Caption(), TJixLabel::staticMetaObject);
}

TRowPicker ProjectFilePicker(const QString& filter) {
    return [filter](TPropertySheet& sheet, TPropMain&, const QString& fileName) {
        return sheet.Context().ChooseProjectFile(filter, fileName);
    };
}

void EditLongToolTip(TPropertySheet& sheet, const TRow& row) {
    TRVEditDlg editor = ReturningTextEditor(sheet.Context(), &sheet);
    const TJixMemo* shownIn = sheet.Context().Project.Design.GetToolTipCtrl();
    EditDocument(sheet, row, editor, shownIn ? shownIn->Color() : clWindow, row.Caption);
}

void EditMemoText(TPropertySheet& sheet, const TRow& row) {
    const auto& memo = static_cast<const TJixMemo&>(*sheet.SelectedObject());
    TRVEditDlg editor = ReturningTextEditor(sheet.Context(), &sheet);
    if (memo.TextIsPlain())
        editor.CustomMsg += CRLF + Format("Die Eigenschaft \"%s\" ist gesetzt. Daher werden nach dem Schließen alle "
                                          "Formatierungen entfernt.",
                                          sheet.Row("ptMemPlainText").Path());
    EditDocument(sheet, row, editor, memo.Color(), StripObjectNamePrefix(memo.Name()) + ": " + row.Path());
}
