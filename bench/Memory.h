#pragma once

#include "Figure.h"

/// A size from a process's status file, such as "VmRSS".
double StatusMegabytes(const QString& key, const QString& process = "self");

/// The most that this process holds during `work`.
double PeakMegabytes(const TWork& work);
