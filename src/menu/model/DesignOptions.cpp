#include "menu/model/DesignOptions.h"

#include "menu/model/StreamIni.h"

namespace {

using O = TDesignOptions;

constexpr std::pair<const char*, bool O::*> Switches[] = {
    {"ptWndShapeForm", &O::ptWndShapeForm},
    {"ptWndFullScreen", &O::ptWndFullScreen},
    {"ptWndFullScreenChange", &O::ptWndFullScreenChange},
    {"ptWndHideDesktop", &O::ptWndHideDesktop},
    {"ptWndDesktopCoverOnTop", &O::ptWndDesktopCoverOnTop},
    {"acCtrlsLock", &O::acCtrlsLock},
};

constexpr std::pair<const char*, int O::*> Numbers[] = {{"rgRaster", &O::rgRaster}, {"udRaster", &O::udRaster}};

constexpr std::pair<const char*, QString O::*> Texts[] = {
    {"ptWndBorder", &O::ptWndBorder},
    {"ptWndToolTipCtrl", &O::ptWndToolTipCtrl},
    {"Name", &O::Name},
    {"Autor", &O::Autor},
};

} // namespace

TDesignOptions TDesignOptions::Read(const TStreamIni& settings) {
    TDesignOptions options;
    for (const auto& [key, member] : Switches)
        options.*member = settings.ReadBool(key, options.*member);
    for (const auto& [key, member] : Numbers)
        options.*member = settings.ReadInteger(key, options.*member);
    for (const auto& [key, member] : Texts)
        options.*member = settings.ReadString(key, options.*member);
    return options;
}

void TDesignOptions::Write(TStreamIni& settings) const {
    for (const auto& [key, member] : Switches)
        settings.WriteBool(key, this->*member);
    for (const auto& [key, member] : Numbers)
        settings.WriteInteger(key, this->*member);
    for (const auto& [key, member] : Texts)
        settings.WriteString(key, this->*member);
}
