#include "components/texteditor/FontCommands.h"

#include "components/colors/FontDialog.h"
#include "components/texteditor/Formatting.h"
#include "menu/model/RichTextLinks.h"
#include "toolkit/text/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>

namespace {

constexpr int NameListCharacters = 16;
constexpr int SizeListCharacters = 3;
constexpr int ListRows = 20;

/// A property of the text that is either on or off.
struct TFontSwitch {
    const char* Name;
    const char* Caption;
    const char* Icon;
    const char* ShortCut;
    int Property;
    QVariant On;
};

const TFontSwitch Switches[] = {
    {"acBold", "&Fett", "format-text-bold", "Ctrl+B", QTextFormat::FontWeight, int(QFont::Bold)},
    {"acItalic", "&Kursiv", "format-text-italic", "Ctrl+I", QTextFormat::FontItalic, true},
    {"acUnderline", "&Unterstrichen", "format-text-underline", "Ctrl+U", QTextFormat::TextUnderlineStyle,
     int(QTextCharFormat::SingleUnderline)},
    {"acStrikeOut", "&Durchgestrichen", "format-text-strikethrough", nullptr, QTextFormat::FontStrikeOut, true},
    {"acOverline", "Ü&berstrichen", nullptr, nullptr, QTextFormat::FontOverline, true},
    {"acSubscript", "&Tiefgestellt", "format-text-subscript", nullptr, QTextFormat::TextVerticalAlignment,
     int(QTextCharFormat::AlignSubScript)},
    {"acSuperscript", "&Hochgestellt", "format-text-superscript", nullptr, QTextFormat::TextVerticalAlignment,
     int(QTextCharFormat::AlignSuperScript)},
    {"acAllCaps", "&Großbuchstaben", "format-text-uppercase", nullptr, QTextFormat::FontCapitalization,
     int(QFont::AllUppercase)},
};

/// The icon theme has none for it.
QIcon OverlineIcon(const QColor& color) {
    constexpr int Side = 64;
    constexpr int Stroke = 4;
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(12, 8, 40, Stroke, color);
    painter.setPen(QPen(color, Stroke));
    painter.drawEllipse(16, 22, 32, 32);
    painter.end();
    return pixmap;
}

/// Sets only what differs, so that a selection of mixed fonts keeps the rest.
void ApplyDifference(const TFont& before, const TFont& after, QTextCharFormat& format) {
    const TFontStyles changed = before.Style ^ after.Style;
    if (after.Name != before.Name)
        format.setFontFamilies({after.Name});
    if (after.Height != before.Height)
        format.setFontPointSize(after.Size());
    if (after.Color != before.Color)
        format.setForeground(ToQColor(after.Color));
    if (changed & fsBold)
        format.setFontWeight(after.Style & fsBold ? QFont::Bold : QFont::Normal);
    if (changed & fsItalic)
        format.setFontItalic(after.Style.testFlag(fsItalic));
    if (changed & fsUnderline)
        format.setFontUnderline(after.Style.testFlag(fsUnderline));
    if (changed & fsStrikeOut)
        format.setFontStrikeOut(after.Style.testFlag(fsStrikeOut));
}

} // namespace

TFontCommands::TFontCommands(const TCommandContext& context) : TCommandGroup(context) {
    FActions.AddAll({
        {"acFont", "&Schriftart...", [this] { AskFont(); }, "dialog-text-and-font", "Ctrl+D"},
        {"acFontGrow", "Um einen Punkt ve&rgrößern", [this] { Grow(1); }, "format-font-size-more", "Ctrl+9"},
        {"acFontShrink", "Um einen Punkt &verkleinern", [this] { Grow(-1); }, "format-font-size-less", "Ctrl+8"},
        {"acFontReset", "&Zeichenformat entfernen", [this] { ResetFont(); }, nullptr, "Ctrl+Space"},
    });
    for (const TFontSwitch& font : Switches) {
        const auto apply = [this, &font] {
            const QVariant value = FActions[font.Name]->isChecked() ? font.On : QVariant();
            ChangeText(FEditor, [&](QTextCharFormat& format) { format.setProperty(font.Property, value); });
        };
        FActions.Add({font.Name, font.Caption, apply, font.Icon, font.ShortCut})->setCheckable(true);
    }
    FActions["acOverline"]->setIcon(OverlineIcon(QApplication::palette().buttonText().color()));
}

void TFontCommands::AddListsTo(QToolBar& toolBar) {
    // The standard font is on offer even where it is only substituted.
    QStringList names = QFontDatabase::families() << FEditor.Document().defaultFont().family();
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    FNames = NewList("cmbFont", "Schriftart", &TFontCommands::ApplyName);
    FNames->setMinimumContentsLength(NameListCharacters);
    FNames->addItems(names);

    FSizes = NewList("cmbFontSize", "Schriftgröße", &TFontCommands::ApplySize);
    FSizes->setMinimumContentsLength(SizeListCharacters);
    for (const int size : QFontDatabase::standardSizes())
        FSizes->addItem(QString::number(size));

    toolBar.addWidget(FNames);
    toolBar.addWidget(FSizes);
}

QComboBox* TFontCommands::NewList(const char* name, const QString& hint, bool (TFontCommands::*apply)(const QString&)) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(ListRows);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    const auto choose = [this, list, apply] {
        list->lineEdit()->setModified(false);
        if (!(this->*apply)(list->currentText().trimmed()))
            QApplication::beep();
        Update();
        FEditor.setFocus();
    };
    connect(list, &QComboBox::activated, this, choose);
    connect(list->lineEdit(), &QLineEdit::editingFinished, this, [list, choose] {
        if (list->lineEdit()->isModified())
            choose();
    });
    return list;
}

void TFontCommands::Update() {
    const QTextCharFormat format = FEditor.currentCharFormat();
    for (const TFontSwitch& font : Switches)
        FActions[font.Name]->setChecked(format.property(font.Property) == font.On);

    const QFont font = FEditor.FontAtCaret();
    for (const auto& [list, text] : {std::pair(FNames, font.family()), {FSizes, FloatToStr(PointSizeOf(font))}}) {
        list->setCurrentIndex(list->findText(text));
        list->setEditText(text);
    }
}

bool TFontCommands::ApplyName(const QString& name) {
    const int index = FNames->findText(name, Qt::MatchFixedString);
    if (index < 0)
        return false;
    const QString family = FNames->itemText(index);
    ChangeText(FEditor, [&](QTextCharFormat& format) { format.setFontFamilies({family}); });
    return true;
}

bool TFontCommands::ApplySize(const QString& size) {
    const double points = TryStrToFloat(size).value_or(0);
    if (points < 1 || points > MaxFontPoints)
        return false;
    ChangeText(FEditor, [points](QTextCharFormat& format) { format.setFontPointSize(points); });
    return true;
}

void TFontCommands::Grow(double points) {
    ChangeText(FEditor, [&](QTextCharFormat& format) {
        const double size = PointSizeOf(format.font().resolve(FEditor.Document().defaultFont()));
        format.setFontPointSize(std::clamp(size + points, 1.0, MaxFontPoints));
    });
}

void TFontCommands::AskFont() {
    const TFont before =
        TFont::FromQFont(FEditor.FontAtCaret(), FromQColor(FEditor.currentCharFormat().foreground().color()));
    TFontDialog dialog{.Font = before, .IniName = FIniName};
    if (dialog.Execute(Window()))
        ChangeText(FEditor, [&](QTextCharFormat& format) { ApplyDifference(before, dialog.Font, format); });
}

void TFontCommands::ResetFont() {
    ChangeText(FEditor, [this](QTextCharFormat& format) {
        for (const TFontSwitch& font : Switches)
            format.clearProperty(font.Property);
        format.clearForeground();
        format.clearBackground();
        format.merge(FEditor.Document().BaseStyle().Text);
        if (!format.anchorHref().isEmpty())
            format.merge(TRVURLMarker::LinkFormat(format.anchorHref()));
    });
}
