#include "publishing/release/ObjectCheck.h"

#include "designer/commands/CommandTable.h"
#include "designer/inspector/sheets/Sheets.h"
#include "designer/surface/ObjectKinds.h"
#include "foundation/files/PathText.h"
#include "menu/model/PageReference.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixScrollBox.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "project/Project.h"
#include "publishing/findings/Findings.h"
#include "publishing/release/ProjectPaths.h"
#include "toolkit/components/Ownership.h"
#include "toolkit/components/Properties.h"
#include "toolkit/text/Format.h"

#include <QSet>

namespace {

constexpr char ButtonRepeatRow[] = "ptLstBtnRepeat";
constexpr char ToolTipCtrlRow[] = "ptWndToolTipCtrl";
constexpr int CheckedParamFields = 3;

/// A stored property, and the inspector's row for it.
struct TRowOf {
    const char* Property;
    const char* Row;
};

/// What is checked on one kind of object.
struct TKindChecks {
    /// How the names of its action rows and of its tool-tip rows begin; null where those are not checked.
    const char* ActionRows;
    const char* ToolTipRows;
    bool ParamFields;
    /// Further properties that name a field.
    std::vector<TRowOf> Fields;
};

const TKindChecks& ChecksOf(TJixKind kind) {
    static const std::map<TJixKind, TKindChecks> checks = {
        {jkLabel, {"ptTxt", "ptTxt", true, {{"JixCaptionField", "ptTxtTextField"}}}},
        {jkPanel, {"ptPnl", "ptPnl", true, {{"JixCaptionField", "ptPnlTextField"}}}},
        {jkButton,
         {"ptBtn",
          "ptBtn",
          true,
          {{"JixCaption1Field", "ptBtnText1Field"},
           {"JixCaption2Field", "ptBtnText2Field"},
           {"JixGlyphField", "ptBtnGlyphField"}}}},
        {jkImage, {"ptImg", "ptImg", true, {{"JixImageField", "ptImgFileField"}}}},
        {jkMemo,
         {nullptr, "ptMem", false, {{"JixTextField", "ptMemTextField"}, {"JixTextFileField", "ptMemTextFileField"}}}},
        {jkScrollBox, {nullptr, "ptLst", false, {}}},
        {jkTree, {"ptTre", "ptTree", false, {}}},
        {jkPageControl, {nullptr, "ptPge", false, {}}},
        {jkWebBrowser, {nullptr, nullptr, false, {{"URLField", "ptWebURLField"}}}},
        {jkComboBox, {"ptCbx", "ptCbx", false, {{"JixTextField", "ptCbxTextField"}}}},
    };
    return checks.at(kind);
}

constexpr TRowOf ButtonSounds[] = {{"SoundFileClick", "ptBtnSndClick"}, {"SoundFileEnter", "ptBtnSndEnter"}};
constexpr TRowOf BrowserTexts[] = {{"CtrlTitleName", "ptWebCtrlTitle"},
                                   {"CtrlProgressName", "ptWebCtrlProgress"},
                                   {"CtrlStatusName", "ptWebCtrlStatus"}};

QString DisplayName(const TControl& object) {
    return StripObjectNamePrefix(object.Name());
}

QString DisplayNames(const QList<TControl*>& objects) {
    QStringList names;
    for (const TControl* object : objects)
        names.append(DisplayName(*object));
    return names.join(", ");
}

TControl* FindObject(const TProject& project, const QString& reference) {
    return FindComponent(project.Design.pEdWindow(), MakeObjectName(reference));
}

bool RepeatsButtons(const TControl* object) {
    const auto* list = qobject_cast<const TJixScrollBox*>(object);
    return list && list->ButtonRepeat();
}

/// A text of an object, and where the author finds it.
struct TCheckedValue {
    /// The rows of an action change their captions with its command.
    QString CaptionPath() const {
        const QString path = CaptionPathOfRow(Row);
        return ActionCaption.isEmpty() ? path : path.left(path.lastIndexOf(u'|')) + "| " + ActionCaption;
    }

    QString Text;
    QString Row;
    QString ActionCaption;
};

/// The check of one object.
class TObjectCheck {
public:
    TObjectCheck(TControl& object, const TProject& project, const TProjectPaths& paths, TFindings& findings)
        : FObject(object), FInfo(JixObjectOf(&object)->JixInfo()), FKind(*KindOf(&object)), FChecks(ChecksOf(FKind)),
          FProject(project), FPaths(paths), FFindings(findings) {}

    void Run() {
        CheckFieldNames();
        if (FChecks.ActionRows)
            CheckAction();
        if (FKind == jkButton) {
            for (const TRowOf& sound : ButtonSounds)
                CheckPath(Property(sound), pnFile);
        } else if (FKind == jkWebBrowser) {
            for (const TRowOf& text : BrowserTexts)
                CheckReference(Property(text), jkLabel);
        } else if (RepeatsButtons(&FObject)) {
            CheckRepeatedButtons();
        }
    }

private:
    TCheckedValue Property(const TRowOf& row) const {
        return {GetProperty(FObject, row.Property).toString(), row.Row, {}};
    }

    TCheckedValue Param(int number) const {
        return {FInfo.Param(number), Format("%sParam%d", FChecks.ActionRows, number),
                GetPtParamCaption(FInfo.JixCommand, number)};
    }

    TCheckedValue ParamField(int number) const {
        return {FInfo.ParamField(number), Format("%sParamField%d", FChecks.ActionRows, number),
                GetPtParamCaption(FInfo.JixCommand, number, true)};
    }

    void CheckFieldNames() {
        for (int number = 1; FChecks.ParamFields && number <= CheckedParamFields; ++number)
            CheckFieldName(ParamField(number));
        if (const QString rows = FChecks.ToolTipRows; !rows.isEmpty()) {
            CheckFieldName({FInfo.JixToolTipField, rows + "ToolTipField", {}});
            CheckFieldName({FInfo.JixToolTipShortField, rows + "ToolTipShortField", {}});
        }
        for (const TRowOf& field : FChecks.Fields)
            CheckFieldName(Property(field));
    }

    void CheckAction() {
        const TJixCommand command = FInfo.JixCommand;
        if (IsCommandIn(command, coTreeSearch, coTreeCollapse))
            CheckReference(Param(1), jkTree);
        else if (IsCommandIn(command, coWebNavigate, coWebDesktopShortCut))
            CheckReference(Param(1), jkWebBrowser);
        else if (IsCommandIn(command, coVideoPlay, coVideoStepBack))
            CheckReference(Param(1), jkPanel);

        switch (command) {
        case coExecute:
            CheckFileOrUrl(Param(1));
            // The program of an archive lies inside it.
            if (!FInfo.JixParam1.endsWith(".zip", Qt::CaseInsensitive) &&
                !FInfo.JixParam1.endsWith(".qyv", Qt::CaseInsensitive))
                CheckPath(Param(2), pnFile);
            break;
        case coMsg:
        case coVideoPlay:
            return CheckPath(Param(2), pnFile);
        case coBrowse:
            return CheckPath(Param(1), pnFolder);
        case coCopyFiles:
            return CheckPath(Param(1), pnFileOrFolder);
        case coViewImg:
        case coPrint:
            return CheckPath(Param(1), pnFile);
        case coShowPage:
            return CheckPage(Param(1), Param(2));
        case coWebNavigate:
            return CheckFileOrUrl(Param(2));
        default:
            break;
        }
    }

    void CheckFieldName(const TCheckedValue& value) {
        if (!value.Text.isEmpty() && !FProject.Fields.HasField(value.Text))
            Complain(value, Format("enthält nicht existierenden Feldnamen \"%s\".", value.Text));
    }

    void CheckPath(const TCheckedValue& value, TPathNeed need) {
        if (!value.Text.isEmpty() && !FPaths.Exists(value.Text, need))
            Complain(value, FPaths.Complaint(value.Text, need) + FPaths.Hint(value.Text));
    }

    void CheckFileOrUrl(const TCheckedValue& value) {
        if (!IsUrl(value.Text))
            CheckPath(value, pnFile);
    }

    void CheckReference(const TCheckedValue& value, TJixKind kind) {
        if (value.Text.isEmpty())
            return;
        if (const TControl* target = FindObject(FProject, value.Text); !target)
            Complain(value, Format("verweist auf nicht existierendes Objekt \"%s\".", value.Text));
        else if (KindOf(target) != kind)
            Complain(value, Format("verweist nicht auf ein %s-Objekt.", KindInfo(kind).Caption));
    }

    /// In two steps, so that the finding leads to the row that is wrong.
    void CheckPage(const TCheckedValue& control, const TCheckedValue& page) {
        const auto messageFor = [&](bool checkPage) {
            return CheckPageReference({control.Text, page.Text, control.CaptionPath(), page.CaptionPath(), checkPage},
                                      FProject.Design.pEdWindow())
                .Msg;
        };
        if (const QString aboutControl = messageFor(false); !aboutControl.isEmpty())
            Report(control, aboutControl);
        else if (const QString aboutPage = messageFor(FInfo.JixParamField2.isEmpty()); !aboutPage.isEmpty())
            Report(page, aboutPage);
    }

    void CheckRepeatedButtons() {
        const auto isButton = [](const TControl* child) { return KindOf(child) == jkButton; };
        if (std::ranges::count_if(static_cast<TJixScrollBox&>(FObject).Controls(), isButton) <= 1)
            return;
        FFindings.Warning(Format("Objekt \"%s: Eigenschaft \"%s\" steht auf \"Ja\" und dieses Objekt enthält mehrere "
                                 "Schalter-Objekte. Im Reader wird nur der erste gefundene Schalter wiederholt.",
                                 DisplayName(FObject), CaptionPathOfRow(ButtonRepeatRow)),
                          {jteDesignerObj, FObject.Name(), {}});
    }

    void Complain(const TCheckedValue& value, const QString& complaint) {
        Report(value, Format("Eigenschaft \"%s\" %s", value.CaptionPath(), complaint));
    }

    void Report(const TCheckedValue& value, const QString& message) {
        FFindings.Error(Format("Objekt \"%s\": %s", DisplayName(FObject), message),
                        {jteDesignerObj, FObject.Name(), value.Row});
    }

    TControl& FObject;
    const TJixInfo& FInfo;
    TJixKind FKind;
    const TKindChecks& FChecks;
    const TProject& FProject;
    const TProjectPaths& FPaths;
    TFindings& FFindings;
};

void CheckTrees(const QList<TControl*>& objects, TFindings& findings) {
    const auto trees = std::ranges::count(objects, jkTree, KindOf);
    QList<TControl*> repeating;
    std::ranges::copy_if(objects, std::back_inserter(repeating), RepeatsButtons);
    if (trees > 0 && !repeating.isEmpty()) {
        findings.Warning(Format("Die Liste-Objekte \"%s\" besitzen die Eigenschaft \"%s\" = \"Ja\". Durch diese "
                                "Funktion werden alle Baum-Objekt im Reader unsichtbar! Alle Baum-Objekt können "
                                "gelöscht werden.",
                                DisplayNames(repeating), CaptionPathOfRow(ButtonRepeatRow)));
    }
    if (trees > 1) {
        findings.Warning(Format("Es wurden %d Baum-Objekte gefunden. Der Reader unterstützt nur jedoch ein "
                                "Baum-Objekt. Löschen Sie %d Baum-Objekt(e).",
                                trees, trees - 1));
    }
}

void CheckToolTipObject(const TProject& project, TFindings& findings) {
    const QString& name = project.Design.Options.ptWndToolTipCtrl;
    if (name.isEmpty() || name == NoToolTipCtrl || FindObject(project, name))
        return;
    findings.Error(Format("Eigenschaft \"Fenster | %s\" verweist auf das nicht existierendes Objekt \"%s\".",
                          WindowSheet().Rows.Find(ToolTipCtrlRow)->Caption, name),
                   {jteDesignerObj, {}, ToolTipCtrlRow});
}

/// Such a text has no size, so the author cannot see it. One that a web browser fills is meant to be empty.
void CheckEmptyTexts(const TProject& project, QList<TControl*> objects, TFindings& findings) {
    QSet<const TControl*> filled;
    for (const TControl* object : objects) {
        if (KindOf(object) != jkWebBrowser)
            continue;
        for (const TRowOf& text : BrowserTexts)
            filled.insert(FindObject(project, GetProperty(*object, text.Property).toString()));
    }
    objects.removeIf([&](const TControl* object) {
        const auto* text = qobject_cast<const TJixLabel*>(object);
        return !text || !text->Caption().isEmpty() || !text->JixCaptionField().isEmpty() || !text->AutoSize() ||
               filled.contains(text);
    });
    if (!objects.isEmpty()) {
        findings.Warning(Format("Es wurden %d leere Text-Objekte gefunden. Löschen Sie diese Objekte (%s).",
                                objects.size(), DisplayNames(objects)),
                         {jteDesignerObj, objects.first()->Name(), {}});
    }
}

} // namespace

void CheckObjects(const TProject& project, const TProjectPaths& paths, TFindings& findings) {
    findings.Info("Prüfe Objekte.");
    const QList<TControl*> objects = project.Design.Objects();
    if (objects.isEmpty()) {
        findings.Warning("Projekt enthält keine Objekte: Die Oberfläche wird leer sein. Erstellen Sie Objekte oder "
                         "wählen Sie eine andere Design-Vorlage.");
    }
    for (TControl* object : objects)
        TObjectCheck(*object, project, paths, findings).Run();
    CheckTrees(objects, findings);

    findings.Info("Prüfe Objektverknüpfungen.");
    CheckToolTipObject(project, findings);
    CheckEmptyTexts(project, objects, findings);
}
