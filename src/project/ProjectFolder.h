#pragma once

#include <QObject>

#include <optional>

class QWidget;

/// The folder of the project file. Only what lies in it travels with the menu, so a project stores its files
/// relative to it.
class TProjectFolder : public QObject {
    Q_OBJECT

public:
    /// With a trailing separator; empty while no project is open.
    const QString& ProjectRoot() const { return FRoot; }
    void SetProjectRoot(const QString& projectFileName);
    QString GetProjektRootData() const;

    /// The root of the virtual drive that leads to this folder, if there is one; paths on it count as inside.
    QString VirtualDriveRoot;

    bool Contains(const QString& path) const { return PathInside(path).has_value(); }

    /// The stored form of a chosen path. One from outside the folder loses its drive.
    QString GetRelativPath(const QString& path) const;

    /// Offers to copy a chosen file from elsewhere into the data folder, and then changes `fileName` to the copy.
    /// True when the file lies in the project folder afterwards.
    bool CopyFileToProjectRoot(QWidget* owner, QString& fileName) const;

signals:
    void OnRootChanged();

private:
    std::optional<QString> PathInside(const QString& path) const;

    QString FRoot;
};
