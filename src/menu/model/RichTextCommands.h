#pragma once

#include <QString>

class QMenu;
class QWidget;

// What the menus of formatted texts do. A control counts as a rich-text view when it is one or wraps one.

/// Whether the menu was last opened on a rich-text view that has a selection.
bool RichViewPopupHasSelection(const QMenu& popup);

/// These do nothing for any other control.
void RichViewSelectAll(QWidget* control);
void RichViewCopy(QWidget* control);

/// True when the thesaurus can be used. Otherwise the user is told, and offered the download page if there is one.
bool CheckThesaurusFile(const QString& fileName, const QString& downloadUrl);
bool CheckThesaurusFile(const QString& fileName);
