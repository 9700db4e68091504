#include "publishing/ftp/FtpClient.h"

#include "platform/Curl.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>

namespace {

constexpr long ConnectTimeoutSecs = 30;
constexpr long SilenceTimeoutSecs = 120;
constexpr long FarewellTimeoutSecs = 1;
constexpr int PollIntervalMs = 20;

constexpr int ReplyServiceReady = 220;
constexpr int ReplyLoggedIn = 230;
constexpr int FirstFailureReply = 400;
constexpr int ReplyNotAvailable = 550;

const QString ConnectionLost = "Die Verbindung zum Server wurde getrennt.";

const TCurl& RequireCurl() {
    if (const TCurl* curl = LoadCurl())
        return *curl;
    throw EFtpError("Die Bibliothek libcurl konnte nicht geladen werden.");
}

QByteArray ServerUrl(const QString& server) {
    const QUrl url("ftp://" + Trim(server), QUrl::StrictMode);
    const QUrl bare = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The message does not repeat the text, which may hold a password.
    if (!url.isValid() || url.host().isEmpty() || url != bare)
        throw EFtpError("Der Server muss als \"Name\" oder \"Name:Port\" angegeben werden.");
    return bare.toEncoded() + '/';
}

/// A line break in a name would begin a second command.
void RequirePrintable(const QString& text) {
    if (std::ranges::any_of(text, [](QChar c) { return c < u' '; }))
        throw EFtpError("Der Name enthält ein Steuerzeichen.");
}

QString ReasonOf(CURLcode result) {
    switch (result) {
    case CURLE_ABORTED_BY_CALLBACK:
        return "Die Übertragung wurde abgebrochen.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Der Server wurde nicht gefunden.";
    case CURLE_COULDNT_CONNECT:
        return "Die Verbindung zum Server konnte nicht hergestellt werden.";
    case CURLE_LOGIN_DENIED:
        return "Der Server hat die Anmeldung abgelehnt.";
    case CURLE_OPERATION_TIMEDOUT:
        return "Der Server antwortet nicht.";
    case CURLE_UPLOAD_FAILED:
        return "Der Server hat die Datei nicht angenommen.";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return ConnectionLost;
    default:
        return QString::fromUtf8(RequireCurl().EasyStrError(result));
    }
}

} // namespace

/// The library's handles, which keep the connection open from one request to the next.
class TFtpClient::TConnection {
public:
    TConnection(const TFtpClient& client, const TFtpLogin& login)
        : FClient(client), FUrl(ServerUrl(login.Server)), FCurl(RequireCurl()),
          FMulti(FCurl.MultiInit(), FCurl.MultiCleanup), FEasy(FCurl.EasyInit(), FCurl.EasyCleanup) {
        if (!login.User.isEmpty()) {
            Set(CURLOPT_USERNAME, login.User.toUtf8().constData());
            Set(CURLOPT_PASSWORD, login.Password.toUtf8().constData());
        }
        Set(CURLOPT_FTPPORT, login.Passive ? nullptr : "-");
        Set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSecs);
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, SilenceTimeoutSecs);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, SilenceTimeoutSecs);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveReply);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_READFUNCTION, &ReadSource);
        Set(CURLOPT_READDATA, this);
        // The library waits for some replies without returning to Perform.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &ReportWaiting);
        Set(CURLOPT_XFERINFODATA, this);
    }

    /// The library waits for the answer to its farewell, for as long as the last request that it was handed allows.
    ~TConnection() {
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, FarewellTimeoutSecs);
        FCurl.MultiAddHandle(FMulti.get(), FEasy.get());
        FCurl.MultiRemoveHandle(FMulti.get(), FEasy.get());
    }

    void LogIn() {
        Request({});
        FLoggedIn = true;
    }

    QString Command(const QString& command) {
        // Without the star, the library would hang up after a refusal.
        const std::unique_ptr<curl_slist, decltype(FCurl.ListFreeAll)> commands(
            FCurl.ListAppend(nullptr, '*' + command.toUtf8()), FCurl.ListFreeAll);
        Set(CURLOPT_QUOTE, commands.get());
        const auto forget = qScopeGuard([this] { Set(CURLOPT_QUOTE, nullptr); });
        Request({});
        if (FReplyCode >= FirstFailureReply)
            throw EFtpError(FReply, FReplyCode);
        return FReply;
    }

    void Put(QFile& source, const QString& target, TFtpMode mode) {
        FSource = &source;
        FMode = mode;
        const auto forget = qScopeGuard([this] { FSource = nullptr; });
        Set(CURLOPT_TRANSFERTEXT, static_cast<long>(mode == fmAscii));
        Set(CURLOPT_CRLF, static_cast<long>(mode == fmAscii));
        Request(target);
    }

    bool IsLost() const { return FLost; }

private:
    void Set(CURLoption option, auto value) { FCurl.EasySetOpt(FEasy.get(), option, value); }

    void Request(const QString& target) {
        Set(CURLOPT_URL, QByteArray(FUrl + QUrl::toPercentEncoding(target, "/")).constData());
        Set(CURLOPT_NOBODY, static_cast<long>(!FSource));
        Set(CURLOPT_UPLOAD, static_cast<long>(FSource != nullptr));
        FReplyCode = 0;

        const CURLcode result = Perform();
        if (result == CURLE_OK)
            return;
        if (FLost)
            throw EFtpError(ConnectionLost);
        if (FSource && FSource->error() != QFile::NoError) {
            throw EInOutError(
                Format("Die Datei \"%s\" kann nicht gelesen werden: %s", FSource->fileName(), FSource->errorString()));
        }
        if (FReplyCode >= FirstFailureReply)
            throw EFtpError(Format("%s (%s)", ReasonOf(result), FReply), FReplyCode);
        FLost = true;
        throw EFtpError(ReasonOf(result));
    }

    CURLcode Perform() {
        FCurl.MultiAddHandle(FMulti.get(), FEasy.get());
        const auto remove = qScopeGuard([this] { FCurl.MultiRemoveHandle(FMulti.get(), FEasy.get()); });
        for (int running = 0; FCurl.MultiPerform(FMulti.get(), &running) == CURLM_OK && running > 0;) {
            if (!GoesOn())
                return CURLE_ABORTED_BY_CALLBACK;
            FCurl.MultiPoll(FMulti.get(), nullptr, 0, PollIntervalMs, nullptr);
        }
        int left = 0;
        const CURLMsg* message = FCurl.MultiInfoRead(FMulti.get(), &left);
        return message ? message->data.result : CURLE_FAILED_INIT;
    }

    bool GoesOn() const { return !FClient.OnWork || FClient.OnWork(FSource ? FSource->pos() : 0); }

    static int ReportWaiting(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return !static_cast<TConnection*>(self)->GoesOn();
    }

    static size_t ReceiveReply(char* data, size_t, size_t size, void* self) {
        static const QRegularExpression LastLine("^\\d{3} ");
        auto& connection = *static_cast<TConnection*>(self);
        const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size));
        if (!line.contains(LastLine))
            return size;
        connection.FReply = Trim(line);
        const int code = connection.FReplyCode = line.section(u' ', 0, 0).toInt();

        // A second greeting means that the library has connected again by itself.
        connection.FLost |= connection.FLoggedIn && (code == ReplyServiceReady || code == ReplyLoggedIn);
        return connection.FLost ? 0 : size;
    }

    static size_t ReadSource(char* buffer, size_t itemSize, size_t count, void* self) {
        const auto& connection = *static_cast<TConnection*>(self);
        QFile& source = *connection.FSource;
        QByteArray piece = source.read(static_cast<qint64>(itemSize * count));
        if (source.error() != QFile::NoError)
            return CURL_READFUNC_ABORT;
        // The library puts a CR before every LF, even before one that has it already.
        if (connection.FMode == fmAscii) {
            if (piece.endsWith('\r') && source.peek(1) == "\n")
                piece += source.read(1);
            piece.replace("\r\n", "\n");
        }
        std::ranges::copy(piece, buffer);
        return piece.size();
    }

    const TFtpClient& FClient;
    const QByteArray FUrl;
    QFile* FSource = nullptr;
    TFtpMode FMode = fmBinary;
    QString FReply;
    int FReplyCode = 0;
    bool FLoggedIn = false;
    bool FLost = false;

    // Last, since the handles still call back while they end.
    const TCurl& FCurl;
    std::unique_ptr<CURLM, decltype(TCurl::MultiCleanup)> FMulti;
    std::unique_ptr<CURL, decltype(TCurl::EasyCleanup)> FEasy;
};

TFtpClient::TFtpClient() = default;
TFtpClient::~TFtpClient() = default;

void TFtpClient::Connect(const TFtpLogin& login) {
    Disconnect();
    auto connection = std::make_unique<TConnection>(*this, login);
    connection->LogIn();
    FConnection = std::move(connection);
}

void TFtpClient::Disconnect() {
    FConnection.reset();
}

QString TFtpClient::CurrentDir() {
    static const QRegularExpression Quoted("\"((?:[^\"]|\"\")+)\"");
    const QString reply = Command("PWD");
    const QRegularExpressionMatch folder = Quoted.match(reply);
    if (!folder.hasMatch())
        throw EFtpError(reply);
    return folder.captured(1).replace("\"\"", "\"");
}

void TFtpClient::ChangeDir(const QString& folder) {
    Command("CWD " + folder);
}

void TFtpClient::MakeDir(const QString& folder) {
    Command("MKD " + folder);
}

void TFtpClient::Put(const QString& fileName, const QString& target, TFtpMode mode) {
    RequirePrintable(target);
    const std::unique_ptr<QFile> source = OpenFileStream(fileName, QIODevice::ReadOnly);
    WhileConnected([&](TConnection& connection) { connection.Put(*source, target, mode); });
}

QString TFtpClient::Command(const QString& command) {
    RequirePrintable(command);
    QString reply;
    WhileConnected([&](TConnection& connection) { reply = connection.Command(command); });
    return reply;
}

void TFtpClient::WhileConnected(const std::function<void(TConnection&)>& request) {
    if (!FConnection)
        throw EFtpError(ConnectionLost);
    const auto dropIfLost = qScopeGuard([this] {
        if (FConnection->IsLost())
            Disconnect();
    });
    request(*FConnection);
}

namespace {

void EnterOrMakeDir(TFtpClient& ftp, const QString& folder) {
    try {
        ftp.ChangeDir(folder);
    } catch (const EFtpError& error) {
        if (error.ReplyCode != ReplyNotAvailable)
            throw;
        ftp.MakeDir(folder);
        ftp.ChangeDir(folder);
    }
}

bool Succeeds(const auto& work) {
    try {
        work();
        return true;
    } catch (const EFtpError&) {
        return false;
    }
}

} // namespace

bool FtpForceDir(TFtpClient& ftp, const QString& path, bool stay) {
    QString start;
    if (!stay && !Succeeds([&] { start = ftp.CurrentDir(); }))
        return false;
    const bool entered = Succeeds([&] {
        for (const QString& level : path.split(u'/', Qt::SkipEmptyParts))
            EnterOrMakeDir(ftp, level);
    });
    if (stay || Succeeds([&] { ftp.ChangeDir(start); }))
        return entered;
    // Whatever followed would land in the wrong folder.
    ftp.Disconnect();
    return false;
}
