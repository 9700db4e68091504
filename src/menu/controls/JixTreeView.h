#pragma once

#include "menu/model/ContentTreeView.h"

class TJixTree;

/// The inside of a TJixTree. It paints the rows itself, in the object's colours and the same on every system, and
/// raises the object's node events.
class TJixTreeView : public TContentTreeView {
public:
    /// It brings a content tree of its own.
    explicit TJixTreeView(TJixTree& control);

    void SetRowHeight(int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class TRowHeightDelegate;

    QRect LabelRect(const TContentNode& node, const QRect& item) const;
    void DrawLines(QPainter& painter, const TContentNode& node, QRect branch) const;
    void DrawButton(QPainter& painter, const TContentNode& node, const QRect& branch) const;
    void DrawLabel(QPainter& painter, const TContentNode& node, const QRect& label) const;

    TJixTree& FControl;
    TRowHeightDelegate* FDelegate;
};
