#pragma once

#include <QTextFormat>

#include <variant>
#include <vector>

class QTextCursor;
class QTextDocument;

// Formatted text as plain values. Readers produce them and writers consume them, so a document is touched only
// once its source has been read to the end.

/// What a table may be at most; laying out more would take minutes. The readers refuse anything beyond.
inline constexpr int MaxTableColumns = 256;
inline constexpr int MaxTableDepth = 8;
inline constexpr int MaxTableCells = 50'000;

inline constexpr double MaxFontPoints = 1638;
inline constexpr double PointsPerPixel = 0.75;

/// Text of one format. A picture is one object replacement character with an image format.
struct TRichRun {
    QString Text;
    QTextCharFormat Format;
};

/// One paragraph, which may be an item of a list.
struct TRichParagraph {
    QTextBlockFormat Format;
    /// The font of the list marker, and of the line while it is empty.
    QTextCharFormat MarkFormat;
    /// An index into TRichContent::Lists, or -1.
    int List = -1;
    std::vector<TRichRun> Runs;
};

struct TRichCell;

/// A grid with its cells in reading order; a merged cell is listed once.
struct TRichTable {
    QTextTableFormat Format;
    int Rows = 0;
    int Columns = 0;
    std::vector<TRichCell> Cells;
};

using TRichBlock = std::variant<TRichParagraph, TRichTable>;
using TRichBlocks = std::vector<TRichBlock>;

/// A cell with its place in the grid.
struct TRichCell {
    int Row = 0;
    int Column = 0;
    int RowSpan = 1;
    int ColumnSpan = 1;
    QTextTableCellFormat Format;
    TRichBlocks Blocks;
};

/// A whole text.
struct TRichContent {
    TRichBlocks Blocks;
    std::vector<QTextListFormat> Lists;
    QBrush Background;
};

/// Every run names its font and size, so the content looks the same in whatever document it is put.
TRichContent ContentOf(const QTextDocument& document);
TRichContent ContentOfSelection(const QTextCursor& selection);

/// Paragraphs and table cells are separated by CR LF; pictures are left out.
QString PlainTextOf(const TRichContent& content);

/// Replaces the cursor's selection, as one step of undo. The first paragraph continues the cursor's own.
void InsertContent(QTextCursor& cursor, const TRichContent& content);

/// Counts the cells of the tables that a reader meets, and throws EReadError once they pass the limits.
class TTableBudget {
public:
    void Spend(qsizetype rows, qsizetype columns);

private:
    qint64 FCells = 0;
};
