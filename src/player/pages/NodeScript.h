#pragma once

class TOpenMenu;
class TStringTable;

/// Shows, hides, enables, disables and activates pages as the script of an entry says. Each row holds a command, the
/// name of a page control, page numbers from 1, and an option; a row that names no page control is skipped.
void RunNodeScript(const TOpenMenu& menu, const TStringTable& script);
