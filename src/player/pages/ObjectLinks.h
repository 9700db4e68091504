#pragma once

class TControl;
class TOpenMenu;

/// Ties every object with a web, video or search command to the browser, panel or tree that it names. The panels get
/// their video players here.
void LinkObjects(TOpenMenu& menu);

/// The reverse, for an object that is about to go.
void UnlinkObject(const TOpenMenu& menu, const TControl& object);

/// Gives every browser its labels and its first page.
void StartWebBrowsers(const TOpenMenu& menu);
