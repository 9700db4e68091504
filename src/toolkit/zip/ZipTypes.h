#pragma once

#include "toolkit/Exception.h"

#include <algorithm>
#include <functional>

/// An archive that is damaged or cannot be opened or written.
class EZipError : public Exception {
public:
    using Exception::Exception;
};

/// A member that the present password does not open.
class EZipPassword : public EZipError {
public:
    EZipPassword() : EZipError("Das Passwort fehlt oder ist falsch.") {}
};

/// No room is left for what is being written; trying again may succeed.
class EZipDiskFull : public EZipError {
public:
    EZipDiskFull() : EZipError("Auf dem Datenträger ist nicht genug Speicherplatz frei.") {}
};

/// How far packing or unpacking has come, in uncompressed bytes.
struct TZipProgress {
    qsizetype Member = 0;
    qint64 MemberDone = 0;
    qint64 MemberSize = 0;
    qint64 Done = 0;
    qint64 Size = 0;

    double MemberPercent() const { return Percent(MemberDone, MemberSize); }
    double OverallPercent() const { return Percent(Done, Size); }

private:
    static double Percent(qint64 done, qint64 size) { return size > 0 ? std::min(100.0, 100.0 * done / size) : 100; }
};

/// Called for every few hundred kilobytes at most; false cancels the work.
using TZipProgressEvent = std::function<bool(const TZipProgress&)>;
