#include "support/WindowsProgram.h"

#include "support/Test.h"

#include <QProcess>

QByteArray RunTool(const TTempDir& dir, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(dir.Path());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().data();
    return process.readAllStandardOutput();
}

QString LinkWindowsProgram(const TTempDir& dir, const QByteArray& icon, const QByteArray& iconName) {
    dir.Write("old.ico", icon);
    dir.Write("res.rc", "LANGUAGE 7, 1\n" + iconName + " ICON \"old.ico\"\nNOTES RCDATA { \"kept\" }\n");
    dir.Write("main.s", ".globl start\nstart: ret\n.data\n.quad start\n");
    RunTool(dir, "x86_64-w64-mingw32-windres", {"--preprocessor=cat", "res.rc", "res.o"});
    RunTool(dir, "x86_64-w64-mingw32-as", {"main.s", "-o", "main.o"});
    RunTool(dir, "x86_64-w64-mingw32-ld", {"-e", "start", "main.o", "res.o", "-o", "player.exe"});
    return dir / "player.exe";
}
