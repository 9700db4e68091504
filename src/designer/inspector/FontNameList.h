#pragma once

class TPropList;

/// Offers the installed fonts, each with the icon of its type and the versions of Windows that come with it.
void SetUpFontNameList(TPropList& list);
