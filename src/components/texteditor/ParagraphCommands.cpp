#include "components/texteditor/ParagraphCommands.h"

#include "components/texteditor/FormDlg.h"
#include "components/texteditor/Formatting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextList>

namespace {

constexpr int MinLineSpacing = 50;
constexpr int MaxLineSpacing = 500;

/// One of the values that a paragraph's setting can have.
struct TChoice {
    const char* Name;
    const char* Caption;
    int Value;
    const char* Icon = nullptr;
    const char* ShortCut = nullptr;
};

constexpr TChoice Alignments[] = {
    {"acAlignLeft", "&Linksbündig", Qt::AlignLeft, "format-justify-left", "Ctrl+L"},
    {"acAlignCenter", "&Zentriert", Qt::AlignHCenter, "format-justify-center", "Ctrl+E"},
    {"acAlignRight", "&Rechtsbündig", Qt::AlignRight, "format-justify-right", "Ctrl+R"},
    {"acAlignJustify", "&Blocksatz", Qt::AlignJustify, "format-justify-fill", "Ctrl+J"},
};

constexpr TChoice LineSpacings[] = {
    {"acSpacing100", "&Einfacher Zeilenabstand", 100, nullptr, "Ctrl+1"},
    {"acSpacing150", "1,&5-facher Zeilenabstand", 150, nullptr, "Ctrl+5"},
    {"acSpacing200", "&Doppelter Zeilenabstand", 200, nullptr, "Ctrl+2"},
};

constexpr TChoice ListStyles[] = {
    {"acListDisc", "● Punkt", QTextListFormat::ListDisc},
    {"acListCircle", "○ Kreis", QTextListFormat::ListCircle},
    {"acListSquare", "■ Quadrat", QTextListFormat::ListSquare},
    {"acListDecimal", "1. 2. 3.", QTextListFormat::ListDecimal},
    {"acListLowerAlpha", "a. b. c.", QTextListFormat::ListLowerAlpha},
    {"acListUpperAlpha", "A. B. C.", QTextListFormat::ListUpperAlpha},
    {"acListLowerRoman", "i. ii. iii.", QTextListFormat::ListLowerRoman},
    {"acListUpperRoman", "I. II. III.", QTextListFormat::ListUpperRoman},
};

/// A distance that the paragraph dialog shows in another unit than pixels.
struct TDistance {
    const char* Name;
    const char* Label;
    int Property;
    const char* Unit;
    double PixelsPerUnit;
    double Min;
    double Max;
    double Step;
};

constexpr TDistance Distances[] = {
    {"seLeft", "Einzug &links:", QTextFormat::BlockLeftMargin, " cm", PixelsPerCm, 0, 30, 0.25},
    {"seRight", "Einzug &rechts:", QTextFormat::BlockRightMargin, " cm", PixelsPerCm, 0, 30, 0.25},
    {"seFirstLine", "&Erste Zeile:", QTextFormat::TextIndent, " cm", PixelsPerCm, -30, 30, 0.25},
    {"seBefore", "Abstand &vor:", QTextFormat::BlockTopMargin, " pt", 1 / PointsPerPixel, 0, 500, 3},
    {"seAfter", "Abstand &nach:", QTextFormat::BlockBottomMargin, " pt", 1 / PointsPerPixel, 0, 500, 3},
};

int AlignmentOf(const QTextBlockFormat& format) {
    return format.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
}

int LineSpacingOf(const QTextBlockFormat& format) {
    return format.lineHeightType() == QTextBlockFormat::ProportionalHeight ? qRound(format.lineHeight()) : 100;
}

void AddDistance(TFormDlg& dialog, const TDistance& distance, double pixels, QTextBlockFormat& changes) {
    auto* field = dialog.Add(distance.Name, distance.Label, new QDoubleSpinBox);
    field->setRange(distance.Min, distance.Max);
    field->setSingleStep(distance.Step);
    field->setSuffix(distance.Unit);
    field->setValue(pixels / distance.PixelsPerUnit);
    QObject::connect(field, &QDoubleSpinBox::valueChanged, [&distance, &changes](double value) {
        changes.setProperty(distance.Property, value * distance.PixelsPerUnit);
    });
}

} // namespace

TParagraphCommands::TParagraphCommands(const TCommandContext& context) : TCommandGroup(context) {
    FActions.AddAll({
        {"acParagraph", "&Absatz...", [this] { AskFormat(); }},
        {"acBullets",
         "A&ufzählung",
         [this] { ToggleList("acBullets", QTextListFormat::ListDisc); },
         "format-list-unordered",
         nullptr,
         {},
         true},
        {"acNumbering",
         "&Nummerierung",
         [this] { ToggleList("acNumbering", QTextListFormat::ListDecimal); },
         "format-list-ordered",
         nullptr,
         {},
         true},
        {"acIndentLess", "Einzug ver&kleinern", [this] { ChangeIndent(FEditor.textCursor(), -1); },
         "format-indent-less", "Ctrl+Shift+M"},
        {"acIndentMore", "Einzug ver&größern", [this] { ChangeIndent(FEditor.textCursor(), 1); }, "format-indent-more",
         "Ctrl+M"},
    });
    AddSettings();
}

void TParagraphCommands::AddSettings() {
    const auto add = [this](const TChoice& choice, const std::function<void()>& apply) {
        FActions.Add({choice.Name, choice.Caption, apply, choice.Icon, choice.ShortCut})->setCheckable(true);
    };
    for (const TChoice& choice : Alignments) {
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(choice.Value));
        add(choice, [this, format] { Merge(format); });
    }
    for (const TChoice& choice : LineSpacings) {
        QTextBlockFormat format;
        format.setLineHeight(choice.Value, QTextBlockFormat::ProportionalHeight);
        add(choice, [this, format] { Merge(format); });
    }
    for (const TChoice& choice : ListStyles)
        add(choice, [this, &choice] { ToggleList(choice.Name, QTextListFormat::Style(choice.Value)); });
}

QStringList TParagraphCommands::ListStyleActions() {
    QStringList names;
    for (const TChoice& choice : ListStyles)
        names += choice.Name;
    return names;
}

void TParagraphCommands::Update() {
    const QTextCursor cursor = FEditor.textCursor();
    const int list = cursor.currentList() ? cursor.currentList()->format().style() : 0;
    const auto check = [this](const auto& choices, int value) {
        for (const TChoice& choice : choices)
            FActions[choice.Name]->setChecked(choice.Value == value);
    };
    check(Alignments, AlignmentOf(cursor.blockFormat()));
    check(LineSpacings, LineSpacingOf(cursor.blockFormat()));
    check(ListStyles, list);
    // Qt counts the styles downwards, the bullets first.
    const bool numbered = list <= QTextListFormat::ListDecimal;
    FActions["acBullets"]->setChecked(cursor.currentList() && !numbered);
    FActions["acNumbering"]->setChecked(numbered);
}

void TParagraphCommands::Merge(const QTextBlockFormat& changes) {
    ChangeParagraphs(FEditor.textCursor(), [&](QTextBlockFormat& format) { format.merge(changes); });
}

void TParagraphCommands::ToggleList(const char* action, QTextListFormat::Style style) {
    SetListStyle(FEditor.textCursor(), FActions[action]->isChecked() ? style : QTextListFormat::ListStyleUndefined);
}

/// Only what the user touches is applied, so that unlike paragraphs keep their other differences.
void TParagraphCommands::AskFormat() {
    const QTextBlockFormat present = FEditor.textCursor().blockFormat();
    QTextBlockFormat changes;
    TFormDlg dialog("Absatz", Window());

    QList<std::pair<QString, int>> alignments;
    for (const TChoice& choice : Alignments)
        alignments.append({FActions[choice.Name]->iconText(), choice.Value});
    const auto* alignment = dialog.AddChoice("cbAlignment", "&Ausrichtung:", AlignmentOf(present), alignments);
    connect(alignment, &QComboBox::currentIndexChanged,
            [&] { changes.setProperty(QTextFormat::BlockAlignment, alignment->currentData()); });

    for (const TDistance& distance : Distances)
        AddDistance(dialog, distance, present.doubleProperty(distance.Property), changes);

    connect(
        dialog.AddNumber("seSpacing", "&Zeilenabstand:", LineSpacingOf(present), {MinLineSpacing, MaxLineSpacing, "%"}),
        &QSpinBox::valueChanged,
        [&](int percent) { changes.setLineHeight(percent, QTextBlockFormat::ProportionalHeight); });
    connect(dialog.AddCheck("cbPageBreak", "Auf neuer &Seite drucken",
                            present.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore)),
            &QCheckBox::toggled, [&](bool on) {
                changes.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            });
    if (dialog.Execute())
        Merge(changes);
}
