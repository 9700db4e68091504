#pragma once

class QWidget;
class TEditorContext;

/// Adds the commands that belong to no view: the tools, help, the about box and the way out.
void AddProgramCommands(TEditorContext& context, QWidget& window);
