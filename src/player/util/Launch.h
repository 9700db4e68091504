#pragma once

#include "platform/Shell.h"

#include <QStringList>

// Handing a mail or a file over to another program.

/// A mail for the user to finish and send.
struct TMail {
    QString Address;
    QString Subject;
    QString Body;
    QString Cc;
    QString Bcc;
};

/// A percent sign stays as it is, so that authors can write escapes of their own.
QString MailToUrl(const TMail& mail);

/// A failed start stays silent; only the desktop's opener, which looks for a mail program later, may report one.
void OpenMailTo(const TMail& mail, const TLateFailure& lateFailure = {});

/// Returns the code of ExecuteFileEx, and leaves it to the caller to report a failed start. `arguments` reach the
/// program exactly as they are, ahead of `params`.
int RunFileInFolder(const QString& folder, const QString& fileName, const QString& params, const QString& errorMsg,
                    bool wait, const QStringList& arguments = {});

/// The program that would run or open the file; empty when there is none or the file is missing.
QString AssociatedProgram(const QString& fileName);
