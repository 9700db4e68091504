#pragma once

#include "menu/model/JixInfo.h"

class TContentNode;
class TOpenMenu;

/// The parameters of an action for one entry.
struct TActionParams {
    QString P1;
    QString P2;
    QString P3;
    QString P4;
};

/// Null for a formatted text, which runs no action, and for anything that is no menu object.
const TJixInfo* GetJixInfoOf(const QObject* object);

/// The raw field values of the entry, which may be null; where one is empty, the fixed parameter.
TActionParams ResolveActionParams(const TOpenMenu& menu, const TContentNode* entry, const TJixInfo& info);

/// The command needs no parameter to be usable.
bool IsAlwaysUsable(TJixCommand command);

bool IsActionEnabled(const TOpenMenu& menu, TJixCommand command, const TActionParams& params);

/// An address and the empty text stay as they are; anything else is a file below the menu folder.
QString ResolveURL(const TOpenMenu& menu, const QString& text);
