#pragma once

#include <QString>

/// The upper-case letters of all real and virtual drives, in order.
QString GetDriveLetters();

/// The top folder of the medium that holds `folder`. Where that would be the root of the whole file system, which is
/// nobody's medium, it is `folder` itself.
QString DriveRootOf(const QString& folder);
