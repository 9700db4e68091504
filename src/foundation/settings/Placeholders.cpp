#include "foundation/settings/Placeholders.h"

#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

const TPlaceholder Table[] = {
    {sfDesktop, "%DESKTOP%", "Desktop"},
    {sfInternet, "%INTERNET%", "Internet"},
    {sfPrograms, "%PROGRAMS%", "Startmenü: Programme"},
    {sfControls, "%CONTROLS%", "Systemsteuerung"},
    {sfPrinters, "%PRINTERS%", "Drucker"},
    {sfPersonal, "%PERSONAL%", "Eigene Dateien"},
    {sfFavorites, "%FAVORITES%", "IE-Favoriten"},
    {sfStartup, "%STARTUP%", "Autostart"},
    {sfRecent, "%RECENT%", "Zuletzt benutzte Dokumente"},
    {sfSendTo, "%SENDTO%", "Senden an"},
    {sfBitBucket, "%BITBUCKET%", "Papierkorb"},
    {sfStartMenu, "%STARTMENU%", "Startmenü"},
    {sfMyDocuments, "%MYDOCUMENTS%", "Eigene Dokumente", "%PERSONAL%"},
    {sfMyMusic, "%MYMUSIC%", "Eigene Musik", "%PERSONAL%"},
    {sfMyVideo, "%MYVIDEO%", "Eigene Videos", "%PERSONAL%"},
    {sfDesktopDirectory, "%DESKTOPDIRECTORY%", "Desktopverzeichnis"},
    {sfDrives, "%DRIVES%", "Mein Computer"},
    {sfNetwork, "%NETWORK%", "Netzwerk"},
    {sfNetHood, "%NETHOOD%", "Netzwerkumgebung"},
    {sfFonts, "%FONTS%", "Schriften"},
    {sfTemplates, "%TEMPLATES%", "Vorlagen"},
    {sfCommonStartMenu, "%COMMON_STARTMENU%", "Alle Benutzer: Startmenü", "%STARTMENU%"},
    {sfCommonPrograms, "%COMMON_PROGRAMS%", "Alle Benutzer: Programme", "%PROGRAMS%"},
    {sfCommonStartup, "%COMMON_STARTUP%", "Alle Benutzer: Autostart", "%STARTUP%"},
    {sfCommonDesktopDirectory, "%COMMON_DESKTOPDIRECTORY%", "Alle Benutzer: Desktop", "%DESKTOPDIRECTORY%"},
    {sfAppData, "%APPDATA%", "Anwendungsdaten"},
    {sfPrintHood, "%PRINTHOOD%", "Druckumgebung"},
    {sfLocalAppData, "%LOCAL_APPDATA%", "Lokale Anwendungsdaten"},
    {sfAltStartup, "%ALTSTARTUP%", "Autostart (nicht übersetzt)", "%STARTUP%"},
    {sfCommonAltStartup, "%COMMON_ALTSTARTUP%", "Alle Benutzer: Autostart (nicht übersetzt)", "%ALTSTARTUP%"},
    {sfCommonFavorites, "%COMMON_FAVORITES%", "Alle Benutzer: IE-Favoriten", "%FAVORITES%"},
    {sfInternetCache, "%INTERNET_CACHE%", "Temporäre Internetdateien"},
    {sfCookies, "%COOKIES%", "IE-Cookies"},
    {sfHistory, "%HISTORY%", "IE-Verlauf"},
    {sfCommonAppData, "%COMMON_APPDATA%", "Alle Benutzer: Anwendungsdaten", "%APPDATA%"},
    {sfWindows, "%WINDOWS%", "Windows"},
    {sfSystem, "%SYSTEM%", "Windows-System"},
    {sfProgramFiles, "%PROGRAM_FILES%", "Programme"},
    {sfMyPictures, "%MYPICTURES%", "Eigene Bilder", "%PERSONAL%"},
    {sfProfile, "%PROFILE%", "Anwenderprofil (Benutzername)"},
    {sfSystemX86, "%SYSTEMX86%", "Windows-System x86"},
    {sfProgramFilesX86, "%PROGRAM_FILESX86%", "Programme x86"},
    {sfProgramFilesCommon, "%PROGRAM_FILES_COMMON%", "Gemeinsame Dateien", "%PROGRAM_FILES%"},
    {sfProgramFilesCommonX86, "%PROGRAM_FILES_COMMONX86%", "Gemeinsame Dateien x86", "%PROGRAM_FILESX86%"},
    {sfCommonTemplates, "%COMMON_TEMPLATES%", "Alle Benutzer: Vorlagen", "%TEMPLATES%"},
    {sfCommonDocuments, "%COMMON_DOCUMENTS%", "Alle Benutzer: Dokumente", "%PERSONAL%"},
    {sfCommonAdminTools, "%COMMON_ADMINTOOLS%", "Alle Benutzer: Startmenü: Verwaltung", "%ADMINTOOLS%"},
    {sfAdminTools, "%ADMINTOOLS%", "Startmenü: Verwaltung"},
    {sfConnections, "%CONNECTIONS%", "Netzwerk- und Wählverbindungen"},
    {sfCommonMusic, "%COMMON_MUSIC%", "Gemeinsame Musik ", "%MYMUSIC%"},
    {sfCommonPictures, "%COMMON_PICTURES%", "Gemeinsame Bilder", "%MYPICTURES%"},
    {sfCommonVideo, "%COMMON_VIDEO%", "Gemeinsame Videos", "%MYVIDEO%"},
    {sfResources, "%RESOURCES%", "Ressourcen"},
    {sfResourcesLocalized, "%RESOURCES_LOCALIZED%", "Ressourcen (übersetzt)", "%RESOURCES%"},
    {sfCommonOemLinks, "%COMMON_OEM_LINKS%", "Alle Benutzer: OEM-Anwendungen"},
    {sfCdBurnArea, "%CDBURN_AREA%", "Auf CD schreiben"},
    {sfComputersNearMe, "%COMPUTERSNEARME%", "Computer in meiner Nähe"},
};

} // namespace

std::span<const TPlaceholder> Placeholders() {
    return Table;
}

const TPlaceholder* FindPlaceholder(const QString& name) {
    const auto found = std::ranges::find_if(Table, [&](const TPlaceholder& row) { return SameText(row.Name, name); });
    return found == std::end(Table) ? nullptr : found;
}
