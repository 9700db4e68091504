#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
struct TSystemFileAnswer;
struct TSystemFileRequest;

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
    /// A dialog that has places or a list of choices to add, and the system a dialog that takes them: the request
    /// holds the settings, the dialog adds to it and returns true. The others show as Qt's dialog shows them.
    virtual bool PrepareSystemDialog(TSystemFileRequest& request);
    /// After the system's dialog; nothing when it was cancelled.
    virtual void SystemDialogClosed(const std::optional<TSystemFileAnswer>& answer);

private:
    bool Ask();
    bool AskSystem(const TSystemFileRequest& request);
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
/// The same for the system's own dialog, whose file types keep the texts and masks as they stand.
TSystemFileRequest SystemFileRequestOf(const TOpenDialog& settings);

/// Lets a test choose in place of the user: the handler sets FileName and returns true, or cancels with false.
/// An empty handler brings the dialogs back. Returns the one before.
using TFileDialogHandler = std::function<bool(TOpenDialog&)>;
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler);
bool HasFileDialogHandler();
