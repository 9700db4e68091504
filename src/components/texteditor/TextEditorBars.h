#pragma once

class QMainWindow;
class QMenu;
class TActionList;
class TFontCommands;

// Where the commands of the text editor appear.

void CreateEditorMenus(QMainWindow& window, const TActionList& actions);
void CreateEditorToolBars(QMainWindow& window, const TActionList& actions, TFontCommands& fonts);
void FillEditorPopup(QMenu& menu, const TActionList& actions);
