#include "designer/surface/StretchHandle.h"

#include "foundation/system/Clipboard.h"

#include <QScopeGuard>

#include <algorithm>

// Undo, clipboard and duplicate all carry the selection as a component stream.

namespace {

/// How far a copy lies to the right of and below its original.
constexpr int CopyOffset = 8;

void CollectNames(const TControl& control, QStringList& names) {
    if (!control.Name().isEmpty())
        names.append(control.Name());
    if (const auto* parent = qobject_cast<const TWinControl*>(&control)) {
        for (const TControl* child : parent->Controls())
            CollectNames(*child, names);
    }
}

void MoveWithin(TControl& control, const TWinControl& parent, int offset) {
    control.SetBounds(std::min(control.Left() + offset, parent.Width() - control.Width()),
                      std::min(control.Top() + offset, parent.Height() - control.Height()), control.Width(),
                      control.Height());
}

} // namespace

QByteArray TStretchHandle::SelectionAsStream() const {
    return WriteComponentsToStream(FChildsOwner, FChildList);
}

void TStretchHandle::DeleteChilds() {
    if (!Attached())
        return;
    QStringList names;
    ChangeSelection([&] {
        FUndoDeleteParent = SelectedCtrl()->Parent();
        FStreamUndoDel = SelectionAsStream();
        const QList<TControl*> doomed = FChildList;
        ClearSelection();
        for (const TControl* control : doomed)
            CollectNames(*control, names);
        qDeleteAll(doomed);
    });
    emit OnAfterDelete(names);
}

void TStretchHandle::UndoDelete() {
    if (TWinControl* parent = std::exchange(FUndoDeleteParent, nullptr))
        InsertFromStream(std::exchange(FStreamUndoDel, {}), *parent, std::nullopt);
}

bool TStretchHandle::ClipboardHasData() const {
    return !ClipboardFormat.isEmpty() && ClipboardHasFormat(ClipboardFormat);
}

void TStretchHandle::CopyToClipboard() {
    if (!Attached())
        return;
    FInsertOffset = CopyOffset;
    StreamSaveToClipboard(ClipboardFormat, SelectionAsStream());
}

void TStretchHandle::CutToClipboard() {
    if (!Attached())
        return;
    CopyToClipboard();
    DeleteChilds();
    FInsertOffset = 0;
}

void TStretchHandle::PasteFromClipboard() {
    if (!FChildsParent || !ClipboardHasData())
        return;
    QByteArray stream;
    StreamLoadFromClipboard(ClipboardFormat, stream);
    TWinControl* selected = ContainerIn(SelectedCtrl());
    InsertFromStream(stream, selected ? *selected : *FChildsParent, FInsertOffset);
}

void TStretchHandle::DuplicateChilds() {
    if (!Attached())
        return;
    FInsertOffset = CopyOffset;
    InsertFromStream(SelectionAsStream(), *SelectedCtrl()->Parent(), CopyOffset);
}

/// Without an offset the controls keep their exact bounds, also where they stick out of the parent.
void TStretchHandle::InsertFromStream(const QByteArray& stream, TWinControl& parent, std::optional<int> offset) {
    TReadHooks hooks = ReadHooks;
    hooks.OnComponentRead = [&](TControl& control) {
        SetupReadControl(control);
        if (offset)
            MoveWithin(control, parent, *offset);
        AttachControl(&control);
    };
    const auto report = qScopeGuard([this] { emit OnAfterInsert(); });
    ChangeSelection([&] {
        ClearSelection();
        ReadComponentsFromStream(stream, FChildsOwner, &parent, hooks);
    });
}

void TStretchHandle::SetupReadControl(TControl& control) {
    emit OnReadComponentSetup(control);
    if (const auto* parent = qobject_cast<TWinControl*>(&control)) {
        for (TControl* child : parent->Controls())
            SetupReadControl(*child);
    }
}
