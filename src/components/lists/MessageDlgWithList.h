#pragma once

#include "toolkit/ui/MessageDlg.h"

#include <QStringList>

/// A message box with a scrolling list of details between its text and its buttons. F1 opens the program's help page
/// of `helpCtx` when that is not 0.
TModalResult MessageDlgWithList(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                const QStringList& lines, int helpCtx = 0);
