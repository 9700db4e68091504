#include "designer/inspector/PropertyHelpPages.h"

#include "designer/inspector/sheets/Sheets.h"
#include "designer/surface/ObjectKinds.h"
#include "foundation/files/Locations.h"
#include "foundation/files/PathText.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

namespace {

constexpr char PageTemplate[] = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>%0:s</title>
<link rel="stylesheet" type="text/css" href="../../hilfe.css">
</head>
<body>
<h1>%0:s</h1>
<p>Diese Eigenschaften ändern Sie im Eigenschaftseditor, links neben der Oberfläche im Designer.</p>
<p>Mit dem Menüpunkt "Extras | Eigenschafts-Hilfe" sehen Sie die Erklärung jeder Eigenschaft auch dort.</p>
<p>Seiten: %1:s</p>
%2:s</body>
</html>
)";

/// Writes the rows of one sheet, and opens and closes their tabs and groups as they change.
class TRowListWriter {
public:
    explicit TRowListWriter(const TRows& rows) {
        for (const TRow& row : rows) {
            MoveTo(row.Groups);
            Body += Format("<div class=\"propname\">%s</div>\n<ul>%s</ul>\n", row.Caption.toHtmlEscaped(), row.Help);
        }
        MoveTo({});
    }

    QStringList TabLinks;
    QString Body;

private:
    void MoveTo(const QStringList& groups) {
        for (; FOpen != groups.mid(0, FOpen.size()); FOpen.removeLast()) {
            if (FOpen.size() > 1)
                Body += "</ul>\n";
        }
        for (const QString& caption : groups.mid(FOpen.size())) {
            if (FOpen.isEmpty())
                OpenTab(caption.toHtmlEscaped());
            else
                Body += Format("<div class=\"groupname\">%s</div>\n<ul>\n", caption.toHtmlEscaped());
            FOpen += caption;
        }
    }

    void OpenTab(const QString& caption) {
        const int number = int(TabLinks.size()) + 1;
        TabLinks += Format("<a href=\"#p%d\">%s</a>", number, caption);
        Body += Format("<a name=\"p%d\"></a>\n<h2>Seite %s</h2>\n", number, caption);
    }

    QStringList FOpen;
};

void WritePage(const QString& folder, const TSheetTable& table, const QString& displayName) {
    const TRowListWriter rows(table.Rows);
    const QString page =
        Format(PageTemplate, "Eigenschaften vom " + displayName + "-Objekt", rows.TabLinks.join(", "), rows.Body);
    WriteFileBytes(CombinePath(folder, "Prop" + table.ShortName + ".htm"), ToCrLf(page).toUtf8());
}

} // namespace

void GeneratePropertyHelpPages(QString folder) {
    if (folder.isEmpty())
        folder = AppFilePath("_Auto-Help-Prop");
    ForceDirectories(folder);
    for (const TJixKind kind : AllKinds)
        WritePage(folder, SheetOfKind(kind), KindInfo(kind).Caption);
    WritePage(folder, WindowSheet(), WindowKindCaption);
}
