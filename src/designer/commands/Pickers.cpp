#include "designer/commands/Pickers.h"

#include "components/lists/PopupDlg.h"
#include "components/properties/PropMain.h"
#include "designer/commands/CommandTable.h"
#include "designer/dialogs/DirConstChooseDlg.h"
#include "designer/dialogs/MenChooseDlg.h"
#include "designer/dialogs/ObjChooseDlg.h"
#include "designer/dialogs/PageNrChooseDlg.h"
#include "designer/dialogs/PlainTextEditorDlg.h"
#include "designer/dialogs/ProjectFolderDialog.h"
#include "entries/fields/FieldChooseDlg.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/PathText.h"
#include "foundation/graphics/Colors.h"
#include "menu/controls/JixTree.h"
#include "menu/model/JixTypes.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "project/EditorContext.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

using TAnswer = TPickers::TAnswer;

const QString AllFiles = QStringLiteral("Alle Dateien|*");
const QString Programs = QStringLiteral("Programme (*.exe;*.com;*.bat)|*.exe;*.com;*.bat");
const QString TextFiles = QStringLiteral("Textdateien (*.txt;*.rtf;*.rvf)|*.txt;*.rtf;*.rvf");
const QString ChooseFileItem = QStringLiteral("Datei auswählen...");
const QString ProjectFolderItself = QStringLiteral("?CD");

QString VideoFiles() {
    return Format("Videos (%0:s)|%0:s|", MakeFileMask({".avi", ".mpg", ".mpeg", ".wmv"})) + AllFiles;
}

TAnswer Ask(auto&& dialog, const QString& title = {}) {
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted ? TAnswer(dialog.Value()) : std::nullopt;
}

QString ChooserTitle(const QString& caption) {
    return caption + " wählen";
}

/// Says why, when there is no such page object.
const TJixPageControl* FindPageObject(const TDesign& design, const QString& name) {
    const TControl* object = FindComponent(design.pEdWindow(), MakeObjectName(name));
    if (const auto* pages = qobject_cast<const TJixPageControl*>(object))
        return pages;

    const QString property = GetPtParamCaption(coShowPage, 1);
    const QString kind = "Seiten";
    if (name.isEmpty()) {
        ShowError(
            Format("Um Seiten auswählen Sie können, füllen Sie bitte zunächst die Eigenschaft \"%s\" aus.", property));
    } else if (!object) {
        ShowError(Format("Seiten können nicht ausgewählt werden. Das in der Eigenschaft \"%s\" angegebene Objekt "
                         "\"%s\" existiert nicht. Geben Sie dort ein existierendes %s-Objekt an.",
                         property, name, kind));
    } else {
        ShowError(Format("Seiten können nicht ausgewählt werden. Das in der Eigenschaft \"%s\" angegebene Objekt "
                         "\"%s\" ist kein %s-Objekt. Geben Sie dort ein existierendes %s-Objekt an.",
                         property, name, kind, kind));
    }
    return nullptr;
}

} // namespace

TAnswer TPickers::RequestProp(const TJixInfo& info, int paramNr, const QString& value) const {
    const QString caption = GetPtParamCaption(info.JixCommand, paramNr);
    // clang-format off
    switch (ParamPickerOf(info.JixCommand, paramNr)) {
    case ppNone: break;
    case ppText: return EditPlainText(value);
    case ppAnyFile: return FContext.ChooseProjectFile(AllFiles, value);
    case ppFileOrProgram: return FContext.ChooseProjectFile(AllFiles + u'|' + Programs, value);
    case ppProgram: return FContext.ChooseProjectFile(Programs, value);
    case ppTextFile: return FContext.ChooseProjectFile(TextFiles, value);
    case ppVideoFile: return FContext.ChooseProjectFile(VideoFiles(), value);
    case ppPictureFile: return FContext.ChooseProjectPicture(value);
    case ppFolder: return ChooseProjectFolder(value);
    case ppFileOrFolder: return ChooseFileOrFolder(value);
    case ppFileOrUrl: return ChooseFileOrUrl(value);
    case ppDirConst: return ChooseDirConst(value, caption);
    case ppColor: return ChooseHexColor(value);
    case ppYesNo: return ChooseYesOrNo();
    case ppMenu: return ChooseMenuName(value, caption);
    case ppPageNumber: return ChoosePageNumber(value, info.JixParam1);
    case ppPagesObject: return ChooseDesignObject(value, caption, TJixPageControl::staticMetaObject);
    case ppTreeObject: return ChooseDesignObject(value, caption, TJixTree::staticMetaObject);
    case ppWebObject: return ChooseDesignObject(value, caption, TJixWebBrowserStub::staticMetaObject);
    case ppPanelObject: return ChooseDesignObject(value, caption, TJixPanel::staticMetaObject);
    }
    // clang-format on
    return value;
}

TAnswer TPickers::EditPlainText(const QString& value) const {
    return Ask(TPlainTextEditorDlg(FContext.Paths, value, FRow.window()), "Texteditor - " + FRow.CaptionPath());
}

TAnswer TPickers::ChooseFieldName(const QString& value) const {
    return ChooseField(FContext, value, FRow.CaptionPath(), FRow.window());
}

TAnswer TPickers::ChooseFileOrUrl(const QString& value) const {
    const int choice = PickBelowRow({ChooseFileItem, "URL bearbeiten..."});
    if (choice < 0)
        return std::nullopt;
    return choice == 0 ? FContext.ChooseProjectFile(AllFiles, value) : EditPlainText(value);
}

TAnswer TPickers::ChooseFileOrFolder(const QString& value) const {
    const int choice = PickBelowRow({ChooseFileItem, "Ordner auswählen..."});
    if (choice < 0)
        return std::nullopt;
    return choice == 0 ? FContext.ChooseProjectFile(AllFiles, value) : ChooseProjectFolder(value);
}

TAnswer TPickers::ChooseProjectFolder(const QString& value) const {
    const TProjectFolder& folder = FContext.Project.Folder;
    TProjectFolderDialog dialog(folder);
    if (const QString start = CombinePath(folder.ProjectRoot(), value); DirectoryExists(start))
        dialog.FileName = start;
    if (!dialog.ExecuteInside())
        return std::nullopt;
    const QString chosen = folder.GetRelativPath(dialog.FileName);
    return chosen.isEmpty() ? ProjectFolderItself : chosen;
}

TAnswer TPickers::ChooseDesignObject(const QString& value, const QString& caption,
                                     const QMetaObject& objectClass) const {
    return Ask(TObjChooseDlg(FContext, objectClass, value, FRow.window()), ChooserTitle(caption));
}

TAnswer TPickers::ChoosePageNumber(const QString& value, const QString& pageObjectName) const {
    const TJixPageControl* pages = FindPageObject(FContext.Project.Design, pageObjectName);
    return pages ? Ask(TPageNrChooseDlg(FContext.Paths, *pages, value, FRow.window())) : std::nullopt;
}

TAnswer TPickers::ChooseMenuName(const QString& value, const QString& caption) const {
    return Ask(TMenChooseDlg(FContext, value, FRow.window()), ChooserTitle(caption));
}

TAnswer TPickers::ChooseDirConst(const QString& value, const QString& caption) const {
    return Ask(TDirConstChooseDlg(FContext.Paths, value, FRow.window()), ChooserTitle(caption));
}

TAnswer TPickers::ChooseHexColor(const QString& value) const {
    TQivColorDlg& dialog = FContext.ColorDlg;
    dialog.Color = HtmlHexToColor(value, clNone);
    return dialog.Execute() ? TAnswer(ColorToHtmlHex(dialog.Color)) : std::nullopt;
}

TAnswer TPickers::ChooseYesOrNo() const {
    const QStringList answers = {"Ja", "Nein"};
    const int choice = PickBelowRow(answers);
    return choice < 0 ? std::nullopt : TAnswer(answers[choice]);
}

int TPickers::PickBelowRow(const QStringList& items) const {
    return TPopupDlg(items, FRow.window()).PopUpCenterRightBottom(FRow);
}
