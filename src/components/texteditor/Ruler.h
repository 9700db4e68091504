#pragma once

#include <QTextBlockFormat>
#include <QWidget>

#include <optional>

class QTextEdit;

/// The scale above an editor, with the indents and tab stops of the paragraph at the caret. They can be dragged; a
/// click sets a new stop, and one that is dragged off the ruler is removed.
class TRuler : public QWidget {
    Q_OBJECT
public:
    enum TMarkerKind { mkFirstLine, mkLeft, mkRight, mkTab };

    /// A handle with its place on the ruler.
    struct TMarker {
        TMarkerKind Kind;
        int X;
        /// Its index among the paragraph's tab stops.
        int Tab = -1;
    };

    /// The ruler has to be as wide as the editor.
    explicit TRuler(QTextEdit& editor);

    QList<TMarker> Markers() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The room of the paragraph, in the text or in its cell.
    struct TSpan {
        double Left;
        double Right;
        /// From where the left indent counts; a list moves that to the right.
        double IndentOrigin;
    };

    TSpan Span() const;
    QPolygon Shape(const TMarker& marker) const;
    void PaintScale(QPainter& painter, const TSpan& span) const;
    void Apply(const TMarker& marker, bool remove);

    QTextEdit& FEditor;
    std::optional<TMarker> FDragged;
    int FPressX = 0;
};
