#pragma once

#include <QString>

class QMenu;
class QWidget;
class TJixMemo;
class TTranslator;

/// Takes a rich-text string or a plain text.
void SetMemoText(TJixMemo& memo, const QString& value);

/// False for an empty name, and for a file that is missing or cannot be read.
bool LoadMemoTextFile(TJixMemo& memo, const QString& menuDir, const QString& fileName);

/// The context menu that all formatted texts share: select all, and copy.
QMenu* CreateMemoPopup(const TTranslator& tl, QWidget& parent);
