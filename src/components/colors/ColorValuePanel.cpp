#include "components/colors/ColorValuePanel.h"

#include "components/colors/UpperCaseValidator.h"
#include "foundation/graphics/Colors.h"
#include "foundation/graphics/HSLUtils.h"
#include "foundation/widgets/KeyFilters.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

struct TColorValuePanel::TModel {
    QStringList Captions;
    QList<int> Maxima;
    QList<int> (*FromColor)(TColor color);
    TColor (*ToColor)(const QList<int>& values);
};

namespace {

constexpr int HexDigits = 6;
constexpr int DecimalDigits = 8;

// The grid holds two columns of labelled fields with a gap between them, in two blocks of rows.
constexpr int GapColumn = 2;
constexpr int RightColumn = 3;
constexpr int GapRow = 3;
constexpr int LowerRow = 4;
constexpr int Gap = 8;

QList<int> RgbOf(TColor color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

TColor FromRgb(const QList<int>& values) {
    return RgbColor(values[0], values[1], values[2]);
}

QList<int> HslPercentOf(TColor color) {
    const THsl hsl = RGBToHSL(color);
    return {Round(hsl.H * 100), Round(hsl.S * 100), Round(hsl.L * 100)};
}

TColor FromHslPercent(const QList<int>& values) {
    return HSLToRGB({values[0] / 100.0, values[1] / 100.0, values[2] / 100.0});
}

QList<int> CmykOf(TColor color) {
    const TCMYK cmyk = ColorToCMYK(color);
    return {cmyk.C, cmyk.M, cmyk.Y, cmyk.K};
}

TColor FromCmyk(const QList<int>& values) {
    return CMYKToRGB({values[0], values[1], values[2], values[3]});
}

QString PaddedHex(const QLineEdit& field) {
    return field.text().leftJustified(HexDigits, u'0');
}

} // namespace

TColorValuePanel::TColorValuePanel(QWidget* parent) : QWidget(parent), FGrid(new QGridLayout(this)) {
    FGrid->setContentsMargins({});
    FGrid->setSpacing(4);
    FGrid->setColumnMinimumWidth(GapColumn, Gap);
    FGrid->setRowMinimumHeight(GapRow, Gap);
    AddModel({{"H", "S", "L"}, {99, 100, 100}, HslPercentOf, FromHslPercent}, 0, 0);
    AddModel({{"Rot", "Grün", "Blau"}, {255, 255, 255}, RgbOf, FromRgb}, 0, RightColumn);
    AddModel({{"C", "M", "Y", "K"}, {255, 255, 255, 255}, CmykOf, FromCmyk}, LowerRow, 0);
    AddTextFields();
}

void TColorValuePanel::ShowColor(TColor color, const QObject* source) {
    for (const auto& write : FModelWriters)
        write(color, source);
    const auto show = [source](QLineEdit* field, const QString& text) {
        if (field == source)
            return;
        field->clearFocus();
        field->setText(text);
    };
    show(FRGB, ColorToHtmlHex(color));
    show(FBGR, ColorToHex(color));
    show(FDecimal, QString::number(ColorTo24Bit(color)));
}

void TColorValuePanel::SetRGBText(const QString& text) {
    FRGBLabel->setText(text + " (RGB)");
}

void TColorValuePanel::AddModel(const TModel& model, int row, int column) {
    QList<QSpinBox*> boxes;
    for (int i = 0; i < model.Captions.size(); ++i) {
        auto* box = new QSpinBox;
        box->setObjectName("e" + model.Captions[i]);
        box->setMaximum(model.Maxima[i]);
        box->setCorrectionMode(QSpinBox::CorrectToNearestValue);
        FGrid->addWidget(new QLabel(model.Captions[i]), row + i, column);
        FGrid->addWidget(box, row + i, column + 1);
        boxes += box;
    }

    const auto read = [this, boxes, toColor = model.ToColor] {
        QList<int> values;
        for (const QSpinBox* box : boxes)
            values += box->text().isEmpty() ? 0 : box->value();
        emit OnPick(toColor(values), boxes.first());
    };
    for (QSpinBox* box : boxes) {
        connect(box, &QSpinBox::valueChanged, this, read);
        // An emptied box keeps its value, and so reports nothing itself.
        connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, read);
    }

    // Several sets of components give one colour, so rewriting them would make the numbers jump under the user.
    FModelWriters += [boxes, fromColor = model.FromColor](TColor color, const QObject* source) {
        if (source == boxes.first())
            return;
        const QList<int> values = fromColor(color);
        for (int i = 0; i < boxes.size(); ++i) {
            const QSignalBlocker quiet(boxes[i]);
            boxes[i]->setValue(values[i]);
        }
    };
}

void TColorValuePanel::AddTextFields() {
    FRGBLabel = new QLabel("Hex (RGB)");
    FRGB = AddTextField("RGB", FRGBLabel, LowerRow,
                        [this] { return (FNumSign->isChecked() ? "#" : "") + PaddedHex(*FRGB); });
    FNumSign = new QCheckBox("mit #");
    FNumSign->setObjectName("cbRGBwithNumSign");
    FGrid->addWidget(FNumSign, LowerRow + 1, RightColumn + 1);
    FBGR = AddTextField("BGR", new QLabel("Hex (BGR)"), LowerRow + 2, [this] { return PaddedHex(*FBGR); });
    FDecimal = AddTextField("Dec", new QLabel("Dezimal"), LowerRow + 3, [this] { return FDecimal->text(); });

    for (QLineEdit* field : {FRGB, FBGR}) {
        field->setMaxLength(HexDigits);
        field->setValidator(new TUpperCaseValidator(field));
        InstallKeyFilter(*field, FilterHexKey);
    }
    FDecimal->setMaxLength(DecimalDigits);
    InstallKeyFilter(*FDecimal, [](QChar key) { return key.isDigit(); });

    connect(FRGB, &QLineEdit::textEdited, this, [this] { ReadHexField(*FRGB, "RRGGBB", HtmlHexToColor); });
    connect(FBGR, &QLineEdit::textEdited, this, [this] { ReadHexField(*FBGR, "BBGGRR", HexToColor); });
    connect(FDecimal, &QLineEdit::textEdited, this, &TColorValuePanel::ReadDecimalField);
}

QLineEdit* TColorValuePanel::AddTextField(const QString& name, QLabel* label, int row,
                                          std::function<QString()> copyText) {
    auto* field = new QLineEdit;
    field->setObjectName("eColor" + name);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(DecimalDigits + 2, u'0')));

    auto* copy = new QToolButton;
    copy->setObjectName("btnCopy" + name);
    copy->setIcon(Icon("edit-copy"));
    copy->setAutoRaise(true);
    copy->setToolTip("Farbe in Zwischenablage kopieren");
    connect(copy, &QToolButton::clicked, this,
            [text = std::move(copyText)] { QApplication::clipboard()->setText(text()); });

    FGrid->addWidget(label, row, RightColumn);
    FGrid->addWidget(field, row, RightColumn + 1);
    FGrid->addWidget(copy, row, RightColumn + 2);
    return field;
}

void TColorValuePanel::ReadHexField(const QLineEdit& field, const QString& format,
                                    TColor (*toColor)(QStringView, TColor)) {
    const TColor color = toColor(PaddedHex(field), clNone);
    if (color != clNone)
        emit OnPick(color, &field);
    else
        ShowError(Format("Die angegebene Farbe ist ungültig. Bitte im Format %s angeben.\r\n"
                         "R=Rot, G=Grün, B=Blau. Werte hexadezimal von 0-9 und A-F.",
                         format));
}

void TColorValuePanel::ReadDecimalField() {
    const int value = StrToIntDef(FDecimal->text(), -1);
    if (value >= clBlack && value <= clWhite)
        emit OnPick(TColor(value), FDecimal);
    else
        ShowError("Die angegebene Farbe ist ungültig. Bitte als Zahl zwischen 0 und 16777215 angeben.");
}
