#include "player/PlayerTexts.h"

#include "foundation/files/Execute.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "foundation/system/Languages.h"

namespace {

struct TGermanText {
    const char* Key;
    const char* Text;
};

constexpr TGermanText Messages[] = {
    {"StartPw", "Zum Starten dieses Programmes wird ein Passwort benötigt."},
    {"OpenPw", ""},
    {"ExitPw", "Zum Beenden dieses Programmes wird ein Passwort benötigt."},
    {"ProgExit", "Programm beenden?"},
    {"InstallViewer",
     "Die Datei \"%s\" konnte nicht geöffnet werden. Es wurde kein Programm gefunden, das Dateien des Typs \"%s\" "
     "anzeigen kann. Möchten Sie das Programm \"%s\" installieren, damit Sie diese Dateien öffnen können?"},
    {"ExtractNotFound", "Datei \"%s\" konnte nicht entpackt werden! Datei nicht gefunden."},
    {"BrowseDirNotExists", "Das Verzeichnis \"%s\" kann nicht durchsucht werden. Das Verzeichnis existiert nicht."},
    {"NoPrintProg", "Die Datei \"%s\" konnte nicht gedruckt werden! Es muss ein Programm installiert sein, das "
                    "%s-Dateien drucken kann."},
    {"WebMarkerCaption", "Textmarker"},
    {"WebMarkerSearchTerm", "Suchtext"},
    {"NoVideoFile", "Die Videodatei \"%s\" existiert nicht."},
    {"InstallCodec", "Um Videos mit diesem Programm abspielen zu können, ist der Codec %s erforderlich. Dieser wurde "
                     "auf Ihrem System nicht gefunden und muss installiert werden. Nach der Installation ist ein "
                     "Neustart nötig. Wenn Sie dieses Fenster mit \"Nein\" schließen, werden Sie erst beim nächsten "
                     "Programmstart erneut gefragt. Möchten Sie diesen Codec nun installieren?"},
    {"VideoPlayError", "Fehler beim Abspielen des Videos \"%s\": "},
    {"QYVPwNotValid", "Bitte geben Sie ein gültiges Passwort für die Datei \"%s\" an."},
    {"QYVExtractError", "Fehler beim Verarbeiten der Datei \"%s\"."},
    {"QYVDiskFull", "Der Zieldatentäger \"%s\" besitzt nicht ausreichend Speicherplatz. Vorgang abbrechen?"},
    {"About", "Info über..."},
    {"StandardDialogLanguage", "de"},
};

constexpr TGermanText MenuCaptions[] = {
    {"MemoMenSellAll", "Gesamten Text &markieren"},
    {"MemoMenCopy", "In Zwischenablage &kopieren"},
    {"LabelCopyMenuCaption", "Kopieren"},
    {"menWebUndo", "Rückgängig"},
    {"menWebCut", "Ausschneiden"},
    {"menWebCopy", "Kopieren"},
    {"menWebPaste", "Einfügen"},
    {"menWebSelAll", "Alles markieren"},
};

constexpr TGermanText WebDialogTexts[] = {
    {"WebClose", "Schließen"},
    {"WebFindCaption", "Auf der Seite suchen"},
    {"WebFindText", "&Suchen nach:"},
    {"WebFindMatchCase", "&Groß- und Kleinschreibung beachten"},
    {"WebFindPrevious", "&Zurück"},
    {"WebFindNext", "&Weiter"},
    {"WebFindNotFound", "Der Text wurde nicht gefunden."},
    {"WebPropCaption", "Eigenschaften"},
    {"WebPropTitle", "Titel:"},
    {"WebPropAddress", "Adresse:"},
    {"WebPropType", "Typ:"},
    {"WebPropCharset", "Zeichensatz:"},
    {"WebPropFile", "Datei:"},
    {"WebPropSize", "Größe:"},
    {"WebPropModified", "Geändert:"},
    {"WebSaveCaption", "Webseite speichern"},
    {"WebSaveComplete", "Webseite, vollständig"},
    {"WebSaveArchive", "Webarchiv, einzelne Datei"},
    {"WebSaveHtmlOnly", "Webseite, nur HTML"},
    {"WebSaveError", "Die Seite konnte nicht unter \"%s\" gespeichert werden."},
    {"WebShortcutCreated", "Auf dem Desktop wurde eine Verknüpfung mit \"%s\" angelegt."},
    {"WebShortcutError", "Die Verknüpfung mit \"%s\" konnte nicht angelegt werden."},
};

TStringStrList ShellErrors() {
    TStringStrList texts = GermanShellErrorTexts();
    texts.SetValue("SE_ERR_27", "Die Dateiendung ist unvollständig oder ungültig.");
    return texts;
}

} // namespace

QString ChooseLanguageFile(const QString& dataDir, const QString& lngID) {
    const TQivIni links(CombinePath(dataDir, "Language.ini"));
    for (const QString& code : {lngID, DefaultLanguageCode}) {
        if (const QString name = links.ReadString("Mapping", code); !name.isEmpty())
            return CombinePath(dataDir, name);
    }
    return CombinePath(dataDir, "German.tra");
}

TTranslator LoadPlayerTexts(const QString& lngIniFile) {
    const TQivIni ini(lngIniFile);
    TTranslator tl;
    tl.Ini = &ini;
    tl.LoadButtonValues();
    for (const auto& [key, text] : Messages)
        tl.LoadValue(key, text);
    for (const TStrStr& error : ShellErrors())
        tl.LoadValue(error.Key, error.Value);
    for (const auto& [key, text] : MenuCaptions)
        tl.LoadValue(key, text);
    for (const auto& [key, text] : WebDialogTexts)
        tl.LoadValue(key, text);
    tl.Ini = nullptr;
    return tl;
}
