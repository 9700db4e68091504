#include "menu/model/RichTextStyles.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr int MinLineSpacing = 100;

QTextCharFormat NameAndSizeOf(const TFont& font) {
    QTextCharFormat format;
    format.setFontFamilies({font.Name});
    format.setFontPointSize(PointSizeOf(font.ToQFont()));
    return format;
}

QTextCharFormat TextFormatOf(const TFont& font) {
    QTextCharFormat format = NameAndSizeOf(font);
    format.setFontWeight(font.Style & fsBold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.Style.testFlag(fsItalic));
    format.setFontUnderline(font.Style.testFlag(fsUnderline));
    format.setFontStrikeOut(font.Style.testFlag(fsStrikeOut));
    format.setForeground(ToQColor(font.Color));
    return format;
}

TRichStyle StyleOf(const TPlainLook& look, const TRichStyle& present) {
    static constexpr Qt::Alignment Alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    TRichStyle style{look.Font ? TextFormatOf(*look.Font) : TRichDocument::DefaultStyle().Text, present.Paragraph};
    style.Paragraph.setAlignment(Alignments[look.Alignment]);
    if (look.LineSpacing >= MinLineSpacing)
        style.Paragraph.setLineHeight(look.LineSpacing, QTextBlockFormat::ProportionalHeight);
    return style;
}

/// Replaces the look, but keeps what makes the format a link, a picture or a table cell.
void Restyle(QTextCharFormat& format, const QTextCharFormat& text) {
    for (int property = QTextFormat::FirstFontProperty; property <= QTextFormat::LastFontProperty; ++property)
        format.clearProperty(property);
    format.clearProperty(QTextFormat::TextUnderlineStyle);
    format.clearForeground();
    if (format.objectIndex() < 0 && !format.isImageFormat()) {
        format.clearBackground();
        format.clearProperty(QTextFormat::TextVerticalAlignment);
    }
    format.merge(text);
    if (!format.anchorHref().isEmpty()) {
        format.setFontUnderline(true);
        if (text.foreground().color() == Qt::black)
            format.setForeground(Qt::blue);
    }
}

void RestyleParagraphs(TRichDocument& document, const std::function<bool(const QTextBlockFormat&)>& applies) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!applies(block.blockFormat()))
            continue;
        QTextBlockFormat format = document.BaseStyle().Paragraph;
        format.setObjectIndex(block.blockFormat().objectIndex()); // Its list.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace

void ResetRVStyle(TRichDocument& document, const TPlainLook& look) {
    const TRichStyle old = document.BaseStyle();
    document.SetBaseStyle(StyleOf(look, old));
    const bool empty = document.isEmpty();
    document.ChangeFormats([&](QTextCharFormat& format) {
        if (empty || (format.font() == old.Text.font() && format.foreground() == old.Text.foreground()))
            Restyle(format, document.BaseStyle().Text);
    });
    RestyleParagraphs(document, [&](const QTextBlockFormat& format) { return empty || format == old.Paragraph; });
}

void ApplyFontToStyles(TRichDocument& document, const TFont& font) {
    const QTextCharFormat nameAndSize = NameAndSizeOf(font);
    TRichStyle style = document.BaseStyle();
    style.Text.merge(nameAndSize);
    document.SetBaseStyle(style);
    document.ChangeFormats([&](QTextCharFormat& format) { format.merge(nameAndSize); });
}

void MakeMemoPlain(TRichDocument& document, const TPlainLook& look) {
    document.SetBaseStyle(StyleOf(look, document.BaseStyle()));
    document.ChangeFormats([&](QTextCharFormat& format) { Restyle(format, document.BaseStyle().Text); });
    RestyleParagraphs(document, [](const QTextBlockFormat&) { return true; });
    document.clearUndoRedoStacks();
}
