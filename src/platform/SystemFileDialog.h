#pragma once

#include <QStringList>

#include <optional>

class QWidget;

// The system's own file dialog, where it has one that takes further places and a list of choices. Nothing here throws.

/// One entry of the list of file types: the text that the user reads, and its masks, "*.txt;*.text".
struct TFileTypeSpec {
    QString Name;
    QString Masks;

    bool operator==(const TFileTypeSpec&) const = default;
};

struct TSystemFileRequest {
    bool Save = false;
    /// Empty leaves the system's own title.
    QString Title;
    /// Where the dialog starts; empty leaves that to the system.
    QString Folder;
    /// The name in the name field, without a folder.
    QString FileName;
    /// Without its point. The system replaces it by the extension of the chosen type where that has one.
    QString DefaultExt;
    QList<TFileTypeSpec> Types;
    /// Counts from 1.
    int TypeIndex = 1;
    bool MultiSelect = false;
    bool OverwritePrompt = true;
    /// Folders that join the system's places, in this order.
    QStringList Places;
    /// A list of choices in a group of its own under this caption; there is none without a caption.
    QString ChoiceCaption;
    QStringList Choices;
    /// Counts from 0.
    int Choice = 0;
};

struct TSystemFileAnswer {
    QStringList Files;
    int TypeIndex = 1;
    int Choice = 0;
};

/// False where Qt's own dialog stands in.
bool HasSystemFileDialog();

/// Nothing when the user cancelled. The dialog stays in front of `parent`'s window.
std::optional<TSystemFileAnswer> RunSystemFileDialog(const TSystemFileRequest& request, QWidget* parent);
