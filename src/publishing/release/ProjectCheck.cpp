#include "publishing/release/ProjectCheck.h"

#include "foundation/files/PathText.h"
#include "foundation/system/Languages.h"
#include "project/Languages.h"
#include "project/Project.h"
#include "publishing/options/FileOptions.h"
#include "publishing/release/ObjectCheck.h"
#include "publishing/release/ProjectPaths.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

namespace {

/// An option whose rows each name a program.
struct TProgramList {
    const char* Name;
    TOptionRows TProjectOptions::*Rows;
    int ProgramCell;
    const char* Page;
    TFindingKind Kind;
};

// A context-menu entry may be a command with arguments, so a missing file is only a warning there.
constexpr TProgramList AutorunCommands{"lvAutorunCmd", &TProjectOptions::lvAutorunCmd, 1, "CD-Kontext-Menü", fkWarning};
constexpr TProgramList Viewers{"lvViewer", &TProjectOptions::lvViewer, 2, "Viewer", fkError};
constexpr TProgramList Codecs{"lvCodec", &TProjectOptions::lvCodec, 1, "Video-Codecs", fkError};

QString SettingComplaint(const TProjectPaths& paths, const QString& caption, const QString& value) {
    return Format("Projekt-Einstellung \"%s\" %s%s", caption, paths.Complaint(value, pnFile), paths.Hint(value));
}

void CheckProgramList(const TProjectOptions& options, const TProgramList& list, const TProjectPaths& paths,
                      TFindings& findings) {
    const TOptionRows& rows = options.*list.Rows;
    for (int row = 0; row < rows.size(); ++row) {
        if (const QString program = rows[row].value(list.ProgramCell); !paths.Exists(program, pnFile)) {
            const QString caption = Format("%s | %s", list.Page, rows[row].value(0));
            findings.Add({list.Kind, SettingComplaint(paths, caption, program), {jteProjectProp, list.Name, row}});
        }
    }
}

bool IsChecked(const TFileOption& option, const TProjectOptions& options) {
    if (option.Member == &TProjectOptions::eAutoRunJixFile)
        return options.rbAutoRun == arJixFile && !options.cbAutoRunSettingsFromMain;
    return option.Member != &TProjectOptions::eTagIni;
}

void CheckSettings(const TProjectOptions& options, const TProjectPaths& paths, TFindings& findings) {
    findings.Info("Prüfe Projekt-Einstellungen.");
    for (const TFileOption& option : FileOptions) {
        const QString& value = options.*option.Member;
        if (IsChecked(option, options) && !value.isEmpty() && !paths.Exists(value, pnFile))
            findings.Error(SettingComplaint(paths, option.CaptionPath(), value), {jteProjectProp, option.Name, {}});
    }
    if (!options.cbAutoRunSettingsFromMain)
        CheckProgramList(options, AutorunCommands, paths, findings);
    CheckProgramList(options, Viewers, paths, findings);
    CheckProgramList(options, Codecs, paths, findings);
}

/// A field that holds a path.
struct TPathField {
    int Index;
    TPathNeed Need;
};

/// Those for files come first.
QList<TPathField> PathFieldsOf(const TJixFieldList& fields) {
    QList<TPathField> forFiles;
    QList<TPathField> forBoth;
    for (int i = 0; i < fields.Count(); ++i) {
        if (const TJixFieldType type = fields.GetItem(i)->FieldType; type == cftFile || type == cftImage)
            forFiles.append({i, pnFile});
        else if (type == cftFileOrFolder)
            forBoth.append({i, pnFileOrFolder});
    }
    return forFiles + forBoth;
}

QString NodePath(const TContentNode& node) {
    QStringList captions;
    for (const TContentNode* step = &node; step; step = step->Parent())
        captions.prepend(step->Data.Caption);
    return captions.join(" | ");
}

void CheckContentTree(const TProject& project, const TProjectPaths& paths, TFindings& findings) {
    findings.Info("Prüfe Pfade und Dateien des Eintragseditors.");
    const QList<TPathField> pathFields = PathFieldsOf(project.Fields);
    for (const TContentNode* node : project.Tree.Nodes()) {
        for (const auto& [index, need] : pathFields) {
            const TJixField& field = *project.Fields.GetItem(index);
            const QString value = node->Data.FieldsData.value(field.DataIdx);
            if (value.isEmpty() || IsUrl(value) || TProjectPaths::IsMediumRoot(value) || paths.Exists(value, need))
                continue;
            findings.Error(Format("%s \"%s\": Feld \"%s\" %s", node->IsCategory() ? "Kategorie" : "Eintrag",
                                  NodePath(*node), field.Name, paths.Complaint(value, need)),
                           {jteNode, QPersistentModelIndex(project.Tree.IndexOf(node)), index});
        }
    }
}

void CheckLanguageFiles(const TStringStrList& links, const QString& translationsDir, TFindings& findings) {
    findings.Info("Prüfe Sprachdateien.");
    for (const auto& [code, file] : links) {
        if (const QString path = CombinePath(translationsDir, file); !file.isEmpty() && !FileExists(path)) {
            findings.Error(Format("Die Sprachdatei \"%s\" für den Sprachcode \"%s\" existiert nicht.", path, code),
                           {jteLangLink, code, {}});
        }
    }
}

void CheckTestLanguage(const TStringStrList& links, const QString& translationsDir, const QString& code,
                       TFindings& findings) {
    const QString ownFile = links.GetValueDef(code, {});
    const QString file = ownFile.isEmpty() ? links.GetValueDef(DefaultLanguageCode, {}) : ownFile;
    const QString path = file.isEmpty() ? file : CombinePath(translationsDir, file);

    TStringStrList languages;
    FillLanguageList(languages);
    const std::optional<QString> name = languages.GetValue(code);
    if (!name) {
        findings.Error(Format("Der Sprachcode \"%s\" ist ungültig.", code));
    } else if (ownFile.isEmpty() && code != DefaultLanguageCode) {
        findings.Warning(Format("Dem Sprachcode \"%s\" %s ist keine Sprachdatei zugeordnet. Nutze Standard-Sprachcode "
                                "%s mit Sprachdatei \"%s\".",
                                code, *name, DefaultLanguageCode, path),
                         {jteLangLink, code, {}});
    } else {
        findings.Info(Format("Nutze Sprachcode \"%s\" %s mit Sprachdatei \"%s\".", code, *name, path));
    }
}

} // namespace

TFindings CheckProject(const TProject& project, const QString& translationsDir, const QString& languageCode) {
    TFindings findings;
    const TProjectPaths paths(project.Folder.ProjectRoot());
    CheckSettings(project.Options(), paths, findings);
    CheckContentTree(project, paths, findings);
    CheckObjects(project, paths, findings);
    if (!project.ProjectSettings.ReadBool(DontLangLinkKey, false))
        CheckLanguageFiles(project.LngFiles, translationsDir, findings);
    CheckTestLanguage(project.LngFiles, translationsDir, languageCode.isEmpty() ? DefaultLanguageCode : languageCode,
                      findings);
    return findings;
}
