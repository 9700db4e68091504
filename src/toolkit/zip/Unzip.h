#pragma once

#include "toolkit/zip/ZipReader.h"

#include <QStringList>

#include <optional>

/// The questions and reports of an extraction. Each may be left out.
struct TUnzipEvents {
    TZipProgressEvent OnProgress;
    /// Asked for a file that exists; false skips it silently. Left out, files are overwritten.
    std::function<bool(const QString& path)> OnConfirmOverwrite;
    /// Gives another password to try; nothing cancels the run. Left out, the member fails.
    std::function<std::optional<QString>(const TZipMember& member)> OnPassword;
    /// True cancels the run, false tries the file again. Left out, the member fails.
    std::function<bool(const QString& path)> OnDiskFull;
    /// The run goes on with the next member afterwards.
    std::function<void(const TZipMember& member, const QString& message)> OnFailure;
};

/// What became of the members; folders count only when they fail.
struct TUnzipResult {
    int Extracted = 0;
    int Skipped = 0;
    int Failed = 0;
    QStringList FailedNames;
    bool Cancelled = false;

    bool Complete() const { return Failed == 0 && !Cancelled; }
};

/// Unpacks every member below `destination`, keeping its path, time and execute bits. It is the only way from an
/// archive to the file system: a link, and a member that would land outside the destination, fail and are not written.
/// A file appears only once it is complete and its check sum has held, so a failure keeps the file that was there.
/// Throws EInOutError when the destination cannot be made.
TUnzipResult Unzip(TZipReader& archive, const QString& destination, const TUnzipEvents& events = {});
