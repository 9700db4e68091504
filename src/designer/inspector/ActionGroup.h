#pragma once

#include "designer/commands/CommandTable.h"
#include "designer/inspector/PropertyTable.h"

/// The group "Aktion": the command, out of this pick list, its four parameters and their fields.
TRows ActionGroup(const QString& prefix, const QStringList& commands = CommandPickList());
