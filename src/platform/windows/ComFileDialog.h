#pragma once

#include "platform/SystemFileDialog.h"
#include "platform/windows/Com.h"

#include <shobjidl.h>

/// The system's file dialog, set up from a request when it is made. The list of choices is the combo box
/// `ChoiceList` in the group `ChoiceGroup`; its items are numbered from 0.
class TComFileDialog {
public:
    enum TControlId : DWORD { ChoiceGroup = 1, ChoiceList = 2 };

    explicit TComFileDialog(const TSystemFileRequest& request);

    /// Null where the system lacks the dialog.
    IFileDialog* Dialog() const { return FDialog.Get(); }

    /// Nothing when the user cancelled or the dialog could not show.
    std::optional<TSystemFileAnswer> Ask(HWND owner);

private:
    void SetUp(const TSystemFileRequest& request);
    void AddChoices(const TSystemFileRequest& request);
    QStringList ChosenFiles() const;

    ComPtr<IFileDialog> FDialog;
    ComPtr<IFileDialogCustomize> FCustomize;
};
