#pragma once

#include <QString>

class TStreamIni;

/// The passwords that the project settings hold in encrypted form. The open password is not among them: it is the
/// archive's own.
enum TPasswordKind { pwExit, pwStart, pwEdit, pwContainer };
inline constexpr TPasswordKind PasswordKinds[] = {pwExit, pwStart, pwEdit, pwContainer};

/// Empty when the project has none. A damaged value throws, so it never passes for no password.
QString ReadPassword(const TStreamIni& settings, TPasswordKind kind);
void WritePassword(TStreamIni& settings, TPasswordKind kind, const QString& password);
