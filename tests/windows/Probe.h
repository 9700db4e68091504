#pragma once

#include "platform/windows/Win32.h"
#include "support/Test.h"

#include <QCoreApplication>

/// A copy of programs/Probe.cpp in a folder of its own.
class TProbe : public TTempDir {
public:
    TProbe() {
        QFile::copy(QCoreApplication::applicationDirPath() + "/windows_probe.exe", Program);
        SetEnvironmentVariableW(L"PROBE_REPORT", Wide(*this / "report"));
    }

    /// Waits for the next run, and gives its working folder and then its arguments.
    QStringList Report() const {
        if (!Eventually([this] { return QFile::exists(*this / "report"); }))
            return {};
        const QStringList lines = QString::fromUtf8(Read("report")).split(u'\n');
        EXPECT_TRUE(Eventually([this] { return QFile::remove(*this / "report"); }));
        return lines;
    }

    const QString Program = *this / "Prüf Programm.exe";
};
