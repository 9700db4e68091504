#pragma once

class QMenuBar;
class QToolBar;
class TEditorContext;

/// The aids of whoever writes the help pages. The panel is hidden, and nothing in the program shows it.
QToolBar* CreateDeveloperPanel(TEditorContext& context, const QMenuBar& mainMenu);
