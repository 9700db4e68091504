#pragma once

#include "toolkit/Exception.h"

#include <functional>
#include <memory>

/// A request that the server has refused, or that has not reached it.
class EFtpError : public Exception {
public:
    explicit EFtpError(const QString& message, int replyCode = 0) : Exception(message), ReplyCode(replyCode) {}

    /// 0 when the server has not answered.
    int ReplyCode;
};

/// Where and as whom to log in.
struct TFtpLogin {
    /// "host" or "host:port".
    QString Server;

    /// Empty for an anonymous login.
    QString User;
    QString Password;
    bool Passive = true;
};

enum TFtpMode { fmAscii, fmBinary };

/// One connection to an FTP server. Every call waits for the answer and throws EFtpError. A connection that is lost
/// stays lost, since a new one would begin in another folder.
class TFtpClient {
public:
    TFtpClient();
    ~TFtpClient();

    void Connect(const TFtpLogin& login);
    void Disconnect();
    bool Connected() const { return FConnection != nullptr; }

    QString CurrentDir();
    void ChangeDir(const QString& folder);
    void MakeDir(const QString& folder);

    /// `target` is relative to the current folder, and is replaced when it exists.
    /// Throws EInOutError for a file that cannot be read.
    void Put(const QString& fileName, const QString& target, TFtpMode mode);

    /// Called many times a second while a call waits, with the bytes that Put has sent of its file so far.
    /// False aborts the call and ends the connection.
    std::function<bool(qint64 sent)> OnWork;

private:
    class TConnection;

    QString Command(const QString& command);
    void WhileConnected(const std::function<void(TConnection&)>& request);

    std::unique_ptr<TConnection> FConnection;
};

/// Changes into each level of `path` in turn and creates those that are missing. Without `stay` it returns to where
/// it began, also after a failure.
bool FtpForceDir(TFtpClient& ftp, const QString& path, bool stay);
