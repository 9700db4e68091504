#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/richtext/RichDocument.h"

#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <map>

/// The clipboard format that holds a selection in the stored form.
inline const QString RvfMimeType = QStringLiteral("application/x-jixdoc");

/// Shows a formatted text with its links, animated pictures and a background. It starts read-only; an editor that
/// derives from it switches that off, and its links then answer to Ctrl+click.
class TRichView : public QTextEdit {
    Q_OBJECT
public:
    enum TBackgroundStyle { bsNoBitmap, bsStretched, bsTiled, bsTiledAndScrolled, bsCentered };
    Q_ENUM(TBackgroundStyle)

    explicit TRichView(QWidget* parent = nullptr);

    TRichDocument& Document() const { return *FDocument; }

    void SetColor(TColor color);
    void SetBackground(const QImage& picture, TBackgroundStyle style);
    /// Whether GIF pictures move; they do at first.
    void SetAnimated(bool animated);
    /// Links work either way.
    void SetSelectable(bool selectable);
    /// The pointer over everything but links.
    void SetTextCursorShape(const QCursor& cursor);

    bool HasSelection() const { return textCursor().hasSelection(); }
    /// Unlike copy() it respects CopyAllowed.
    void Copy();
    void ScrollToTop();
    /// Scrolls to the named place; false when the text has none.
    bool JumpToPlace(const QString& name);

    /// The view on which the menu was last opened; null when there is none.
    static TRichView* OpenerOf(const QMenu& menu);

    bool CopyAllowed = true;
    /// Opens on a right click; it is not owned. Without one there is no menu.
    QPointer<QMenu> PopupMenu;

signals:
    /// A link was clicked.
    void OnJump(const QString& target);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString LinkAt(const QMouseEvent& event) const;
    void PaintBackground();
    void UpdateAnimations();
    std::unique_ptr<QMovie> StartAnimation(const QString& address);

    TRichDocument* FDocument;
    QPixmap FBackground;
    TBackgroundStyle FBackgroundStyle = bsNoBitmap;
    QCursor FTextCursorShape = Qt::ArrowCursor;
    QString FPressedLink;
    bool FAnimated = true;
    QTimer FAnimationUpdate;
    std::map<QString, std::unique_ptr<QMovie>> FAnimations;
};

using TBackgroundStyle = TRichView::TBackgroundStyle;
using enum TRichView::TBackgroundStyle;
