#pragma once

#include "menu/model/DesignOptions.h"

#include <QObject>
#include <QPointer>

#include <memory>

class TControl;
class TJixMemo;
class TJixPanel;
class TQivImage;
struct TReadHooks;

/// The menu window of the open project with all its objects. A load builds a whole new window and only then puts it
/// in the place of the old one, so a damaged file never costs the design.
class TDesign : public QObject {
    Q_OBJECT

public:
    ~TDesign() override;

    /// An empty window for a load to read into, as owner and parent and with these hooks.
    static std::unique_ptr<TJixPanel> NewWindow();
    static TReadHooks ReadHooks(const TJixPanel& window);

    /// Throws EReadError, and keeps what it has, when the window lacks one of the three fixed objects.
    void Replace(std::unique_ptr<TJixPanel> window, const TDesignOptions& options);
    /// The empty page of a new design.
    void Reset();
    void Clear();

    /// The window that owns every object, its background, the page, and the page's background. Null without a
    /// project. A view may become the window's parent.
    TJixPanel* pEdWindow() const;
    TQivImage* fillEdWindow() const;
    TJixPanel* pEdMain() const;
    TQivImage* fillEdMain() const;

    /// The menu objects at any depth, in the order of their creation.
    QList<TControl*> Objects() const;

    /// The formatted text that shows the long tool tips; null when none is chosen.
    TJixMemo* GetToolTipCtrl() const;

    /// Makes the window as large as the page with its margin on every side.
    void UpdateWindowSize();

    /// The component stream that an archive holds.
    QByteArray PageObjects() const;

    TDesignOptions Options;

signals:
    /// Let go of the window and all its objects.
    void OnClearing();
    /// There is a new window.
    void OnLoaded();

private:
    QPointer<TJixPanel> FWindow;
};

/// The object prefix, `base` without its trailing digits, and the lowest number that the window has not given out.
QString GetUniqueName(const TJixPanel& window, QString base);
