#include "platform/SystemFileDialog.h"

#include "platform/windows/ComFileDialog.h"

#include <QWidget>

bool HasSystemFileDialog() {
    static const bool has = [] {
        const TComScope com;
        return bool(CreateComObject<IFileDialog>(CLSID_FileOpenDialog));
    }();
    return has;
}

std::optional<TSystemFileAnswer> RunSystemFileDialog(const TSystemFileRequest& request, QWidget* parent) {
    const TComScope com;
    TComFileDialog dialog(request);
    return dialog.Ask(parent ? HWND(parent->window()->winId()) : nullptr);
}
