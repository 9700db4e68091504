#pragma once

#include "toolkit/components/Control.h"

class TCaptionLayout;

/// A text that can look and act like a web link. It serves on menu pages and in the layouts of dialogs.
class TQivLabel : public TGraphicControl {
    Q_OBJECT

public:
    explicit TQivLabel(QWidget* parent = nullptr);
    explicit TQivLabel(const QString& caption, QWidget* parent = nullptr);

    STORED_PROPERTY(QString, Caption, {}, AdjustBounds())
    STORED_PROPERTY(TAlignment, Alignment, taLeftJustify, update())
    STORED_PROPERTY(bool, AutoSize, true, AdjustBounds())
    STORED_PROPERTY(bool, WordWrap, false, AdjustBounds())
    STORED_PROPERTY(bool, ShowAccelChar, true, AdjustBounds())
    STORED_PROPERTY(bool, Transparent, true, update())

    /// Takes the name and size of the parent's font, and nothing else of it.
    STORED_PROPERTY(bool, ParentFontFix, true, ApplyParentFont())
    STORED_PROPERTY(TFont, FontNormal, LinkFont(clNavy), RefreshFont())
    STORED_PROPERTY(TFont, FontHover, LinkFont(clBlue))
    STORED_PROPERTY(bool, Hover, true, RefreshFont())

    /// What a click opens while CommandEnabled is on; the caption when it is empty.
    STORED_PROPERTY(QString, Command, {})
    STORED_PROPERTY(bool, CommandEnabled, false)

    /// Either way it replaces the popup menu that the label had.
    STORED_PROPERTY(bool, CopyMenu, false, RebuildCopyMenu())
    STORED_PROPERTY(QString, CopyMenuCaption, {}, ShowCopyMenuCaption())

    /// Shows FontNormal.
    void RefreshFont() { SetFont(FFontNormal); }
    /// Opens the command; a failure is not reported.
    void ExecuteCmd() const;
    void Click() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return FWordWrap; }
    int heightForWidth(int width) const override;

protected:
    virtual bool CanHaveCopyMenu() const { return true; }
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();

    void Loaded() override;
    void FontChanged() override { AdjustBounds(); }
    void ParentFontChanged() override;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static TFont LinkFont(TColor color);
    TCaptionLayout LaidOut(int width) const;
    void AdjustBounds();
    void ApplyParentFont();
    void RebuildCopyMenu();
    void ShowCopyMenuCaption();

    QMenu* FOwnMenu = nullptr;
};
