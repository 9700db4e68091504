#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QFileDialog;

/// Asks for a file to open and keeps its settings from one question to the next. Its parent is the window that it
/// belongs to; the names of the two identify it in the settings file.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* owner = nullptr, const QString& name = {});

    /// True when the user chose a file, which is then in FileName.
    bool Execute();

    QString FileName;
    /// Where the dialog starts when FileName names no folder.
    QString InitialDir;
    /// Descriptions and masks in turn: "Texte (*.txt)|*.txt;*.text|Alle|*.*".
    QString Filter;
    /// Counts from 1.
    int FilterIndex = 1;
    /// Without its point. When it is set, a name typed without an extension gets that of the chosen filter, or this.
    QString DefaultExt;
    QString Title;
    bool MultiSelect = false;
    /// Everything that was chosen.
    QStringList Files;

protected:
    /// Sets the dialog's mode and options, and may add to it.
    virtual void Prepare(QFileDialog& dialog);

private:
    bool Ask();
};

/// Asks for the name to save under, and whether an existing file may be replaced.
class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    using TOpenDialog::TOpenDialog;

    /// Off for a caller that asks about an existing file itself.
    bool OverwritePrompt = true;

protected:
    void Prepare(QFileDialog& dialog) override;
};

/// Asks for a folder, starting at the one in FileName.
class TFolderDialog : public TOpenDialog {
    Q_OBJECT
public:
    using TOpenDialog::TOpenDialog;

protected:
    void Prepare(QFileDialog& dialog) override;
};

/// Hands title, file types, start folder and file name to the dialog that shows.
void CopyOpenDialogToFileDialog(const TOpenDialog& settings, QFileDialog& dialog);

/// Lets a test choose in place of the user: the handler sets FileName and returns true, or cancels with false.
/// An empty handler brings the dialogs back. Returns the one before.
using TFileDialogHandler = std::function<bool(TOpenDialog&)>;
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler);
bool HasFileDialogHandler();
