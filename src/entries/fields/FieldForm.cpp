#include "entries/fields/FieldForm.h"

#include "entries/fields/FieldTypeIcon.h"
#include "entries/fields/PossibleValuesEdit.h"
#include "foundation/widgets/KeyFilters.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int MaxCaptionLength = 100;
constexpr int MaxNameLength = 15;
constexpr int MaxHelpLength = 250;
constexpr char NotStored[] = "Änderungen konnten nicht übernommen werden!\r\n";

bool IsNameChar(QChar c) {
    return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber());
}

bool FilterNameKey(QChar key) {
    if (!IsNameChar(key))
        QApplication::beep();
    return IsNameChar(key);
}

QLineEdit* CreateEdit(const char* name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

/// The one tree-icon field comes with the default fields, so its type is not offered.
QComboBox* CreateTypeCombo() {
    auto* combo = new QComboBox;
    combo->setObjectName("cbFieldTyp");
    for (const TJixFieldType type : {cftText, cftDropDown, cftLogic, cftFile, cftFileOrFolder, cftImage, cftMemo})
        combo->addItem(FieldTypeIcon(type), FieldTypeCaption(type), int(type));
    combo->model()->sort(0);
    return combo;
}

} // namespace

TFieldForm::TFieldForm(QWidget* parent)
    : QWidget(parent), FCaption(CreateEdit("eFieldCaption", MaxCaptionLength)),
      FName(CreateEdit("eFieldName", MaxNameLength)), FType(CreateTypeCombo()),
      FHelp(CreateEdit("eFieldHelp", MaxHelpLength)), FValues(new TPossibleValuesEdit) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    const std::pair<const char*, QWidget*> rows[] = {{"&Beschriftung", FCaption},
                                                     {"Na&me", FName},
                                                     {"A&rt", FType},
                                                     {"Hilfe&text", FHelp},
                                                     {"Mögliche &Eingaben", FValues}};
    for (const auto& [caption, input] : rows) {
        auto* label = new QLabel(caption);
        label->setBuddy(input);
        column->addWidget(label);
        column->addWidget(input, input == FValues ? 1 : 0);
    }
    setFocusProxy(FCaption);
    InstallKeyFilter(*FName, FilterNameKey);

    for (const QLineEdit* edit : {FCaption, FName, FHelp})
        connect(edit, &QLineEdit::textChanged, this, &TFieldForm::OnChange);
    connect(FType, &QComboBox::currentIndexChanged, this, &TFieldForm::TypeChanged);
    connect(FValues, &TPossibleValuesEdit::OnChange, this, &TFieldForm::OnChange);
    Load({});
}

void TFieldForm::Load(const TJixField& field) {
    const QSignalBlocker quiet(this);
    FCaption->setText(field.Caption);
    FName->setText(field.Name);
    FHelp->setText(field.Help);
    FHelp->setCursorPosition(0);
    FType->setCurrentIndex(std::max(FType->findData(int(field.FieldType)), 0));
    FValues->SetValues(field.Values);
    TypeChanged();
}

void TFieldForm::Store(TJixField& field) const {
    field.System = false;
    field.Caption = FCaption->text();
    field.Name = FName->text();
    field.Help = FHelp->text();
    field.FieldType = FieldType();
    field.Values = FValues->Values();
}

QString TFieldForm::Name() const {
    return FName->text();
}

bool TFieldForm::Check(const TJixFieldList& fields, const TJixField* edited) {
    if (edited && edited->System) {
        ShowError(Format("Das Feld \"%s\" ist ein Systemfeld und kann nicht geändert werden!", edited->Caption));
        return false;
    }
    CleanName();
    return CheckFilled() && CheckUnique(fields, edited);
}

TJixFieldType TFieldForm::FieldType() const {
    return FType->currentIndex() < 0 ? cftText : TJixFieldType(FType->currentData().toInt());
}

void TFieldForm::TypeChanged() {
    FValues->setEnabled(FieldType() == cftDropDown);
    if (FieldType() != cftDropDown)
        FValues->SetValues({});
    emit OnChange();
}

void TFieldForm::CleanName() {
    const QString typed = FName->text();
    const QString cleaned = QString(typed).removeIf([](QChar c) { return !IsNameChar(c); });
    if (cleaned == typed)
        return;
    ShowWarning(Format("Der Feldname \"%s\" enthält ungültige Zeichen! Feldname wurde in \"%s\" geändert.\r\n"
                       "Gültige Zeichen: A-Z und 0-9 sowie der Unterstrich _.",
                       typed, cleaned));
    FName->setText(cleaned);
}

bool TFieldForm::CheckFilled() {
    QLineEdit* missing = FCaption->text().isEmpty() ? FCaption : FName;
    if (!missing->text().isEmpty())
        return true;
    ShowError(QString(NotStored) + "Bitte füllen Sie die Felder \"Beschriftung\" und \"Name\" aus.");
    missing->setFocus();
    return false;
}

bool TFieldForm::CheckUnique(const TJixFieldList& fields, const TJixField* edited) const {
    const auto isOther = [&](int index) { return index >= 0 && fields.GetItem(index) != edited; };
    QString taken;
    if (isOther(fields.IndexOfCaption(FCaption->text())))
        taken += Format("Die Beschriftung \"%s\" ist bereits vergeben.\r\n", FCaption->text());
    if (isOther(fields.IndexOfName(FName->text())))
        taken += Format("Der Name \"%s\" ist bereits vergeben.\r\n", FName->text());
    if (!taken.isEmpty())
        ShowError(NotStored + taken + "Wählen Sie eindeutige Bezeichnungen.");
    return taken.isEmpty();
}
