#include "entries/import/ValueFormatsBox.h"

#include "entries/widgets/DialogParts.h"
#include "foundation/widgets/Controls.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/FormatSettings.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr char ThousandCaption[] = "Tausendertrennzeichen";
constexpr char DecimalCaption[] = "Dezimaltrennzeichen";
constexpr char DateCaption[] = "Datumsformat";
constexpr char TimeCaption[] = "Zeitformat";

QComboBox* CreateSeparatorCombo(const QString& name, const QStringList& items) {
    QComboBox* combo = CreateHistoryCombo(name);
    combo->setMinimumContentsLength(2);
    combo->lineEdit()->setMaxLength(1);
    combo->addItems(items);
    return combo;
}

/// The input, and a button that offers the usual formats.
QWidget* CreateFormatRow(QLineEdit* input, const QString& name, const QStringList& usual, bool enabled) {
    input->setObjectName("e" + name);
    QToolButton* button = CreateDotsButton("btn" + name);
    auto* menu = new QMenu(button);
    for (const QString& format : usual)
        menu->addAction(format, input, [input, format] { input->setText(format); });
    QObject::connect(button, &QToolButton::clicked, menu, [menu, button] { PopupMenuBelow(*menu, *button); });

    auto* row = new QWidget;
    row->setLayout(CreateRow(input, button));
    row->setEnabled(enabled);
    return row;
}

QChar FirstCharOf(const QComboBox& combo) {
    return combo.currentText().isEmpty() ? QChar() : combo.currentText().at(0);
}

} // namespace

TValueFormatsBox::TValueFormatsBox(const TImportFieldList& fields)
    : QGroupBox("Feldformate"), FHasFloatField(fields.HasContentType(ctFloat) || fields.HasContentType(ctCurrency)),
      FThousandSep(CreateSeparatorCombo("cbThousandSeparator", {".", ",", "'"})),
      FDecimalSep(CreateSeparatorCombo("cbDecimalSeparator", {".", ","})), FDateFormat(new QLineEdit),
      FTimeFormat(new QLineEdit) {
    const bool hasNumbers = FHasFloatField || fields.HasContentType(ctInteger);
    const bool hasDates = fields.HasContentType(ctDate);
    const bool hasTimes = fields.HasContentType(ctTime);

    auto* grid = new QGridLayout(this);
    const auto add = [grid](int row, int column, const char* caption, QWidget* input) {
        grid->addWidget(new QLabel(caption), row, column);
        grid->addWidget(input, row, column + 1);
    };
    add(0, 0, ThousandCaption, FThousandSep);
    add(1, 0, DecimalCaption, FDecimalSep);
    add(0, 2, DateCaption,
        CreateFormatRow(FDateFormat, "DateFormat", {"DD.MM.YYYY", "YYYY-MM-DD", "MM/DD/YYYY"}, hasDates));
    add(1, 2, TimeCaption, CreateFormatRow(FTimeFormat, "TimeFormat", {"HH:NN:SS", "HH:NN"}, hasTimes));

    for (QComboBox* separator : {FThousandSep, FDecimalSep}) {
        separator->setEnabled(hasNumbers);
        connect(separator, &QComboBox::currentTextChanged, this, &TValueFormatsBox::OnChange);
    }
    for (const QLineEdit* format : {FDateFormat, FTimeFormat})
        connect(format, &QLineEdit::textChanged, this, &TValueFormatsBox::OnChange);
    if (!hasNumbers && !hasDates && !hasTimes)
        hide();
}

TValueFormats TValueFormatsBox::Formats() const {
    return {FirstCharOf(*FThousandSep), FirstCharOf(*FDecimalSep), FDateFormat->text(), FTimeFormat->text()};
}

void TValueFormatsBox::Check() const {
    const TValueFormats formats = Formats();
    if (FHasFloatField && formats.DecimalSep.isNull())
        throw Exception(Format("Im Feld \"%s\" muss ein Dezimaltrennzeichen angegeben sein.", DecimalCaption));
    if (FThousandSep->isEnabled() && formats.ThousandSep.isNull())
        throw Exception(Format("Im Feld \"%s\" muss ein Tausendertrennzeichen angegeben sein.", ThousandCaption));
    if (FThousandSep->isEnabled() && formats.ThousandSep == formats.DecimalSep)
        throw Exception(Format("Die Trennzeichen in den Feldern \"%s\" und \"%s\" müssen unterschiedlich sein.",
                               ThousandCaption, DecimalCaption));
    if (FDateFormat->isEnabled() && formats.DateFormat.isEmpty())
        throw Exception(Format("Im Feld \"%s\" muss ein Datumsformat angegeben sein.", DateCaption));
    if (FTimeFormat->isEnabled() && formats.TimeFormat.isEmpty())
        throw Exception(Format("Im Feld \"%s\" muss ein Zeitformat angegeben sein.", TimeCaption));
}

void TValueFormatsBox::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    const TFormatSettings& system = FormatSettings();
    FThousandSep->setEditText(ini.ReadString(section, "ThousandSep", system.ThousandSeparator));
    FDecimalSep->setEditText(ini.ReadString(section, "DecimalSep", system.DecimalSeparator));
    FDateFormat->setText(ini.ReadString(section, "DateFormat", system.ShortDateFormat));
    FTimeFormat->setText(ini.ReadString(section, "TimeFormat", system.LongTimeFormat));
}

void TValueFormatsBox::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteString(section, "ThousandSep", FThousandSep->currentText());
    ini.WriteString(section, "DecimalSep", FDecimalSep->currentText());
    ini.WriteString(section, "DateFormat", FDateFormat->text());
    ini.WriteString(section, "TimeFormat", FTimeFormat->text());
}
