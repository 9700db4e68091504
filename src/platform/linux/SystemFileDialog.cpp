#include "platform/SystemFileDialog.h"

// The desktops' own dialogs take neither places nor further controls from a program, so Qt's dialog shows, and the
// program adds those to it.

bool HasSystemFileDialog() {
    return false;
}

std::optional<TSystemFileAnswer> RunSystemFileDialog(const TSystemFileRequest&, QWidget*) {
    return std::nullopt;
}
