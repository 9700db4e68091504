#include "player/web/WebPrinting.h"

#include "player/web/JixWebBrowser.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"
#include "toolkit/ui/WaitCursor.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <optional>

namespace {

constexpr double PreviewShareOfScreen = 0.8;

TWebDialogResult PrintAndWait(TWebView& view, QPrinter& printer) {
    const TWaitCursor hourglass;
    std::optional<bool> printed;
    printer.setDocName(view.Document().Title);
    view.Print(printer, [&](bool success) { printed = success; });
    TProgressScope().WaitUntil([&] { return printed.has_value(); });
    return *printed ? wdrDone : wdrFailed;
}

TWebDialogResult AskAndPrint(TJixWebBrowser& browser) {
    if (const TWebDialogResult result = browser.View()->RunDialog(wdPrint); result != wdrMissing)
        return result;
    if (QPrintDialog(&browser.Printer(), browser.window()).exec() != QDialog::Accepted)
        return wdrCanceled;
    return PrintAndWait(*browser.View(), browser.Printer());
}

void Report(TWebDialogResult printing) {
    if (printing == wdrCanceled)
        ShowInfo("Canceled by User");
    else if (printing == wdrFailed)
        ShowError("Error While Printing");
}

} // namespace

void PrintDocument(TJixWebBrowser& browser) {
    if (browser.View())
        Report(AskAndPrint(browser));
}

void ShowPrintPreview(TJixWebBrowser& browser) {
    if (!browser.HasHTMLDocument() || browser.View()->RunDialog(wdPrintPreview) != wdrMissing)
        return;
    QPrintPreviewDialog preview(&browser.Printer(), browser.window());
    preview.resize(browser.screen()->availableSize() * PreviewShareOfScreen);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &browser,
                     [&](QPrinter* printer) { Report(PrintAndWait(*browser.View(), *printer)); });
    preview.exec();
}

void ShowPageSetup(TJixWebBrowser& browser) {
    if (browser.HasHTMLDocument() && browser.View()->RunDialog(wdPageSetup) == wdrMissing)
        QPageSetupDialog(&browser.Printer(), browser.window()).exec();
}
