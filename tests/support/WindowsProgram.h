#pragma once

#include <QStringList>

class TTempDir;

/// Runs a tool in the folder and returns its output. Its failure fails the test.
QByteArray RunTool(const TTempDir& dir, const QString& program, const QStringList& arguments);

/// Makes "player.exe" with the icon, another resource, and relocations behind them. Returns its full path.
QString LinkWindowsProgram(const TTempDir& dir, const QByteArray& icon, const QByteArray& iconName = "MAINICON");
