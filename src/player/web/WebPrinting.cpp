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

bool PrintAndWait(TWebView& view, QPrinter& printer) {
    const TWaitCursor hourglass;
    std::optional<bool> printed;
    printer.setDocName(view.Document().Title);
    view.Print(printer, [&](bool success) { printed = success; });
    TProgressScope().WaitUntil([&] { return printed.has_value(); });
    return *printed;
}

void PrintOrReport(TWebView& view, QPrinter& printer) {
    if (!PrintAndWait(view, printer))
        ShowError("Error While Printing");
}

} // namespace

void PrintDocument(TJixWebBrowser& browser) {
    if (!browser.View())
        return;
    if (QPrintDialog(&browser.Printer(), browser.window()).exec() == QDialog::Accepted)
        PrintOrReport(*browser.View(), browser.Printer());
    else
        ShowInfo("Canceled by User");
}

void ShowPrintPreview(TJixWebBrowser& browser) {
    if (!browser.HasHTMLDocument())
        return;
    QPrintPreviewDialog preview(&browser.Printer(), browser.window());
    preview.resize(browser.screen()->availableSize() * PreviewShareOfScreen);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &browser,
                     [&](QPrinter* printer) { PrintOrReport(*browser.View(), *printer); });
    preview.exec();
}

void ShowPageSetup(TJixWebBrowser& browser) {
    if (browser.HasHTMLDocument())
        QPageSetupDialog(&browser.Printer(), browser.window()).exec();
}
