#pragma once

#include "menu/model/ProjectOptions.h"

/// A project option that names a file, and where the author sets it.
struct TFileOption {
    /// "Allgemein | Tag-Ini"
    QString CaptionPath() const { return QString(Page) + " | " + Caption; }

    /// Also that of its control.
    const char* Name;
    QString TProjectOptions::*Member;
    const char* Page;
    const char* Caption;
    /// Null for every picture format.
    const char* Filter;
};

inline constexpr char IconFilter[] = "Icons (*.ico)|*.ico";
inline constexpr char TextFilter[] = "Textdateien (*.txt;*.rtf;*.rvf)|*.txt;*.rtf;*.rvf";

inline constexpr TFileOption FileOptions[] = {
    {"eIcon", &TProjectOptions::eIcon, "Allgemein", "Vantrelo Lumid Reader Icon", IconFilter},
    {"eMusik", &TProjectOptions::eMusik, "Allgemein", "Datei", "Audiodateien (*.wav;*.mp3)|*.mp3;*.wav"},
    {"eIntroMsgFile", &TProjectOptions::eIntroMsgFile, "Intro", "Textdatei", TextFilter},
    {"eIntroImgFile", &TProjectOptions::eIntroImgFile, "Intro", "Bilddatei", nullptr},
    {"eIntroAviFile", &TProjectOptions::eIntroAviFile, "Intro", "Videodatei", "Videos (*.avi;*.wmv)|*.avi;*.wmv"},
    {"eIntroExeFile", &TProjectOptions::eIntroExeFile, "Intro", "Programm oder Datei", "Alle Dateien|*"},
    {"eInstMsgFile", &TProjectOptions::eInstMsgFile, "Installation/Kopie/Zip", "Textdatei", TextFilter},
    {"eAutoRunIco", &TProjectOptions::eAutoRunIco, "Autostart", "CD-Icon", IconFilter},
    {"eAutoRunJixFile", &TProjectOptions::eAutoRunJixFile, "Autostart", "Lumid-Startdatei",
     "Vantrelo Lumid Dateien (*.jix)|*.jix"},
    {"eTagIni", &TProjectOptions::eTagIni, "Allgemein", "Tag-Ini", "Ini-Dateien (*.ini)|*.ini"},
};
