#pragma once

#include "foundation/settings/QivIni.h"

#include <QSize>

class QWidget;

/// A dialog would otherwise centre itself on its parent.
void CenterOnScreen(QWidget& window);

/// Where the window of a viewer opens, and how large.
struct TViewerPlacement {
    /// A side of 0 or less is the default one.
    QSize Size;
    QSize DefaultSize;
    /// The settings file that keeps the size from one showing to the next; empty for none.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    bool StorePosition = false;
};

void PlaceViewer(QWidget& window, const TViewerPlacement& placement);
