// The readers of projects and of the streams within them.

#include "Reader.h"
#include "foundation/text/Params.h"
#include "menu/model/ArchiveLayout.h"
#include "menu/model/OlderStreamBytes.h"
#include "menu/model/ProjectReader.h"
#include "menu/objects/JixPanel.h"
#include "project/ProjectFiles.h"
#include "support/Locations.h"
#include "support/TestProject.h"
#include "toolkit/io/Files.h"
#include "toolkit/zip/ZipReader.h"
#include "toolkit/zip/ZipWriter.h"

namespace {

constexpr char Password[] = "offen";
constexpr QSize PaintedSize(400, 300);

const QString ExampleProject = "Beispiele/Sternwarte/Sternwarte.jix";

constexpr QStringView EmptyPage = uR"(
    object fillEdWindow: TQivImage end
    object pEdMain: TPanel
      object fillEdMain: TQivImage end
      object JixO_Langtext1: TJixMemo JixInfo.JixToolTip.Strings = ('Tipp') Lines.Strings = ('eins' 'zwei') end
    end)";

void OpenInEditor(const QByteArray& file, const TTempDir& dir) {
    TProject project;
    OpenProject(project, dir.Write("Menu.jix", file), dir / "Settings.ini");
}

void ReadArchive(const QByteArray& input, const TTempDir& dir) {
    Params() = {QString("Pass=") + Password};
    TMenuProject project;
    TContentTree tree;
    LoadProjectFile(dir.Write("Menu.jix", input), project, {.Tree = &tree});
}

QByteArrayList ArchiveSeeds(const TTempDir&) {
    TTestProject project;
    project.AddField("Titel");
    project.AddNode("Eintrag", {"Wert"}, ntEntry, project.AddNode("Kategorie", {}, ntCategory));
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    project.Project.TreeIcons.Add(icon, icon);
    return {ReadFileBytes(project.Save()), ReadFileBytes(project.Save("Geheim.jix", Password))};
}

/// A changed archive fails its checksum, so what lies inside is fuzzed apart and packed afterwards.
void ReadProjectXml(const QByteArray& input, const TTempDir& dir) {
    TZipWriter archive;
    archive.AddBytes(MainMember, input);
    archive.AddBytes(PageObjectsMember, ComponentTextToStream(EmptyPage));
    archive.Write(dir / "Packed.zip");
    OpenInEditor(dir.Read("Packed.zip"), dir);
}

QByteArrayList ProjectXmlSeeds(const TTempDir& dir) {
    return {TZipReader(dir.Write("Seed.jix", ArchiveSeeds(dir).first())).Read(MainMember),
            TZipReader(StagePath(ExampleProject)).Read(MainMember)};
}

QByteArray StreamOf(const QByteArray& streamOrText) {
    return streamOrText.startsWith("TPF0") ? streamOrText : ComponentTextToStream(QString::fromUtf8(streamOrText));
}

void ReadComponents(const QByteArray& input, const TTempDir&) {
    const auto window = TDesign::NewWindow();
    window->resize(PaintedSize);
    const auto controls =
        ReadComponentsFromStream(StreamOf(input), window.get(), window.get(), TDesign::ReadHooks(*window));
    window->grab(QRect({}, PaintedSize));
    WriteComponentsToStream(window.get(), controls);
}

/// Each kind of object in both forms, written back so that it has every property.
QByteArrayList ComponentSeeds(const TTempDir&) {
    const char* const objects[] = {
        "TJixLabel Caption = 'Zwei &Worte'",
        "TJixButton Caption = 'Weiter'",
        "TJixImage",
        "TQivImage Style = isGradient",
        "TJixMemo Lines.Strings = ('eins' 'zwei')",
        "TJixTree",
        "TJixComboBox",
        "TJixWebBrowserStub",
        "TJixPanel object B: TJixLabel Align = alTop end",
        "TJixScrollBox object B: TJixPanel Top = 200 end",
        "TJixPageControl object B: TQivTabSheet Caption = 'Seite' end object C: TQivTabSheet end",
    };
    QByteArrayList seeds;
    for (const char* object : objects) {
        const auto window = TDesign::NewWindow();
        const auto controls = ReadComponentsFromStream(ComponentTextToStream(QString("object A: %1 end").arg(object)),
                                                       window.get(), window.get(), TDesign::ReadHooks(*window));
        const QByteArray stream = WriteComponentsToStream(window.get(), controls);
        seeds << stream << ComponentStreamToText(stream).toUtf8();
    }
    return seeds;
}

void ReadComponentText(const QByteArray& input, const TTempDir&) {
    ComponentStreamToText(StreamOf(input));
}

QByteArrayList ComponentTextSeeds(const TTempDir&) {
    const QByteArray everyValue = "object A: TB C = -1 D = $FF E = 1.5e3 F = 'a'#228 + 'b' G = [x, y] H = (1 'z') "
                                  "I = {00FF} J = <item K = True end> L.M = nil object N: TO end end";
    return {everyValue, ComponentTextToStream(QString(everyValue))};
}

QByteArrayList OlderProjectSeeds(const TTempDir&) {
    const auto settings = [](const QByteArray& keys, const QByteArray& values) {
        return Signature(u"⁅VUK_SINI⁆") + Sized(keys) + Sized(values);
    };
    const QByteArray entry = Sized("Spiel") + Sized(QByteArray(1, ntEntry)) + Sized("a,b\r\n");
    const QByteArray content = Signature(u"⁅VUK_STBL⁆") + Sized(Int32(1)) + Sized("Text,Text,Langtext,,,,,0") +
                               Signature(u"⁅VUK_JIXD⁆", 3) + settings("ptWndBorder", "0bsNone") +
                               ComponentTextToStream(EmptyPage) + settings("eCDName\r\nmIntroMsg", "0Alt\r\n1x,y") +
                               StoredTree({StoredNode(entry, {StoredNode(entry)})});
    QByteArrayList seeds;
    for (int version = 1; version < ProjectFileVersion; ++version)
        seeds += Signature(u"⁅VUK_JIXF⁆", version) + content;
    return seeds;
}

constexpr TReader Readers[] = {
    {"archive", ReadArchive, ArchiveSeeds},
    {"project-xml", ReadProjectXml, ProjectXmlSeeds},
    {"components", ReadComponents, ComponentSeeds},
    {"component-text", ReadComponentText, ComponentTextSeeds},
    {"older-project", OpenInEditor, OlderProjectSeeds},
};

} // namespace

std::span<const TReader> ProjectReaders() {
    return Readers;
}
