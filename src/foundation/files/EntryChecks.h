#pragma once

#include "platform/Paths.h"

class QLineEdit;
class QWidget;

// Checks of folders, file names and passwords that the user has typed. `caption` names the field in the messages.

/// Whether an entry is in order, and the sentence that says why not.
struct TCheckResult {
    bool Valid = true;
    QString ErrorMsg;

    explicit operator bool() const { return Valid; }
};

/// The messages of the folder checks. Their arguments are the caption, the folder, a position and a character,
/// as far as each needs them; AskCreateDir gets the folder alone.
struct TFolderTexts {
    QString NoPath = "Bitte geben Sie unter \"%s\" einen Ordner an!";
    QString NoDrive = "Der unter \"%s\" angegebene Ordner \"%s\" enthält kein gültiges Laufwerk oder keinen gültigen "
                      "UNC-Servernamen. Bitte ergänzen Sie eine dieser Angaben.";
    QString IllegalCharInPath =
        "Der unter \"%s\" angegebene Ordner \"%s\" enthält an Position %d das ungültige Zeichen \"%s\".";
    QString AskCreateDir = "Der Ordner \"%s\" ist nicht vorhanden. Soll er erstellt werden?";
    QString DirNotCreated = "Der unter \"%s\" angegebene Ordner \"%s\" konnte nicht angelegt werden.";
    QString OtherCreateDirError = "Der unter \"%s\" angegebene Ordner \"%s\" konnte aus unbekanntem Grund nicht "
                                  "erstellt werden. Er könnte ungültig oder schreibgeschützt sein.";
};

/// The folder must be absolute and lie on a drive or server that exists, but need not exist itself.
TCheckResult CheckFolderText(const QString& folder, const QString& caption, const QString& extraChars = {},
                             const TFolderTexts& texts = {}, TPathStyle style = HostPathStyle());

/// For a name without a folder. `badPos` counts from 1 and is 0 for a valid or an empty name.
bool IsValidFileNameChars(const QString& name, int* badPos = nullptr, const QString& extraChars = {});
TCheckResult CheckFileNameText(const QString& fileName, const QString& caption, const QString& extraChars = {});

/// Checks the folder of a full path, and that a name follows it.
TCheckResult CheckFilePathText(const QString& fileName, const QString& caption, const QString& extraChars = {},
                               TPathStyle style = HostPathStyle());

/// These show what is wrong and create a missing folder, after a question when `askCreate` is set. `declineMsg` is
/// shown when the answer is no.
bool CheckCreateDir(const QString& folder, const QString& caption, const QString& declineMsg, bool askCreate,
                    const TFolderTexts& texts);
bool CheckFolderName(const QString& folder, const QString& caption, const QString& declineMsg, bool askCreate);
bool CheckFileFolderAndName(const QString& fileName, const QString& caption, const QString& declineMsg, bool askCreate);

bool IsLatin1Text(QStringView text);
TCheckResult CheckPasswordChars(const QString& password);

/// Takes over a valid new password that was typed twice, and says so. The hint shows while there is no password.
void ChangePasswordFromEdits(QLineEdit& passwordEdit, const QLineEdit& newEdit, const QLineEdit& repeatEdit,
                             QWidget& hintPanel);

/// Colours an input field red while it is being checked and is not valid.
void MarkInvalidControl(QWidget& control, bool valid, bool check = true);
