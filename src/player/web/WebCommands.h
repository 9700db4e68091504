#pragma once

#include "menu/model/JixInfo.h"

class TOpenMenu;
struct TActionParams;

/// Runs a web command on the browser that the first parameter names. Without such a browser nothing happens.
void RunWebCommand(const TOpenMenu& menu, TJixCommand command, const TActionParams& params);
