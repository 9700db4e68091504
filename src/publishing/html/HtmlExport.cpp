#include "publishing/html/HtmlExport.h"

#include "foundation/files/PathText.h"
#include "foundation/files/TextFiles.h"
#include "foundation/text/Compose.h"
#include "foundation/text/Encodings.h"
#include "foundation/text/Html.h"
#include "menu/model/ContentTree.h"
#include "platform/ListingCache.h"
#include "platform/Paths.h"
#include "publishing/html/TemplateFiller.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <QSet>

namespace {

/// A template, or one block of it.
struct TTemplateText {
    QString FileName;
    QString Text;
};

/// The template of a page that lists the nodes of one level: Data is repeated for each of them.
struct TListTemplate {
    explicit TListTemplate(const QString& fileName)
        : Head(ReadBlock(fileName, "VUK_Head")), Data(ReadBlock(fileName, "VUK_Data")),
          Foot(ReadBlock(fileName, "VUK_Foot")) {}

    static TTemplateText ReadBlock(const QString& fileName, const QString& marker) {
        const QString ansi = ReadFileTextBetween(fileName, u'<' + marker + u'>', "</" + marker + u'>');
        return {fileName, IsUTF8File(fileName) ? QString::fromUtf8(ToAnsi(ansi)) : ansi};
    }

    TTemplateText Head;
    TTemplateText Data;
    TTemplateText Foot;
};

QString RequireTemplate(const QString& name, const QString& projectRoot) {
    if (const std::optional<QString> found = FindTemplate(name, projectRoot))
        return *found;
    throw EInOutError(Format("Die Vorlage \"%s\" wurde nicht gefunden.", name));
}

/// One run of ExportHtml.
class TSiteWriter {
public:
    TSiteWriter(const TJixFieldList& fields, const QString& projectRoot, const THtmlOptions& options)
        : FOutDir(ResolvePath(options.OutDir)), FTopPage(options.OutFile),
          FTopList(RequireTemplate(options.TemplCat1, projectRoot)),
          FSubList(options.TemplCat2.isEmpty() ? FTopList
                                               : TListTemplate(RequireTemplate(options.TemplCat2, projectRoot))),
          FFiller(fields) {
        FEntry.FileName = RequireTemplate(options.TemplEntry, projectRoot);
        FEntry.Text = LoadTextFile(FEntry.FileName, false) + CRLF;
        FFiller.OnUnknownTag = [this](const QString& name) { NoteUnknownTag(name); };
        FFiller.OnFileLinked = [this, projectRoot](const QString& value) {
            NoteFile(ToNativePath(CombinePath(projectRoot, value)), ExtractFilePath(value));
        };
    }

    THtmlSite Write(const TContentNode& first) {
        const TListingCache listings;
        WriteListPage(FTopList, &first, {.SubFile = FTopPage, .NavBack = FTopPage});
        return std::move(FSite);
    }

private:
    void WriteListPage(const TListTemplate& list, const TContentNode* first, const TTagValues& page) {
        QString html = Fill(list.Head, page) + CRLF;
        for (const TContentNode* node = first; node; node = node->NextSibling()) {
            const TTagValues own{.Title = node->Data.Caption,
                                 .SubTitle = node->Data.Caption,
                                 .SubFile = InsertNumberBeforeExt(FTopPage, ++FCounter, 1, {}),
                                 .NavBack = page.SubFile,
                                 .Node = &node->Data};
            TTagValues line = own;
            line.Title = page.Title;
            line.NavBack = page.NavBack;
            html += Fill(list.Data, line) + CRLF;

            if (node->IsCategory())
                WriteListPage(FSubList, node->Child(0), own);
            else
                WritePage(own.SubFile, ToAnsi(Fill(FEntry, own)));
        }
        html += Fill(list.Foot, page) + CRLF;
        WritePage(page.SubFile, StrToHtml(html, false, false, true).toLatin1());
    }

    QString Fill(const TTemplateText& source, const TTagValues& values) {
        FTemplateFile = source.FileName;
        return FFiller.Fill(source.Text, values);
    }

    void WritePage(const QString& name, const QByteArray& content) {
        const QString path = CombinePath(FOutDir, name);
        WriteFileBytes(path, content);
        NoteFile(path, {});
    }

    void NoteFile(const QString& path, const QString& serverFolder) {
        if (!FNotedFiles.contains(path)) {
            FNotedFiles.insert(path);
            FSite.Files.Add(path, serverFolder);
        }
    }

    void NoteUnknownTag(const QString& name) {
        const QString line = ExtractFileName(FTemplateFile) + Format(": Tag \"%s\" unbekannt.", name);
        if (!FSite.Errors.contains(line))
            FSite.Errors += line;
    }

    const QString FOutDir;
    const QString FTopPage;
    const TListTemplate FTopList;
    const TListTemplate FSubList;
    TTemplateText FEntry;
    TTemplateFiller FFiller;
    QString FTemplateFile;
    int FCounter = 0;
    QSet<QString> FNotedFiles;
    THtmlSite FSite;
};

} // namespace

std::optional<QString> FindTemplate(const QString& name, const QString& projectRoot) {
    for (const QString& path : {name, CombinePath(projectRoot, name)}) {
        if (FileExists(path))
            return path;
    }
    return std::nullopt;
}

THtmlSite ExportHtml(const TContentTree& tree, const TJixFieldList& fields, const QString& projectRoot,
                     const THtmlOptions& options) {
    const TContentNode* first = tree.First();
    if (first && options.IgnoreFirstEntry && !first->IsCategory())
        first = first->NextSibling();
    return first ? TSiteWriter(fields, projectRoot, options).Write(*first) : THtmlSite();
}
