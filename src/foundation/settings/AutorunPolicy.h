#pragma once

class QString;
class TRegistryKey;

// The user's policy that keeps Windows from starting a medium by itself. It has one bit for each type of drive.

enum TDriveType { dtUndetermined, dtRemovable = 2, dtFixed, dtNetwork, dtOptical, dtRamDisk };

bool IsAutorunEnabled(TDriveType driveType);

/// True when the policy is as asked afterwards; `showResult` also tells the user. Throws EInOutError when the system
/// refuses the new value.
bool SetAutorunEnabled(TDriveType driveType, bool enable, bool showResult);

/// The fallback also stands for a value of another type.
int RegReadIntegerDef(const TRegistryKey& key, const QString& valueName, int fallback);
