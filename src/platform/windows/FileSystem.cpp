#include "platform/FileSystem.h"

#include "platform/Paths.h"
#include "platform/windows/Win32.h"

#include <sddl.h>

#include <utility>

namespace {

template <typename T>
using TLocal = std::unique_ptr<T, TReleaseWith<LocalFree>>;

const QString LongPrefix = R"(\\?\)";
const QString LongSharePrefix = R"(\\?\UNC)";

/// In the form that lifts the limit of 260 characters.
QString SystemPath(const QString& path) {
    const QString full = ToNativePath(QFileInfo(path).absoluteFilePath());
    if (full.size() < MAX_PATH - 12 || full.startsWith(LongPrefix))
        return full;
    return full.startsWith(uR"(\\)") ? LongSharePrefix + full.mid(1) : LongPrefix + full;
}

constexpr DWORD ShareNothing = 0;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

THandle Open(const QString& path, DWORD access, DWORD sharing, DWORD flags = 0) {
    const HANDLE file = CreateFileW(Wide(path), access, sharing, nullptr, OPEN_EXISTING, flags, nullptr);
    return THandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

/// 0 when it can be opened.
DWORD OpenError(const QString& path, DWORD access) {
    return Open(path, access, ShareNothing) ? 0 : GetLastError();
}

struct TCopyState {
    const TCopyProgress& Progress;
    qint64 Reported = 0;
};

DWORD CALLBACK ReportCopy(LARGE_INTEGER, LARGE_INTEGER done, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE,
                          void* data) {
    auto& state = *static_cast<TCopyState*>(data);
    const qint64 bytes = done.QuadPart - std::exchange(state.Reported, done.QuadPart);
    return bytes == 0 || state.Progress(bytes) ? PROGRESS_CONTINUE : PROGRESS_CANCEL;
}

/// Empty where the file system keeps none.
QByteArray SecurityOf(const QString& path, SECURITY_INFORMATION part) {
    DWORD size = 0;
    GetFileSecurityW(Wide(path), part, nullptr, 0, &size);
    QByteArray descriptor(size, '\0');
    return size > 0 && GetFileSecurityW(Wide(path), part, descriptor.data(), size, &size) ? descriptor : QByteArray();
}

QString SidText(PSID sid) {
    wchar_t* text = nullptr;
    return ConvertSidToStringSidW(sid, &text) ? QString::fromWCharArray(TLocal<wchar_t>(text).get()) : QString();
}

QString CurrentUser() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    const THandle owned(token);
    struct {
        TOKEN_USER Head;
        BYTE Sid[SECURITY_MAX_SID_SIZE];
    } user;
    DWORD size = 0;
    return GetTokenInformation(token, TokenUser, &user, sizeof user, &size) ? SidText(user.Head.User.Sid) : QString();
}

QString OwnerOf(const QString& path) {
    QByteArray descriptor = SecurityOf(path, OWNER_SECURITY_INFORMATION);
    PSID owner = nullptr;
    BOOL defaulted = false;
    const bool known = !descriptor.isEmpty() && GetSecurityDescriptorOwner(descriptor.data(), &owner, &defaulted);
    return known && owner ? SidText(owner) : QString();
}

/// `user` owns it and has all rights, as has the system; nothing is inherited from above.
TLocal<void> PrivateSecurity(const QString& user) {
    const QString text = QString("O:%1D:P(A;OICI;FA;;;%1)(A;OICI;FA;;;SY)").arg(user);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(Wide(text), SDDL_REVISION_1, &descriptor, nullptr);
    return TLocal<void>(descriptor);
}

bool IsRealFolder(const QString& path) {
    const DWORD kind = GetFileAttributesW(Wide(path)) & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
    return kind == FILE_ATTRIBUTE_DIRECTORY;
}

} // namespace

TFileAttributes FileAttributesOf(const QFileInfo& file) {
    static constexpr std::pair<DWORD, TFileAttribute> Bits[] = {
        {FILE_ATTRIBUTE_ARCHIVE, faArchive},
        {FILE_ATTRIBUTE_HIDDEN, faHidden},
        {FILE_ATTRIBUTE_READONLY, faReadOnly},
        {FILE_ATTRIBUTE_SYSTEM, faSystem},
        {FILE_ATTRIBUTE_COMPRESSED, faCompressed},
        {FILE_ATTRIBUTE_ENCRYPTED, faEncrypted},
        {FILE_ATTRIBUTE_TEMPORARY, faTemporary},
        {FILE_ATTRIBUTE_OFFLINE, faOffline},
        {FILE_ATTRIBUTE_REPARSE_POINT, faReparsePoint},
        {FILE_ATTRIBUTE_SPARSE_FILE, faSparseFile},
    };
    const DWORD bits = GetFileAttributesW(Wide(SystemPath(file.filePath())));
    TFileAttributes attributes;
    for (const auto& [bit, attribute] : Bits)
        attributes.setFlag(attribute, bits != INVALID_FILE_ATTRIBUTES && (bits & bit));
    return attributes;
}

bool IsFileHeldOpen(const QString& path) {
    // Only the wish to write meets a running program, and only the wish to read gets past a write protection.
    const QString name = SystemPath(path);
    return OpenError(name, GENERIC_READ | GENERIC_WRITE) == ERROR_SHARING_VIOLATION ||
           OpenError(name, GENERIC_READ) == ERROR_SHARING_VIOLATION;
}

std::optional<QString> CopyToNewFile(const QString& source, const QString& target, const TCopyProgress& progress) {
    const QString from = SystemPath(source);
    const QString to = SystemPath(target);
    TCopyState state{progress};
    constexpr DWORD Flags = COPY_FILE_FAIL_IF_EXISTS | COPY_FILE_ALLOW_DECRYPTED_DESTINATION;
    if (!CopyFileExW(Wide(from), Wide(to), ReportCopy, &state, nullptr, Flags))
        return GetLastError() == ERROR_REQUEST_ABORTED ? QString() : qt_error_string();
    // Everything on a disc is read-only.
    SetFileAttributesW(Wide(to), GetFileAttributesW(Wide(to)) & ~FILE_ATTRIBUTE_READONLY);
    // Wine copies without a word.
    if (const qint64 size = QFileInfo(to).size(); state.Reported == 0 && size > 0 && !progress(size)) {
        DeleteFileW(Wide(to));
        return QString();
    }
    return std::nullopt;
}

QString PathAsOnDisk(const QString& path) {
    // The system's call for long names leaves the case of a name that is long already.
    QStringList names = ToNativePath(path).split(u'\\');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty() || names[i].endsWith(u':') || names[i].endsWith(u'.'))
            continue;
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW(Wide(SystemPath(names.first(i + 1).join(u'\\'))), &entry);
        if (search == INVALID_HANDLE_VALUE)
            return path;
        FindClose(search);
        names[i] = QString::fromWCharArray(entry.cFileName);
    }
    return names.join(u'\\');
}

QString FinalPath(const QString& path) {
    const THandle file = Open(SystemPath(path), 0, ShareAll, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file)
        return {};
    std::wstring name(GetFinalPathNameByHandleW(file.get(), nullptr, 0, 0) + 1, L'\0');
    // Some drivers cannot tell.
    if (GetFinalPathNameByHandleW(file.get(), name.data(), name.size(), 0) == 0)
        return ToNativePath(QFileInfo(path).absoluteFilePath());
    return QString::fromWCharArray(name.c_str()).replace(LongSharePrefix + u'\\', R"(\\)").remove(LongPrefix);
}

std::optional<QString> FlushAndReplace(const QString& source, const QString& target) {
    const QString from = SystemPath(source);
    const QString to = SystemPath(target);
    // The search index or a virus scanner may be reading the new file already.
    if (const THandle file = Open(from, GENERIC_WRITE, ShareAll); !file || !FlushFileBuffers(file.get()))
        return qt_error_string();
    if (QByteArray rights = SecurityOf(to, DACL_SECURITY_INFORMATION); !rights.isEmpty())
        SetFileSecurityW(Wide(from), DACL_SECURITY_INFORMATION, rights.data());
    if (!MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string();
    return std::nullopt;
}

bool MakePrivateFolder(const QString& path) {
    const QString name = SystemPath(path);
    const QString user = CurrentUser();
    const TLocal<void> security = PrivateSecurity(user);
    if (!security)
        return false;
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, security.get(), false};
    const bool ours = CreateDirectoryW(Wide(name), &attributes) ||
                      (IsRealFolder(name) && OwnerOf(name) == user &&
                       SetFileSecurityW(Wide(name), DACL_SECURITY_INFORMATION, security.get()));
    if (ours)
        SetFileAttributesW(Wide(name), FILE_ATTRIBUTE_HIDDEN);
    return ours;
}
