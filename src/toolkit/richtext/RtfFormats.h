#pragma once

#include <QByteArray>
#include <QTextFormat>

#include <optional>

/// A control word with its number, and the entry of the colour table that this number would name.
struct TRtfWord {
    QByteArray Name;
    std::optional<int> Number;
    QColor Color;

    int Value() const { return Number.value_or(0); }
    bool IsOn() const { return Number != 0; }
};

/// These apply a word that sets a format; false for any other.
bool ApplyCharacterWord(const TRtfWord& word, QTextCharFormat& format);

/// The paragraph properties of RTF, some of which only mean something together.
class TRtfParagraphFormat {
public:
    bool Apply(const TRtfWord& word);
    QTextBlockFormat Format() const;

    bool HasLineBelow = false;
    bool InTable = false;
    /// Counted from 0, when the text gives it.
    std::optional<int> ListLevel;

private:
    QTextBlockFormat FFormat;
    QList<QTextOption::Tab> FTabs;
    QTextOption::TabType FNextTabKind = QTextOption::LeftTab;
    int FLineSpacing = 0;
    bool FSpacingIsMultiple = false;
};

/// The character that a word such as "tab" or "emdash" stands for; null for any other.
QChar RtfSpecialCharacter(const QByteArray& word);

/// The code page of a font's character set; 0 when the document's own holds.
int CodePageOfCharset(int charset);

/// A code page that the system does not know is read as Windows-1252.
QString DecodeCodePage(const QByteArray& bytes, int codePage);
