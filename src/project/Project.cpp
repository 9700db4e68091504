#include "project/Project.h"

#include <QRandomGenerator>

#include <limits>

TProject::TProject(QObject* parent) : QObject(parent) {}

void TProject::SetFileName(const QString& fileName) {
    FFileName = fileName;
    Folder.SetProjectRoot(fileName);
}

void TProject::SetOptions(const TProjectOptions& options) {
    FOptions = options;
    FOptions.Write(ProjectSettings);
    emit OnOptionsChanged();
}

void TProject::SetPassword(TPasswordKind kind, const QString& password) {
    WritePassword(ProjectSettings, kind, password);
}

void TProject::SetFields(const TJixFieldList& fields) {
    Fields = fields;
    emit OnFieldsChanged();
}

void TProject::SetTreeIcons(const TImageList& icons) {
    TreeIcons = icons;
    Tree.SetImages(icons);
    emit OnTreeIconsChanged();
}

void TProject::SetNotSaved() {
    if (!AllowSetNotSaved())
        return;
    MustCheckProject = true;
    emit OnNotSaved();
}

void TProject::SetNotSavedDes() {
    SetNotSaved();
    if (AllowSetNotSaved())
        emit OnNotSavedDes();
}

void TProject::EndLoad(const TProjectOptions& options) {
    const TDontSetNotSaved quiet(*this);
    FOptions = options;
    Tree.SetImages(TreeIcons);
    FRestoreNumber = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
    emit OnLoaded();
}

void TProject::Close() {
    const TDontSetNotSaved quiet(*this);
    emit OnClosing();
    FRestoreNumber = 0;
    Tree.Clear();
    Design.Clear();
    ProjectID.clear();
    Fields.Clear();
    ProjectSettings.Clear();
    DesignSettings.Clear();
    LngFiles.Clear();
    Menus = {};
    TreeIcons.Clear();
    FOptions = {};
    DefaultImages = {};
    OpenPassword.clear();
    MustCheckProject = false;
    SetFileName({});
    emit OnClosed();
}
