#include "publishing/drive/VirtualDrive.h"

#include "foundation/files/Locations.h"
#include "platform/Drives.h"
#include "project/ProgramOptions.h"
#include "project/ProjectFolder.h"

TVirtualDrive::TVirtualDrive(TProjectFolder& folder, const TProgramOptions& options)
    : FFolder(folder), FOptions(options) {
    connect(&folder, &TProjectFolder::OnRootChanged, this, &TVirtualDrive::FollowProjectFolder);
}

TVirtualDrive::~TVirtualDrive() {
    if (!FLetter.isNull())
        RemoveVirtualDrive(FLetter);
    FFolder.VirtualDriveRoot.clear();
}

bool TVirtualDrive::Define(QChar letter) {
    if (!DefineVirtualDrive(letter, FFolder.ProjectRoot()))
        return false;
    SetVirtDrive(letter);
    return true;
}

bool TVirtualDrive::Free(QChar letter) {
    RemoveVirtualDrive(letter);
    if (GetDriveLetters().contains(letter))
        return false;
    if (letter == FLetter)
        SetVirtDrive({});
    return true;
}

void TVirtualDrive::FollowProjectFolder() {
    QChar letter = FLetter;
    if (!letter.isNull())
        RemoveVirtualDrive(letter);
    else if (FOptions.cbVirtLwAutoCreate)
        letter = FirstFreeDriveLetter();
    if (letter.isNull() || FFolder.ProjectRoot().isEmpty() || !Define(letter))
        SetVirtDrive({});
}

void TVirtualDrive::SetVirtDrive(QChar letter) {
    if (letter == FLetter)
        return;
    FLetter = letter;
    FFolder.VirtualDriveRoot = letter.isNull() ? QString() : DriveRoot(letter);
    emit OnChanged(letter);
}

QChar FirstFreeDriveLetter() {
    const QChar letter = FindFreeDriveLetter(u'C');
    return letter.isLetter() ? letter : QChar();
}
