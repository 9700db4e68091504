#include "foundation/files/EntryChecks.h"

#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QLineEdit>

#include <algorithm>

namespace {

/// The index of the first character that no path may hold or that is among `alsoInvalid`, or -1.
qsizetype FindInvalidChar(const QString& text, const QString& alsoInvalid) {
    const QString invalid = "*?\"<>|" + alsoInvalid;
    const auto found = std::ranges::find_if(text, [&](QChar c) { return c < u' ' || invalid.contains(c); });
    return found == text.end() ? -1 : found - text.begin();
}

/// The index of a colon outside the drive, else of the second of two separators in a row, or -1.
qsizetype FindMisplacedChar(const QString& folder, const QString& drive) {
    const QString stored = ToStoredPath(folder);
    const qsizetype colon = stored.indexOf(u':', drive.size() == 2 ? 2 : 0);
    if (colon >= 0)
        return colon;
    const qsizetype pair = stored.indexOf(u"\\\\", drive.startsWith(u'\\') ? 2 : 0);
    return pair < 0 ? -1 : pair + 1;
}

TCheckResult NoFileName(const QString& caption) {
    return {false, Format("Bitte geben Sie unter \"%s\" einen Dateinamen an.", caption)};
}

bool Report(const TCheckResult& result) {
    if (!result)
        ShowError(result.ErrorMsg);
    return result.Valid;
}

} // namespace

TCheckResult CheckFolderText(const QString& folder, const QString& caption, const QString& extraChars,
                             const TFolderTexts& texts, TPathStyle style) {
    if (folder.isEmpty())
        return {false, Format(texts.NoPath, caption)};

    qsizetype bad = FindInvalidChar(folder, style == pathWindows ? u'/' + extraChars : extraChars);
    if (bad < 0) {
        const QString drive = ExtractFileDrive(folder, style);
        if (drive.isEmpty() || !DirectoryExists(drive))
            return {false, Format(texts.NoDrive, caption, folder)};
        bad = FindMisplacedChar(folder, drive);
    }
    if (bad >= 0)
        return {false, Format(texts.IllegalCharInPath, caption, folder, bad + 1, folder[bad])};
    return {};
}

bool IsValidFileNameChars(const QString& name, int* badPos, const QString& extraChars) {
    const qsizetype bad = FindInvalidChar(name, "/\\:" + extraChars);
    if (badPos)
        *badPos = static_cast<int>(bad + 1);
    return !name.isEmpty() && bad < 0;
}

TCheckResult CheckFileNameText(const QString& fileName, const QString& caption, const QString& extraChars) {
    int badPos = 0;
    if (IsValidFileNameChars(fileName, &badPos, extraChars))
        return {};
    if (badPos == 0)
        return NoFileName(caption);
    return {false, Format("Der unter \"%s\" angegebene Dateiname \"%s\" enthält an Position %d das ungültige Zeichen "
                          "\"%s\".",
                          caption, fileName, badPos, fileName[badPos - 1])};
}

TCheckResult CheckFilePathText(const QString& fileName, const QString& caption, const QString& extraChars,
                               TPathStyle style) {
    if (ExtractFileName(fileName).isEmpty())
        return NoFileName(caption);
    return CheckFolderText(ExtractFilePath(fileName), caption, extraChars, {}, style);
}

bool CheckCreateDir(const QString& folder, const QString& caption, const QString& declineMsg, bool askCreate,
                    const TFolderTexts& texts) {
    if (!Report(CheckFolderText(folder, caption, {}, texts)))
        return false;
    if (DirectoryExists(folder))
        return true;
    if (askCreate && !Confirm(Format(texts.AskCreateDir, folder))) {
        if (!declineMsg.isEmpty())
            ShowError(declineMsg);
        return false;
    }
    if (!ForceDirectories(folder))
        return Report({false, Format(texts.OtherCreateDirError, caption, folder)});
    return Report({DirectoryExists(folder), Format(texts.DirNotCreated, caption, folder)});
}

bool CheckFolderName(const QString& folder, const QString& caption, const QString& declineMsg, bool askCreate) {
    return CheckCreateDir(folder, caption, declineMsg, askCreate, {});
}

bool CheckFileFolderAndName(const QString& fileName, const QString& caption, const QString& declineMsg,
                            bool askCreate) {
    return CheckFolderName(ExtractFilePath(fileName), caption, declineMsg, askCreate) &&
           Report(CheckFileNameText(ExtractFileName(fileName), caption));
}

bool IsLatin1Text(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.row() == 0; });
}

TCheckResult CheckPasswordChars(const QString& password) {
    if (IsLatin1Text(password))
        return {};
    return {false, "Das Passwort wurde nicht geändert. Im Passwort dürfen nur ANSI-Zeichen im Bereich von 0 bis 255 "
                   "verwendet werden. Geben Sie ein anderes Passwort ein."};
}

void ChangePasswordFromEdits(QLineEdit& passwordEdit, const QLineEdit& newEdit, const QLineEdit& repeatEdit,
                             QWidget& hintPanel) {
    if (!Report(CheckPasswordChars(newEdit.text())))
        return;
    if (newEdit.text() != repeatEdit.text()) {
        ShowWarning("Die angegebenen Passwörter sind nicht identisch.\r\nWiederholen Sie die Eingabe.");
        return;
    }
    passwordEdit.setText(newEdit.text());
    hintPanel.setVisible(newEdit.text().isEmpty());
    ShowInfo("Das Passwort wurde erfolgreich geändert.");
}

void MarkInvalidControl(QWidget& control, bool valid, bool check) {
    QPalette palette;
    if (check && !valid) {
        // A combo box without an edit field is painted as a button.
        for (const auto role : {QPalette::Base, QPalette::Button})
            palette.setColor(role, QColor(255, 102, 102));
        for (const auto role : {QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, Qt::white);
    }
    control.setPalette(palette);
}
