#pragma once

#include "designer/inspector/PropertyTable.h"
#include "menu/objects/JixObject.h"

// The tables of all sheets. Each is put together when it is first asked for.

inline constexpr TJixKind AllKinds[] = {jkLabel,     jkPanel, jkButton,      jkImage,      jkMemo,
                                        jkScrollBox, jkTree,  jkPageControl, jkWebBrowser, jkComboBox};

const TSheetTable& TextSheet();
const TSheetTable& PanelSheet();
const TSheetTable& ButtonSheet();
const TSheetTable& PictureSheet();
const TSheetTable& MemoSheet();
const TSheetTable& ListSheet();
const TSheetTable& TreeSheet();
const TSheetTable& PagesSheet();
const TSheetTable& WebSheet();
const TSheetTable& InputSheet();
const TSheetTable& SheetOfKind(TJixKind kind);

/// For no selection, and for objects of different kinds.
const TSheetTable& WindowSheet();
const TSheetTable& MixedSheet();

/// "Inhalt | Daten | Textdatei" for "ptMemTextFile"; empty for an unknown name.
QString CaptionPathOfRow(const QString& rowName);
