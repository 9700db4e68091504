#pragma once

#include "toolkit/richtext/RichView.h"

class TLiveSpelling;

/// The input for formatted text, in the text editor's window and in the memo fields.
class TRichEdit : public TRichView {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    TLiveSpelling& LiveSpelling() const { return *FLiveSpelling; }

    /// Replaces the text, shows its beginning, and forgets what could be undone.
    void SetContent(const TRichContent& content);
    /// A text that is not in the stored form gives false and leaves the editor empty.
    bool SetRvf(const QString& rvf);

    // These replace the selection, as one step of undo.
    void Insert(const TRichContent& content);
    /// False when the bytes are no picture.
    bool InsertPicture(const QByteArray& file);

    /// The font with which the next character would be typed.
    QFont FontAtCaret() const;

    /// A typed web or mail address becomes a link as soon as a delimiter follows it.
    bool AutoLinks = false;
    /// Dotted lines show the sides of table cells that have no border.
    bool ShowTableGrid = false;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DropCellFormat();
    bool MoveToNeighbourCell(const QKeyEvent& event);
    bool LeaveEmptyParagraph(const QKeyEvent& event);
    void TypeDelimiter(QKeyEvent* event);

    TLiveSpelling* FLiveSpelling;
};
