#pragma once

#include "publishing/containers/Containers.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTreeWidget;

/// The first step of the container wizard: the list of the files to encrypt or of the containers to decrypt.
class TCryptFileList : public QWidget {
public:
    enum TKind { SourceFiles, Containers };

    explicit TCryptFileList(TKind kind);

    QList<TSourceFile> Files() const;
    QStringList Paths() const;

    /// Tells the user how to fill a list that is empty.
    bool CheckNotEmpty() const;

    /// Shown for source files only.
    QCheckBox& SubDirs() const { return *FSubDirs; }

private:
    void AddChosenFiles();
    void AddChosenFolder();
    void Add(const QStringList& paths, const QString& baseDir);
    void RemoveSelected();
    void ShowCount();

    TKind FKind;
    QTreeWidget* FList;
    QLabel* FCount;
    QCheckBox* FSubDirs;
};
