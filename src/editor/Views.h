#pragma once

class QWidget;
class TDesignSurface;
class TEditorContext;
class TEntries;
class TInspector;

// The layouts of the editor's two views. Each takes over the widgets of its collaborators.

/// File chooser, content tree and picture preview, beside the inputs of the entry.
QWidget* CreateEntriesView(TEditorContext& context, TEntries& entries);

/// Object list and inspector, beside the design and its property help.
QWidget* CreateDesignerView(TDesignSurface& surface, TInspector& inspector);
