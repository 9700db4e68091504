#include "editor/EditRoutes.h"

#include "components/properties/PropBool.h"
#include "components/properties/PropList.h"
#include "designer/inspector/Inspector.h"
#include "designer/surface/DesignSurface.h"
#include "designer/surface/StretchHandle.h"
#include "entries/Entries.h"
#include "entries/EntryExchange.h"
#include "menu/model/ContentTreeView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

template <typename T, typename TMethod>
TEditHandler If(bool possible, T& object, TMethod method) {
    return possible ? TEditHandler([&object, method] { (object.*method)(); }) : nullptr;
}

bool ClipboardHasBitmap() {
    const QMimeData* content = QApplication::clipboard()->mimeData();
    return content && content->hasImage();
}

TEditHandler DesignHandler(TEditCommand command, TDesignSurface& surface) {
    TStretchHandle& handles = surface.Handles();
    switch (command) {
    case ecCut:
        return If(handles.Attached(), handles, &TStretchHandle::CutToClipboard);
    case ecCopy:
        return If(handles.Attached(), handles, &TStretchHandle::CopyToClipboard);
    case ecPaste:
        if (ClipboardHasBitmap())
            return If(true, surface, &TDesignSurface::PasteBitmap);
        return If(handles.ClipboardHasData(), handles, &TStretchHandle::PasteFromClipboard);
    case ecUndo:
        return If(handles.CanUndoDel(), handles, &TStretchHandle::UndoDelete);
    case ecSelectAll:
        return If(true, handles, &TStretchHandle::SelectAll);
    case ecRedo:
        break;
    }
    return {};
}

} // namespace

TEditRoute DesignRoute(TDesignSurface& surface) {
    return [&surface](TEditCommand command, QWidget* focus) {
        return surface.HasFocus(focus) ? DesignHandler(command, surface) : nullptr;
    };
}

TEditRoute ContentTreeRoute(TEntries& entries, TEntryExchange& exchange) {
    return [&tree = entries.TreeView(), &exchange](TEditCommand command, QWidget* focus) -> TEditHandler {
        if (focus != &tree)
            return {};
        if (command == ecCopy)
            return If(tree.selectionModel()->hasSelection(), exchange, &TEntryExchange::CopyToClipboard);
        if (command == ecPaste)
            return If(exchange.CanPaste(), exchange, &TEntryExchange::PasteFromClipboard);
        return If(command == ecSelectAll, tree, &TContentTreeView::selectAll);
    };
}

TEditRoute PropertyRowRoute(TInspector& inspector) {
    return [&inspector](TEditCommand command, QWidget* focus) -> TEditHandler {
        TPropMain* row = inspector.ActiveProp();
        if (!row || !row->isAncestorOf(focus) || !(qobject_cast<TPropList*>(row) || qobject_cast<TPropBool*>(row)))
            return {};
        if (command == ecCopy)
            return If(true, *row, &TPropMain::CopyToClipboard);
        return If(command == ecPaste, *row, &TPropMain::PasteFromClipboard);
    };
}
