#pragma once

#include <windows.h>

class QWidget;

// Where the keys typed into a page go. Windows sends them to the page's own window, which Qt never sees.

/// The keys that the page's control must see before Windows makes characters of them: Tab, Enter, those with Ctrl,
/// and the arrow and deleting keys of the extended key block.
bool OffersKeyToBrowser(const MSG& message, bool controlHeld);

/// The other keys are the menu's first, as if its window had the focus: its shortcuts, then the window's own key
/// events. True when the menu used the key, which the page must not see then. Characters are left to the page.
bool OfferKeyToWindow(QWidget& window, const MSG& message);
