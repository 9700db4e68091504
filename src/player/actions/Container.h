#pragma once

#include <QString>

class QWidget;
class TOpenMenu;

/// Unpacks an encrypted container into the menu's DecryptDir, under a progress window, and asks for the password when
/// the project's does not fit. True when `wantedFile` of it may be used; every failure has then been reported.
/// Nothing is unpacked while a program still holds that file from an earlier time.
bool ExtractContainer(TOpenMenu& menu, QWidget& window, const QString& container, const QString& wantedFile);
