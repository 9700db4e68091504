#include "player/util/Launch.h"

#include "foundation/files/Execute.h"
#include "foundation/files/PathText.h"
#include "foundation/text/Compose.h"
#include "platform/Shell.h"
#include "toolkit/text/Text.h"

namespace {

QString EscapeMailText(QString text) {
    return text.replace(u'"', "%22").replace(u'&', "%26").replace(u'#', "%23").replace(CRLF, "%0A");
}

} // namespace

QString MailToUrl(const TMail& mail) {
    const std::pair<QString, QString> fields[] = {{"cc=", mail.Cc},
                                                  {"bcc=", mail.Bcc},
                                                  {"subject=", EscapeMailText(mail.Subject)},
                                                  {"body=", EscapeMailText(mail.Body)}};
    QStringList query;
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty())
            query.append(name + value);
    }
    return ConcatWithSeparator("?", "mailto:" + mail.Address, query.join(u'&'));
}

void OpenMailTo(const TMail& mail, const TLateFailure& lateFailure) {
    ShellStart({.Verb = "open", .FileName = MailToUrl(mail), .ShowCmd = swShowMaximized}, lateFailure);
}

int RunFileInFolder(const QString& folder, const QString& fileName, const QString& params, const QString& errorMsg,
                    bool wait, const QStringList& arguments) {
    return ExecuteFileEx(
        {.FileName = CombinePath(folder, fileName), .Arguments = arguments, .Params = params, .Directory = folder},
        {.ErrorMsg = errorMsg, .Wait = wait}, false);
}

QString AssociatedProgram(const QString& fileName) {
    return FindExecutable(fileName);
}
