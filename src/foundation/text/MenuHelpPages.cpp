#include "foundation/text/MenuHelpPages.h"

#include "foundation/files/Locations.h"
#include "foundation/text/Compose.h"
#include "foundation/text/Lists.h"
#include "foundation/text/Replace.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

constexpr int MaxNameLength = 15;
constexpr QSize PictureSize(16, 16);
constexpr int JpegQuality = 100;

/// Takes the title, the menu path, the shortcut and the picture.
constexpr const char* PageTemplate = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<title>%0:s</title>
<meta http-equiv="content-type" content="text/html; charset=ISO-8859-1">
<link href="../hilfe.css" rel="stylesheet">
</head>

<body>
<h2 class="head">%0:s</h2>

<p><table class="cmd">
<tr><td class="cmdt">Men&uuml;:</td><td class="cmd">%1:s</td></tr>
<tr><td class="cmdt">Tastenkürzel:</td><td class="cmd">%2:s</td></tr>
<tr><td class="cmdt">Symbolleiste:</td><td class="cmd">%3:s</td></tr>
</table><br><br></p>
<!-- BEGIN CONTENT -->


<!-- END CONTENT -->
</body>
</html>
)";

/// "Neues Projekt öffnen..." gives "NeuesProjektOef".
QString PageNameOf(QString caption) {
    for (qsizetype i = 1; i < caption.size() - 1; ++i) {
        if (caption[i - 1] == u' ')
            caption[i] = caption[i].toUpper();
    }
    caption.removeIf([](QChar c) { return c < u' ' || QStringView(u"./\\& ,()[]-*?<>|:\"").contains(c); });
    return ReplaceMulti(caption, {"Ä", "Ö", "Ü", "ä", "ö", "ü", "ß"}, {"Ae", "Oe", "Ue", "ae", "oe", "ue", "ss"})
        .left(MaxNameLength);
}

QByteArray JpegOf(const QIcon& icon) {
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "JPEG", JpegQuality);
    return buffer.data();
}

/// Writes the pages of one menu and gathers their contents list.
class THelpPageWriter {
public:
    explicit THelpPageWriter(const QString& folder) : FFolder(IncludeTrailingPathDelimiter(folder)) {}

    void Write(const QMenuBar& mainMenu) {
        for (const QAction* item : mainMenu.actions()) {
            if (!item->isSeparator())
                WriteList({item}, {}, {}, 0);
        }
        WriteFileBytes(FFolder + "_Index.txt", ToAnsi(LinesToText(FContents)));
    }

private:
    void WriteList(const QList<const QAction*>& items, const QString& prefix, const QString& menuPath, int level) {
        AddContents(level, "<UL>");
        for (const QAction* item : items) {
            if (!item->isSeparator())
                WriteMenuItemHelpPage(*item, prefix, menuPath, level + 1);
        }
        AddContents(level, "</UL>");
    }

    void WriteMenuItemHelpPage(const QAction& item, const QString& prefix, const QString& parentPath, int level) {
        const QString name = UniqueName(prefix + PageNameOf(item.text()));
        const QString title = ReplaceUnescapedChar(RemoveChar(item.text(), u'.'), u'&', {});
        const QString menuPath = ConcatWithSeparator(" | ", parentPath, title);
        const QString shortcut =
            item.shortcut().isEmpty() ? "keins" : item.shortcut().toString(QKeySequence::NativeText);
        const QString picture = item.icon().isNull() ? "keins" : WritePicture(item.icon(), name + ".jpg");
        const QString pageFile = FFolder + name + ".htm";
        WriteFileBytes(pageFile, ToAnsi(Format(ToCrLf(PageTemplate), title, menuPath, shortcut, picture)));

        AddContents(level, R"(<LI> <OBJECT type="text/sitemap">)");
        AddContents(level + 1, Format(R"(<param name="Name" value="%s">)", title));
        AddContents(level + 1, Format(R"(<param name="Local" value="XXXX\%s">)", pageFile));
        AddContents(level + 1, "</OBJECT>");
        if (const QMenu* menu = item.menu(); menu && !menu->isEmpty()) {
            const QList<QAction*> items = menu->actions();
            WriteList({items.begin(), items.end()}, name, menuPath, level);
        }
    }

    /// Returns the element that shows the picture.
    QString WritePicture(const QIcon& icon, const QString& fileName) const {
        WriteFileBytes(FFolder + fileName, JpegOf(icon));
        return Format(R"(<img src="%s">)", fileName);
    }

    QString UniqueName(const QString& wanted) {
        QString name = wanted;
        for (int number = 1; AddUniqueString(FNames, name) < 0; ++number)
            name = wanted + QString::number(number);
        return name;
    }

    void AddContents(int level, const QString& line) { FContents += QString(level, u'\t') + line; }

    QString FFolder;
    QStringList FNames;
    QStringList FContents;
};

} // namespace

void GenerateMenuHelpPages(const QMenuBar& mainMenu, QString folder) {
    if (folder.isEmpty())
        folder = AppFilePath("_Auto-Help-Main");
    ForceDirectories(folder);
    THelpPageWriter(folder).Write(mainMenu);
}
