#pragma once

#include "toolkit/ui/MessageDlg.h"

/// What the user has answered for all questions of a series.
enum TAllAnswer { aaNone, aaYesToAll, aaNoToAll };

/// Asks a yes/no question that can also be answered for the whole series, unless it has been.
bool ConfirmWithAll(const QString& text, TMsgDlgType type, TAllAnswer& allAnswer);
