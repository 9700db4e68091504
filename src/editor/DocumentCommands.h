#pragma once

class TEditorContext;

/// Adds the commands that create, open, save and close projects and design files, and keeps them enabled.
void AddDocumentCommands(TEditorContext& context);
