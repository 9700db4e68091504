#include "project/OlderProjects.h"

#include "foundation/text/Identifiers.h"
#include "menu/model/ContentTreeStorage.h"
#include "menu/model/StreamTable.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPanel.h"
#include "project/Conversions.h"
#include "project/Defaults.h"
#include "project/Project.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/StreamSignature.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/CommaText.h"
#include "toolkit/text/Format.h"

namespace {

constexpr QStringView ProjectTag = u"⁅VUK_JIXF⁆";
constexpr QStringView DesignTag = u"⁅VUK_JIXD⁆";
constexpr int TagSize = 20;
constexpr int LongestHeader = TagSize + 5;
constexpr int LastDesignVersion = 3;
/// It had no formatted text at all.
constexpr int PlainTextVersion = 1;
/// Its formatted texts had no background colour.
constexpr int WhiteTextVersion = 2;

int ReadVersion(TByteReader& stream, QStringView tag, int lastVersion) {
    const int version = ReadStreamSignature(stream, tag).value_or(0);
    if (version < 1 || version > lastVersion)
        throw EReadError("Unbekannte Dateiversion.");
    return version;
}

/// These formats had one tool tip, which is the long one now.
void ConvertObject(TJixObject& object, int version) {
    TJixInfo info = object.JixInfo();
    const QString toolTip = info.JixToolTip.join(CRLF);
    if (version == PlainTextVersion) {
        info.JixToolTipLong = ConvertPlainToRVF(toolTip);
    } else {
        info.JixToolTipLong = toolTip;
        info.JixToolTip.clear();
    }
    object.SetJixInfo(info);

    auto* memo = qobject_cast<TJixMemo*>(&object.Control());
    if (memo && version == PlainTextVersion) {
        memo->SetTextPlain(memo->Lines());
        memo->SetLines({});
    }
}

/// Writing the options back takes the stream's line markers off their values.
template <typename TOptions>
TOptions ConvertSettings(TStreamIni& settings, TOptions (*read)(const TStreamIni&)) {
    settings.SupportStream = true;
    TOptions options = read(settings);
    settings.SupportStream = false;
    options.Write(settings);
    return options;
}

void ConvertProjectSettings(TProject& project, int version) {
    TProjectOptions options = ConvertSettings(project.ProjectSettings, TProjectOptions::ForEditor);
    if (version == PlainTextVersion) {
        for (QString* text : {&options.mToolTipStd, &options.mIntroMsg, &options.mInstMsg})
            *text = PlainToRVFString(*text);
        options.Write(project.ProjectSettings);
    }
    for (const TPasswordKind kind : PasswordKinds)
        project.SetPassword(kind, {});
}

void ConvertFields(TJixFieldList& fields, const TStreamTable& table) {
    fields.LoadFromStreamTable(table);
    if (fields.Count() > 0)
        AddTreeIconField(fields);
    else
        AddDefaultFields(fields);
}

void ConvertNodes(TProject& project, int version) {
    const TNodeSchema schema = project.Schema();
    for (TContentNode* node : project.Tree.Nodes()) {
        TNodeData& data = node->Data;
        data.FieldsData.resize(project.Fields.Count());
        data.Script = {};
        schema.SetDefaultNodeImageIndex(data);
        if (version != PlainTextVersion)
            continue;
        for (const auto& field : project.Fields) {
            if (field->FieldType == cftMemo && IsListIndex(field->DataIdx, data.FieldsData.size()))
                data.FieldsData[field->DataIdx] = PlainToRVFString(CommaTextToText(data.FieldsData[field->DataIdx]));
        }
    }
}

QString ConversionNotice(int version) {
    QStringList lines = {Format("Die geöffnete Datei wurde mit einer alten Version von Vantrelo Lumid gespeichert und "
                                "automatisch ins neue Format umgewandelt. (Dateiver. %d)",
                                version)};
    if (version == PlainTextVersion)
        lines += "Die Langtext-Objekte wurden in dieser Version geändert und automatisch angepaßt.";
    if (version == WhiteTextVersion)
        lines += "Wenn Sie im Eintragseditor Langtext-Felder verwenden, die eine andere Hintergrundfarbe als weiß "
                 "haben, müssen Sie die Hintergrundfarbe neu zuweisen.";
    lines += "Die Einträge/Kategorien wurden um neue Funktionen erweitert.";
    lines += "Speichern Sie das Projekt, um die Änderungen zu Übernehmen.\r\n\r\nA C H T U N G !\r\n"
             "Nach dem Speichern kann das Projekt nicht mehr in der alten Version geöffnet werden.";
    return lines.join(CRLF);
}

} // namespace

std::optional<int> OlderProjectVersion(const QString& fileName) {
    TByteReader header(OpenFileStream(fileName, QIODevice::ReadOnly)->read(LongestHeader));
    return header.Remaining() < TagSize ? std::nullopt : ReadStreamSignature(header, ProjectTag);
}

QString ReadOlderProject(TProject& project, const QString& fileName) {
    TByteReader stream(ReadFileBytes(fileName));
    const int version = ReadVersion(stream, ProjectTag, ProjectFileVersion - 1);
    TStreamTable fieldTable;
    fieldTable.LoadFromStream(stream);
    ReadVersion(stream, DesignTag, LastDesignVersion);
    project.DesignSettings.LoadFromStream(stream);
    auto window = TDesign::NewWindow();
    ReadComponentsFromStream(stream, window.get(), window.get(), TDesign::ReadHooks(*window));
    project.ProjectSettings.LoadFromStream(stream);
    LoadContentTreeFromStream(stream, project.Tree, version);

    project.ProjectID = NewGUIDString(false);
    project.TreeIcons = DefaultTreeIcons();
    ConvertFields(project.Fields, fieldTable);
    ConvertNodes(project, version);
    ConvertProjectSettings(project, version);
    for (TControl* control : ComponentsOf(window.get())) {
        if (TJixObject* object = JixObjectOf(control))
            ConvertObject(*object, version);
    }
    project.SetFileName(fileName);
    project.Design.Replace(std::move(window), ConvertSettings(project.DesignSettings, TDesignOptions::Read));
    return ConversionNotice(version);
}
