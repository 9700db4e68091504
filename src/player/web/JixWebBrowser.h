#pragma once

#include "menu/controls/QivWebBrowser.h"
#include "menu/objects/JixObject.h"

#include <QPointer>

#include <memory>

class QPrinter;
class TJixWebBrowserStub;
class TTranslator;

/// The web browser of a running menu. It keeps the objects that are linked to it up to date.
class TJixWebBrowser : public TQivWebBrowser, public TJixObject {
    Q_OBJECT
public:
    /// `tl` holds the texts of its popup menu and dialogs, and has to outlive it.
    explicit TJixWebBrowser(const TTranslator& tl, QWidget* parent = nullptr);
    ~TJixWebBrowser() override;

    /// Takes the place, the action and the settings of the placeholder, but neither its name nor its parent.
    void Assign(const TJixWebBrowserStub& source);

    /// With the Ctrl key down it fetches the page past the cache.
    void RefreshSite();
    void EnableStop(bool enabled);
    void FocusDocument();

    const TTranslator& TL() const { return FTL; }
    /// Keeps the page setup from one printing to the next.
    QPrinter& Printer();

    /// The start address, and the field that gives the address for each entry instead.
    QString URL;
    QString URLField;

    /// The objects that show status, title and progress, by the names that the author gave them.
    QString CtrlStatusName, CtrlTitleName, CtrlProgressName;
    QPointer<TControl> CtrlStatus, CtrlTitle, CtrlProgress;

    QList<QPointer<TControl>> CtrlsBack, CtrlsForeward, CtrlsStop;
    /// Input fields that show the address.
    QList<QPointer<TControl>> CtrlsURLInput;
    /// Enabled only while an HTML document is shown.
    QList<QPointer<TControl>> CtrlsHTMLOnly;

private:
    void ShowLocation();
    void ShowCopyMenu(QPoint screenPos);

    const TTranslator& FTL;
    std::unique_ptr<QPrinter> FPrinter;
};
