#pragma once

#include "toolkit/ui/MessageDlg.h"

#include <QStringList>

/// A message box with a scrolling list of details between its text and its buttons.
TModalResult MessageDlgWithList(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                const QStringList& lines);
