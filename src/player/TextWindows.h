#pragma once

#include "menu/viewers/ViewTxtDlg.h"

class TOpenMenu;

/// A text window in the project's size and colours, which shows a rich-text string or a plain text.
TViewTxtDlg MakeTextWindow(const TOpenMenu& menu, const QString& text);

/// The text that the project shows before it starts or copies something.
TViewTxtDlg MakeInstallMessage(const TOpenMenu& menu);

/// Without its text file, which the intro checks and adds.
TViewTxtDlg MakeIntroMessage(const TOpenMenu& menu);
