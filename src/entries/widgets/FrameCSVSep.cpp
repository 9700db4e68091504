#include "entries/widgets/FrameCSVSep.h"

#include "entries/widgets/DialogParts.h"
#include "entries/widgets/RadioGroup.h"
#include "foundation/settings/CustomIniFile.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QLineEdit>

namespace {

/// Every template uses it.
constexpr QChar DoubleQuote = u'"';
constexpr int OtherInputWidth = 32;

} // namespace

/// The usual characters, and an input for any other. Its controls and its settings are named after `key`.
class TSeparatorGroup : public TRadioGroup {
public:
    TSeparatorGroup(const QString& key, const QString& caption, const QStringList& items, const QString& usual)
        : TRadioGroup("rg" + key, caption, items + QStringList{"Anderes:"}), FKey(key), FUsual(usual),
          FOther(new QLineEdit) {
        FOther->setObjectName("e" + key);
        FOther->setMaxLength(1);
        FOther->setFixedWidth(OtherInputWidth);
        FOther->setEnabled(false);
        AddBeside(OtherIndex(), FOther);
        connect(this, &TRadioGroup::OnChange, FOther, [this] { FOther->setEnabled(ItemIndex() == OtherIndex()); });
        connect(FOther, &QLineEdit::textChanged, this, &TRadioGroup::OnChange);
    }

    QChar Character() const { return IsMissing() ? FUsual.front() : (FUsual + FOther->text()).at(ItemIndex()); }

    void SetCharacter(QChar c) {
        if (!FUsual.contains(c))
            FOther->setText(c);
        SetItemIndex(FUsual.contains(c) ? int(FUsual.indexOf(c)) : OtherIndex());
    }

    bool Check() const {
        if (!IsMissing())
            return true;
        ShowError(Format("Bitte geben Sie unter \"%s\" ein Zeichen an.", title()));
        FOther->setFocus();
        return false;
    }

    void LoadFromIni(const TCustomIniFile& ini, const QString& section, QChar fallback) {
        FOther->setText(ini.ReadString(section, FKey));
        if (const int index = ini.ReadInteger(section, FKey + "Idx", -1); index >= 0)
            SetItemIndex(index);
        else
            SetCharacter(fallback);
    }

    void SaveToIni(TCustomIniFile& ini, const QString& section) const {
        ini.WriteInteger(section, FKey + "Idx", ItemIndex());
        ini.WriteString(section, FKey, FOther->text());
    }

private:
    int OtherIndex() const { return int(FUsual.size()); }
    bool IsMissing() const { return ItemIndex() == OtherIndex() && FOther->text().isEmpty(); }

    const QString FKey;
    const QString FUsual;
    QLineEdit* FOther;
};

TframeCSVSep::TframeCSVSep(QWidget* parent)
    : QWidget(parent),
      FSepField(new TSeparatorGroup("SepField", "Feldtrennzeichen", {"Semikolon  ;", "Komma ,", "Tabulator"}, ";,\t")),
      FSepText(new TSeparatorGroup("SepText", "Texttrennzeichen",
                                   {"Doppelte Anführungszeichen  \"", "Einfache Anführungszeichen  '"}, "\"'")),
      FTemplate(new QComboBox), FHasFieldNames(CreateCheckBox("cbHasFieldNames", "Feldnamen in erster Zeile")) {
    FTemplate->setObjectName("cbTemplate");
    auto* groups = new QHBoxLayout;
    groups->addWidget(FSepField, 1);
    groups->addWidget(FSepText, 1);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(new QLabel("Vorlage"));
    templateRow->addWidget(FTemplate, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->addLayout(groups);
    page->addLayout(templateRow);
    page->addWidget(FHasFieldNames);

    connect(FSepField, &TRadioGroup::OnChange, this, &TframeCSVSep::SeparatorChanged);
    connect(FSepText, &TRadioGroup::OnChange, this, &TframeCSVSep::SeparatorChanged);
    connect(FTemplate, &QComboBox::activated, this, &TframeCSVSep::ApplyTemplate);
    connect(FHasFieldNames, &QCheckBox::toggled, this, &TframeCSVSep::OnChange);
    Init(false);
}

void TframeCSVSep::Init(bool clipboardTmpl) {
    FTemplate->clear();
    if (clipboardTmpl) {
        FTemplate->addItem("Excel / OpenOffice Calc", QChar(u'\t'));
    } else {
        FTemplate->addItem("Excel Deutsch", QChar(u';'));
        FTemplate->addItem("Excel Englisch / OpenOffice Calc", QChar(u','));
    }
    SeparatorChanged();
}

void TframeCSVSep::HideHasFieldNames() {
    FHasFieldNames->setObjectName({});
    FHasFieldNames->hide();
}

QChar TframeCSVSep::GetSepField() const {
    return FSepField->Character();
}

QChar TframeCSVSep::GetSepText() const {
    return FSepText->Character();
}

void TframeCSVSep::SetSepField(QChar separator) {
    FSepField->SetCharacter(separator);
}

void TframeCSVSep::SetSepText(QChar quote) {
    FSepText->SetCharacter(quote);
}

bool TframeCSVSep::HasFieldNames() const {
    return FHasFieldNames->isChecked();
}

bool TframeCSVSep::CheckSettings() const {
    return FSepField->Check() && FSepText->Check();
}

void TframeCSVSep::LoadFromIni(const TCustomIniFile& ini, const QString& section, QChar defFieldSep) {
    FHasFieldNames->setChecked(ini.ReadBool(section, "HasFieldNames", true));
    FSepField->LoadFromIni(ini, section, defFieldSep);
    FSepText->LoadFromIni(ini, section, DoubleQuote);
}

void TframeCSVSep::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteBool(section, "HasFieldNames", HasFieldNames());
    FSepField->SaveToIni(ini, section);
    FSepText->SaveToIni(ini, section);
}

void TframeCSVSep::SeparatorChanged() {
    FTemplate->setCurrentIndex(GetSepText() == DoubleQuote ? FTemplate->findData(GetSepField()) : -1);
    emit OnChange();
}

void TframeCSVSep::ApplyTemplate(int index) {
    SetSepField(FTemplate->itemData(index).toChar());
    SetSepText(DoubleQuote);
}
