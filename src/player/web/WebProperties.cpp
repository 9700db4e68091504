#include "player/web/WebProperties.h"

#include "foundation/files/FileSizes.h"
#include "foundation/widgets/SystemFont.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "player/Translator.h"
#include "player/web/JixWebBrowser.h"
#include "toolkit/text/Dates.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int ValueWidth = 380;

/// One line of the dialog.
struct TFact {
    const char* CaptionKey;
    QString Value;
};

QList<TFact> FactsOf(const TWebDocument& document) {
    QList<TFact> facts = {{"WebPropTitle", TQivWebBrowser::GetNiceTitle(document.Title)},
                          {"WebPropAddress", document.Url.toDisplayString()},
                          {"WebPropType", document.MimeType},
                          {"WebPropCharset", document.Charset}};
    const QFileInfo file(ResolvePath(document.Url.toLocalFile()));
    if (file.isFile()) {
        facts.append({"WebPropFile", ToNativePath(file.filePath())});
        facts.append({"WebPropSize", FormatByteSizeExact(file.size())});
    }
    facts.append({"WebPropModified", DateTimeToStr(file.isFile() ? file.lastModified() : document.Modified)});
    return facts;
}

/// Unlike a label it lets the user reach and copy all of a long address.
QWidget* NewValueField(const TFact& fact) {
    auto* field = new QLineEdit(fact.Value);
    field->setObjectName(fact.CaptionKey);
    field->setReadOnly(true);
    field->setCursorPosition(0);
    field->setMinimumWidth(ValueWidth);
    field->setStyleSheet("QLineEdit { border: none; background: transparent }");
    return field;
}

/// False where the system has no such dialog.
bool ShowFileProperties(const QString& fileName) {
    return ShellSucceeded(ShellStart({.Verb = "properties", .FileName = fileName}));
}

} // namespace

void ShowDocumentProperties(TJixWebBrowser& browser) {
    if (!browser.HasHTMLDocument())
        return;
    const TWebDocument document = browser.View()->Document();
    if (document.Url.isLocalFile() && ShowFileProperties(document.Url.toLocalFile()))
        return;
    const TTranslator& tl = browser.TL();
    QDialog dialog(browser.window());
    dialog.setWindowTitle(tl.Value("WebPropCaption"));

    auto* layout = new QFormLayout(&dialog);
    for (const TFact& fact : FactsOf(document))
        layout->addRow(tl.Value(fact.CaptionKey), NewValueField(fact));
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(tl.Value("WebClose"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    close->setFocus();
    SetFormSystemFont(dialog);
    dialog.exec();
}
