#include "player/web/JixWebBrowser.h"

#include "foundation/settings/IniLists.h"
#include "foundation/text/Replace.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "player/Translator.h"
#include "player/actions/LinkedControls.h"
#include "toolkit/components/Properties.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>

namespace {

constexpr int AddressHistoryLength = 8;
constexpr double PrintMarginMm = 15;

struct TCopyMenuItem {
    const char* CaptionKey;
    TWebCommand Command;
    bool SeparatorBefore = false;
};

constexpr TCopyMenuItem CopyMenuItems[] = {{"menWebUndo", wcUndo},
                                           {"menWebCut", wcCut, true},
                                           {"menWebCopy", wcCopy},
                                           {"menWebPaste", wcPaste},
                                           {"menWebSelAll", wcSelectAll, true}};

void ShowText(TControl* control, const QString& text) {
    if (!control || !HasProperty(*control, "Caption"))
        return;
    // The "&" of an address marks no access key.
    const bool hasAccessKeys = HasProperty(*control, "ShowAccelChar") && GetPropertyAs<bool>(*control, "ShowAccelChar");
    SetProperty(*control, "Caption", hasAccessKeys ? DoubleChar(text, u'&') : text);
}

} // namespace

TJixWebBrowser::TJixWebBrowser(const TTranslator& tl, QWidget* parent)
    : TQivWebBrowser(parent), TJixObject(*this, jkWebBrowser), FTL(tl) {
    connect(this, &TQivWebBrowser::OnCommandStateChange, this, [this](bool canGoBack, bool canGoForward) {
        EnableControls(CtrlsBack, canGoBack);
        EnableControls(CtrlsForeward, canGoForward);
    });
    connect(this, &TQivWebBrowser::OnBeforeNavigate, this, [this] { EnableStop(true); });
    connect(this, &TQivWebBrowser::OnProgressChange, this,
            [this](int percent) { ShowText(CtrlProgress, QString::number(percent) + " %"); });
    connect(this, &TQivWebBrowser::OnStatusTextChange, this,
            [this](const QString& text) { ShowText(CtrlStatus, text); });
    connect(this, &TQivWebBrowser::OnTitleChange, this,
            [this](const QString& title) { ShowText(CtrlTitle, GetNiceTitle(title)); });
    connect(this, &TQivWebBrowser::OnNavigateComplete, this, &TJixWebBrowser::ShowLocation);
    connect(this, &TQivWebBrowser::OnDocumentComplete, this, [this] {
        ShowText(CtrlProgress, {});
        EnableStop(false);
    });
    connect(this, &TQivWebBrowser::OnCopyMenu, this, &TJixWebBrowser::ShowCopyMenu);
}

TJixWebBrowser::~TJixWebBrowser() {
    // The view outlives these members, and may still report as it goes.
    disconnect(this, nullptr, this, nullptr);
}

void TJixWebBrowser::Assign(const TJixWebBrowserStub& source) {
    SetJixInfo(source.JixInfo());
    SetScrollBars(source.ScrollBars());
    SetContextMenu(source.ContextMenu());
    SetBorderStyle(source.BorderStyle());
    SetNewWindow(source.NewWindow());
    SetBounds(source.Left(), source.Top(), source.Width(), source.Height());
    SetHint(source.Hint());
    URL = source.URL();
    URLField = source.URLField();
    CtrlStatusName = source.CtrlStatusName();
    CtrlTitleName = source.CtrlTitleName();
    CtrlProgressName = source.CtrlProgressName();
}

void TJixWebBrowser::RefreshSite() {
    const bool completely = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (ExecDocumentCommand(completely ? wcRefreshCompletely : wcRefresh))
        EnableStop(true);
}

void TJixWebBrowser::EnableStop(bool enabled) {
    EnableControls(CtrlsStop, enabled);
}

void TJixWebBrowser::FocusDocument() {
    if (HasHTMLDocument())
        View()->Widget()->setFocus();
}

QPrinter& TJixWebBrowser::Printer() {
    if (!FPrinter) {
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FPrinter->setPageMargins(QMarginsF() + PrintMarginMm, QPageLayout::Millimeter);
    }
    return *FPrinter;
}

void TJixWebBrowser::ShowLocation() {
    const QString location = LocationURL() == "about:blank" ? QString() : LocationURL();
    for (TControl* control : std::as_const(CtrlsURLInput)) {
        if (auto* input = qobject_cast<TJixComboBox*>(control)) {
            AddToHistory(input->Combo(), location, AddressHistoryLength);
            input->SetText(location);
        }
    }
    EnableControls(CtrlsHTMLOnly, HasHTMLDocument());
}

void TJixWebBrowser::ShowCopyMenu(QPoint screenPos) {
    // Owned by the window, so that it does not take the colours of the browser object.
    auto* menu = new QMenu(window());
    menu->setObjectName("popWeb");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TCopyMenuItem& item : CopyMenuItems) {
        if (item.SeparatorBefore)
            menu->addSeparator();
        const TWebCommand command = item.Command;
        menu->addAction(FTL.Value(item.CaptionKey), this, [this, command] { ExecDocumentCommand(command); })
            ->setEnabled(command == wcSelectAll || QueryCommandEnabled(command));
    }
    menu->popup(screenPos);
}
