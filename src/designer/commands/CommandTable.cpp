#include "designer/commands/CommandTable.h"

#include <algorithm>
#include <array>

namespace {

struct TParam {
    const char* Caption = nullptr;
    TParamPicker Picker = ppNone;
};

struct TCommand {
    TJixCommand Command;
    /// Null for one that no pick list offers.
    const char* Caption;
    const char* HelpAnchor;
    std::array<TParam, TJixInfo::ParamCount> Params{};
};

constexpr TParam Tree{"Baum-Objekt", ppTreeObject};
constexpr TParam Panel{"Tafel-Objekt", ppPanelObject};
constexpr TParam Browser{"Webbrowser-Objekt", ppWebObject};
constexpr TParam Title{"Fenstertitel", ppText};
constexpr TParam Heading{"Überschrift", ppText};
constexpr TParam WindowSize{"Fenstergröße"};
constexpr TParam Reserved{"XXXXXX"};

// clang-format off
/// In the order of the pick list.
constexpr TCommand Commands[] = {
    {coNone, "(leer)", ""},
    {coExecute, "Ausführen/Öffnen", "aus",
     {{{"Datei", ppFileOrProgram}, {"Programm", ppProgram}, {"Parameter", ppText}}}},
    {coMsg, "Hinweisfenster", "hin", {{{"Text", ppText}, {"Textdatei", ppTextFile}, Heading, WindowSize}}},
    {coUrl, "Link/URL öffnen", "url", {{{"URL", ppText}}}},
    {coMail, "E-Mail senden", "ema", {{{"E-Mail Adresse", ppText}, {"Betreff", ppText}, {"Nachricht", ppText}}}},
    {coExit, "Beenden", "bee"},
    {coBrowse, "Ordner öffnen", "ord", {{{"Ordner", ppFolder}}}},
    {coCopyFiles, "Dateien kopieren", "dat",
     {{{"Datei/Ordner", ppFileOrFolder}, Title, Heading, {"Zielordner", ppDirConst}}}},
    {coMusic, "Musik an/aus", "mus"},
    {coMinimize, "Fenster minimieren", "fen"},
    {coViewImg, "Bild in Fenster anzeigen", "bil",
     {{{"Bilddatei", ppPictureFile}, Title, {"Hintergrundfarbe", ppColor}, WindowSize}}},
    {coPrint, "Datei drucken", "dru", {{{"Datei", ppAnyFile}, {"Fehlermeldung", ppText}}}},
    {coShowPage, "Seite anzeigen", "sei", {{{"Seiten-Objekt", ppPagesObject}, {"Aktive Seite", ppPageNumber}}}},
    {coPopupMenu, "Popup-Menü anzeigen", "pop", {{{"Menüname", ppMenu}}}},

    {coTreeSearch, "Baum: Suchen", "tre_suc", {Tree}},
    {coTreeExpand, "Baum: Aufklappen", "tre_auf", {Tree}},
    {coTreeCollapse, "Baum: Zuklappen", "tre_zuk", {Tree}},

    {coVideoPlay, "Video: Abspielen", "vid_abs", {{Panel, {"Datei", ppVideoFile}, {"Musik stoppen", ppYesNo}}}},
    {coVideoPause, "Video: Pause", "vid_pau", {Panel}},
    {coVideoStop, "Video: Stopp", "vid_sto", {Panel}},
    {coVideoStepBack, "Video: Zurück", "vid_zur", {Panel}},
    {coVideoStepForward, "Video: Vor", "vid_vor", {Panel}},

    {coWebNavigate, "Web: URL anzeigen", "web_url", {{Browser, {"URL", ppFileOrUrl}}}},
    {coWebSave, "Web: Speichern", "web_spe", {Browser}},
    {coWebPrintDlg, "Web: Drucken", "web_dru", {Browser}},
    {coWebPrintPreview, "Web: Druckvorschau", "web_dvs", {Browser}},
    {coWebPageSetup, "Web: Seite einrichten", "web_sei", {Browser}},
    {coWebPropertiesDlg, "Web: Eigenschaften", "web_eig", {Browser}},
    {coWebFindDlg, "Web: Suchen", "web_suc", {Browser}},
    {coWebToTop, "Web: Seitenanfang", "web_saf", {Browser}},
    {coWebToBottom, "Web: Seitenende", "web_sed", {Browser}},
    {coWebHighlightText, "Web: Textmarker", "web_tex", {{Browser, {"Suchbegriff", ppText}}}},
    {coWebBack, "Web: Zurück", "web_zur", {Browser}},
    {coWebForward, "Web: Vorwärts", "web_vor", {Browser}},
    {coWebStop, "Web: Stopp", "web_sto", {Browser}},
    {coWebRefresh, "Web: Aktualisieren", "web_akt", {Browser}},
    {coWebDesktopShortCut, "Web: Desktopverknüpfung", "web_des", {Browser}},

    {coImgBrowse, nullptr, nullptr, {Reserved, Reserved, Reserved}},
};
// clang-format on

const QList<TJixCommand> FirstOfFamily = {coTreeSearch, coVideoPlay, coWebNavigate};
const QString HelpPage = QStringLiteral("editor/Extra/Aktionen.htm");

TCommand Find(TJixCommand command) {
    const auto* found = std::ranges::find(Commands, command, &TCommand::Command);
    return found == std::end(Commands) ? TCommand{command, nullptr, nullptr} : *found;
}

TParam FindParam(TJixCommand command, int paramNr) {
    return paramNr >= 1 && paramNr <= TJixInfo::ParamCount ? Find(command).Params[paramNr - 1] : TParam{};
}

QString PickListItem(const TCommand& command) {
    return CommandToStr(command.Command) + u'=' + command.Caption;
}

} // namespace

QStringList CommandPickList() {
    QStringList items;
    for (const TCommand& command : Commands) {
        if (FirstOfFamily.contains(command.Command))
            items += QString();
        if (command.Caption)
            items += PickListItem(command);
    }
    return items;
}

QStringList InputFieldCommandPickList() {
    return {PickListItem(Find(coTreeSearch)), PickListItem(Find(coWebNavigate))};
}

QStringList MenuEntryCommandPickList() {
    QStringList items = CommandPickList();
    items.removeOne(PickListItem(Find(coPopupMenu)));
    return items;
}

QString GetPtParamCaption(TJixCommand command, int paramNr, bool isField) {
    const QString caption = FindParam(command, paramNr).Caption;
    if (caption.isEmpty())
        return "(nicht verwendet)";
    return isField ? caption + " Feld" : caption;
}

TParamPicker ParamPickerOf(TJixCommand command, int paramNr) {
    return FindParam(command, paramNr).Picker;
}

QString CommandHelpTopic(TJixCommand command) {
    const char* anchor = Find(command).HelpAnchor;
    if (!anchor)
        return {};
    return *anchor ? HelpPage + u'#' + anchor : HelpPage;
}
