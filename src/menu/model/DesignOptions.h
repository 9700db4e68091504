#pragma once

#include <QString>

class TStreamIni;

// The names of the three objects that every design has besides its menu objects.
inline constexpr char WindowFillName[] = "fillEdWindow";
inline constexpr char MainPanelName[] = "pEdMain";
inline constexpr char MainFillName[] = "fillEdMain";

/// What ptWndToolTipCtrl holds when no object shows the long tool tips.
inline constexpr char NoToolTipCtrl[] = "(leer)";

/// The design settings. Each member has the name of its key.
struct TDesignOptions {
    static TDesignOptions Read(const TStreamIni& settings);
    void Write(TStreamIni& settings) const;

    bool operator==(const TDesignOptions&) const = default;

    // The menu window
    bool ptWndShapeForm = false;
    bool ptWndFullScreen = false;
    bool ptWndFullScreenChange = false;
    bool ptWndHideDesktop = false;
    bool ptWndDesktopCoverOnTop = true;
    QString ptWndBorder = "bsSingle";
    /// The name of a formatted text, without its prefix.
    QString ptWndToolTipCtrl = NoToolTipCtrl;

    // For the designer only
    bool acCtrlsLock = false;
    /// The grid: 0 none, 1 the standard one, 2 of udRaster pixels.
    int rgRaster = 1;
    int udRaster = 10;
    QString Name;
    QString Autor;
};
