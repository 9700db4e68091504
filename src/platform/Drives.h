#pragma once

#include <QString>

/// The upper-case letters of all real and virtual drives, in order.
QString GetDriveLetters();
