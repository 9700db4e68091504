#pragma once

class QWidget;
class TEditorContext;

/// What the editor shows while no project is open: the recent projects and the ways to a first one.
QWidget* CreateStartFrame(TEditorContext& context);

/// Copies the shipped examples and language files to the author's folders, where they are missing.
void ProvideShippedFiles(const TEditorContext& context);
