#include "project/Defaults.h"

#include "toolkit/ui/Icons.h"

#include <algorithm>

namespace {

struct TDefaultField {
    const char* Name;
    const char* Caption;
    TJixFieldType Type;
    const char* Help;
    /// Separated by "|".
    const char* Values = nullptr;
    bool System = false;
};

constexpr TDefaultField IconField = {"Icon", "Icon", cftTreeIcon, "Icon des aktuellen Eintrags.", nullptr, true};

constexpr TDefaultField DefaultFields[] = {
    {TitleFieldName, "Titel", cftText, "Titel des aktuellen Eintrags.", nullptr, true},
    IconField,
    {"BeschrKurz", "Kurzbeschreibung", cftText, "Kurze Beschreibung des Programms."},
    {"PfadDatei", "Pfad und Datei", cftFile, "Pfad und Dateiname des Installationsprogramms oder der ZIP-Datei."},
    {"NachUnzip", "Ausführen nach Entpacken", cftText,
     "Pfad und Datei in der ZIP-Datei, die nach dem Entpacken ausgeführt werden soll."},
    {"KopierDateiVerz", "Datei oder Ordner für Kopierfunktion", cftFileOrFolder,
     "Datei oder Order, der z.B. über einen \"Kopieren\"-Schalter im \"Lumid Reader\" kopiert werden kann."},
    {"Bild", "Bild", cftImage, "Bild (Screenshot), das im \"Lumid Reader\" zum aktuellen Eintrag angezeigt wird."},
    {"BeschrDatei", "Beschreibung aus Textdatei", cftFile, "Installationshinweise aus Textdatei."},
    {"BeschrLang", "Lange Beschreibung", cftMemo, "Längere Beschreibung des Programms."},
    {"Platz", "Platzverbrauch auf Festplatte", cftText,
     "Platzverbrauch, wenn das aktuelle Programm auf der Festplatte installiert wird."},
    {"Art", "Art", cftDropDown, "Die Art, Lizenz oder Typ des Programmes.", "Demo|Freeware|Shareware|Vollversion"},
    {"System", "System", cftDropDown, "Betriebsystem, ab dem das aktuelle Programm läuft.",
     "MS-DOS|Windows 95|Windows 98|Windows 2000|Windows ME|Windows NT|Windows XP|Windows Vista|Windows 7|Windows 8"},
    {"UnInstaller", "UnInstaller", cftLogic, "Verfügt das Programm über eine Deinstallations-Funktion?"},
    {"StartSchalter", "Start-Schalter Beschriftung", cftText, "Text für einen Start-Schalter im \"Lumid Reader\"."},
};

constexpr const char* TreeIconNames[] = {
    "mimetypes/32/text-x-generic",
    "places/32/folder-yellow",
    "places/32/folder-blue",
    "places/32/folder-green",
    "places/32/folder-red",
    "places/32/folder-documents",
    "places/32/folder-pictures",
    "places/32/folder-music",
    "places/32/folder-videos",
    "places/32/folder-games",
    "mimetypes/22/application-x-executable",
    "mimetypes/22/package-x-generic",
    "mimetypes/22/application-zip",
    "mimetypes/22/application-x-cd-image",
    "mimetypes/22/application-pdf",
    "mimetypes/22/x-office-document",
    "mimetypes/22/x-office-spreadsheet",
    "mimetypes/22/x-office-presentation",
    "mimetypes/22/text-html",
    "mimetypes/22/image-x-generic",
    "mimetypes/22/audio-x-generic",
    "mimetypes/22/video-x-generic",
    "mimetypes/22/font-ttf",
    "status/22/dialog-information",
    "status/22/dialog-warning",
};

void AddField(TJixFieldList& fields, const TDefaultField& row) {
    if (fields.HasField(row.Name))
        return;
    auto field = std::make_unique<TJixField>();
    field->Name = row.Name;
    field->Caption = row.Caption;
    field->FieldType = row.Type;
    field->System = row.System;
    field->Help = row.Help;
    field->Values = QString(row.Values).split(u'|', Qt::SkipEmptyParts);
    field->DataIdx = fields.Count();
    field->ID = 0;
    for (const auto& other : fields)
        field->ID = std::max(field->ID, other->ID + 1);
    fields.Add(std::move(field));
}

} // namespace

void AddDefaultFields(TJixFieldList& fields) {
    for (const TDefaultField& row : DefaultFields)
        AddField(fields, row);
}

void AddTreeIconField(TJixFieldList& fields) {
    AddField(fields, IconField);
}

TImageList DefaultTreeIcons() {
    TImageList icons;
    for (const char* name : TreeIconNames)
        icons.Add(Icon(name).pixmap(icons.Size(), 1).toImage());
    return icons;
}
