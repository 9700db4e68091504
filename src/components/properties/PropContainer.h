#pragma once

#include "components/panels/ExpandingPanel.h"
#include "toolkit/components/StoredProperty.h"
#include "toolkit/graphics/Color.h"

/// Stands between the captions of a caption path.
inline const QString CaptionPathSeparator = QStringLiteral(" | ");

/// A collapsible group of property rows and further groups: `group->Add(new TPropBool("Transparent"))`.
class TPropContainer : public TExpandingPanel {
    Q_OBJECT

public:
    explicit TPropContainer(const QString& caption = {}, QWidget* parent = nullptr);

    STORED_PROPERTY(TColor, CaptionColor, clWindowText, update())
    STORED_PROPERTY(TColor, ColorLine, clBtnShadow, update())
    STORED_PROPERTY(TColor, ColorExpBtn, clWindow, update())
    STORED_PROPERTY(TColor, ColorExpBtnLine, clWindowText, update())
    STORED_PROPERTY(int, TopBorderHeight, 19, RefreshExpand())
    STORED_PROPERTY(int, LeftBorderWidth, 15, RefreshExpand())
    /// A further button at the right end of the caption bar.
    STORED_PROPERTY(bool, ShowUserBtn, false, update())

    /// "Darstellung | Schrift": the captions of the tab whose scroll area holds the group, and of the groups down to
    /// this one.
    QString CaptionPath() const;

    /// For the group's own rows, not those of groups within it.
    void EnableChilds(bool childsEnabled);

signals:
    void OnUserBtnClick();

protected:
    QMargins ClientMargins() const override { return {FLeftBorderWidth, FTopBorderHeight, 0, 0}; }
    int CollapsedHeight() const override { return FTopBorderHeight; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum TBarPart { bpNone, bpExpandButton, bpCaption, bpUserButton };

    TBarPart PartAt(QPoint point) const;
    QRect ExpandButtonRect() const;
    QRect UserButtonRect() const;
    void PaintExpandButton(QPainter& painter) const;
    void PaintUserButton(QPainter& painter) const;
    void PaintLines(QPainter& painter) const;
};
