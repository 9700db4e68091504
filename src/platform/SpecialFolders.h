#pragma once

#include <QString>

/// The folders that the system keeps for a purpose. The numbers are those by which Windows knows them.
enum TSpecialFolder {
    sfDesktop,
    sfInternet,
    sfPrograms,
    sfControls,
    sfPrinters,
    sfPersonal,
    sfFavorites,
    sfStartup,
    sfRecent,
    sfSendTo,
    sfBitBucket,
    sfStartMenu,
    sfMyDocuments,
    sfMyMusic,
    sfMyVideo,
    sfDesktopDirectory = 16,
    sfDrives,
    sfNetwork,
    sfNetHood,
    sfFonts,
    sfTemplates,
    sfCommonStartMenu,
    sfCommonPrograms,
    sfCommonStartup,
    sfCommonDesktopDirectory,
    sfAppData,
    sfPrintHood,
    sfLocalAppData,
    sfAltStartup,
    sfCommonAltStartup,
    sfCommonFavorites,
    sfInternetCache,
    sfCookies,
    sfHistory,
    sfCommonAppData,
    sfWindows,
    sfSystem,
    sfProgramFiles,
    sfMyPictures,
    sfProfile,
    sfSystemX86,
    sfProgramFilesX86,
    sfProgramFilesCommon,
    sfProgramFilesCommonX86,
    sfCommonTemplates,
    sfCommonDocuments,
    sfCommonAdminTools,
    sfAdminTools,
    sfConnections,
    sfCommonMusic = 53,
    sfCommonPictures,
    sfCommonVideo,
    sfResources,
    sfResourcesLocalized,
    sfCommonOemLinks,
    sfCdBurnArea,
    sfComputersNearMe = 61,
};

/// Without a trailing separator; the folder need not exist yet. Empty when the system has no such folder, as Linux
/// has none that all users share.
QString SpecialFolderPath(TSpecialFolder folder);

/// True when the folder exists afterwards.
bool CreateSpecialFolder(TSpecialFolder folder);

/// What the desktop calls a place that has no path, such as the recycle bin; empty when it has no such place.
QString VirtualFolderName(TSpecialFolder folder);

/// An existing folder for temporary files that no other user can enter, without a trailing separator.
QString TempFolder();
