#pragma once

#include "menu/controls/Panel.h"
#include "menu/controls/QivWebBrowser.h"
#include "menu/objects/JixObject.h"

class QScrollBar;

/// Holds the place and the settings of a web browser in a design. The player puts the real browser there.
class TJixWebBrowserStub : public TPanel, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixWebBrowserStub(QWidget* parent = nullptr);

    STORED_PROPERTY(bool, ScrollBars, false, ScrollBarsChanged())
    STORED_PROPERTY(TQivWebBrowser::TWBContextMenu, ContextMenu, cmNone)
    STORED_PROPERTY(TQivWebBrowser::TWBNewWindow, NewWindow, nwSame)
    STORED_PROPERTY(QString, URL, {})
    STORED_PROPERTY(QString, URLField, {})
    /// The objects of the page that show the browser's title, progress and status.
    STORED_PROPERTY(QString, CtrlTitleName, {})
    STORED_PROPERTY(QString, CtrlProgressName, {})
    STORED_PROPERTY(QString, CtrlStatusName, {})

    bool AcceptsControls() const override { return false; }

protected:
    void DesigningChanged() override { SetOutlined(IsDesigning()); }
    void Resized() override;
    bool event(QEvent* event) override;

private:
    void ScrollBarsChanged();
    void PlacePreview();

    QScrollBar* FPreview = nullptr;
};
