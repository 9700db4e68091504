#pragma once

#include "support/TempDir.h"

#include <QImage>
#include <QProcess>

#include <memory>
#include <vector>

/// A window on the test desktop. One that was not found is false.
struct TDesktopWindow {
    QString Id;
    QString Title;

    explicit operator bool() const { return !Id.isEmpty(); }
    bool operator==(const TDesktopWindow& other) const { return Id == other.Id; }
};

/// A screen with a window manager, for tests that drive real programs. Any number of them can run side by side.
/// When it ends, so does everything that was started on it, however indirectly.
///
/// Whatever waits here fails the test when it waits in vain. Programs react later than a click or key is sent,
/// so check their reaction with Eventually.
class TTestDesktop {
public:
    explicit TTestDesktop(QSize screen = {1280, 1024});
    ~TTestDesktop();

    /// The program inherits the test's environment as it is now; its error output joins the test's.
    QProcess& Start(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});
    /// The exit code; -1 after a crash.
    static int WaitForExit(QProcess& program);

    /// The windows that the window manager knows, minimised ones included; popup menus are not among them.
    QList<TDesktopWindow> Windows() const;
    /// The newest window whose title contains `title`.
    TDesktopWindow Find(const QString& title) const;
    /// Also waits until it is on the screen.
    TDesktopWindow WaitForWindow(const QString& title) const;
    void WaitUntilGone(const TDesktopWindow& window) const;

    /// From the bottom to the top, as the window manager stacks them.
    QList<TDesktopWindow> Stacking() const;
    TDesktopWindow ActiveWindow() const;
    /// False for a minimised or hidden window.
    bool IsShown(const TDesktopWindow& window) const;
    /// Without the frame, in screen coordinates.
    QRect Geometry(const TDesktopWindow& window) const;
    /// With the frame that the window manager put around it; empty while it has none.
    QRect FrameGeometry(const TDesktopWindow& window) const;
    /// The text of an X property, such as "_NET_WM_STATE".
    QString Property(const TDesktopWindow& window, const QString& name) const;

    /// These two wait until it has happened.
    void Activate(const TDesktopWindow& window) const;
    void Minimize(const TDesktopWindow& window) const;
    /// Asks as the close box does, so the program may refuse.
    void Close(const TDesktopWindow& window) const;

    /// Positions count from the corner of the window's client area.
    void MoveMouse(const TDesktopWindow& window, QPoint position) const;
    void Click(const TDesktopWindow& window, QPoint position, Qt::MouseButton button = Qt::LeftButton) const;
    void DoubleClick(const TDesktopWindow& window, QPoint position) const;
    void MouseDown(Qt::MouseButton button = Qt::LeftButton) const;
    void MouseUp(Qt::MouseButton button = Qt::LeftButton) const;

    /// These go to the active window. Keys have their X names and are separated by blanks: "ctrl+a Delete Return".
    void Type(const QString& text) const;
    void Press(const QString& keys) const;

    /// What is on the screen, whole or where the window lies.
    QImage Screenshot() const;
    QImage Screenshot(const TDesktopWindow& window) const { return Screenshot().copy(Geometry(window)); }
    QColor PixelAt(const TDesktopWindow& window, QPoint position) const;

private:
    void StartScreen(QSize size);
    void StartWindowManager();
    QProcessEnvironment Environment() const;
    QStringList ProcessesOnDesktop() const;
    QString Ask(const QString& tool, const QStringList& arguments) const;

    TTempDir FFolder;
    QString FDisplay;
    QProcess FServer;
    std::vector<std::unique_ptr<QProcess>> FPrograms;
};
