#include "foundation/files/FileTypes.h"

#include "foundation/files/PathText.h"
#include "foundation/text/Search.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/ui/LazyIcon.h"

#include <QFileIconProvider>
#include <QMimeDatabase>

#include <algorithm>

bool MatchesMaskList(const QStringList& masks, const QString& fileName, bool addDotIfNoExt, QChar anyChar,
                     QChar oneChar) {
    const QString name = addDotIfNoExt && !HasFileExt(fileName) ? fileName + u'.' : fileName;
    return std::ranges::any_of(masks, [&](const QString& mask) { return MatchWildcard(mask, name, anyChar, oneChar); });
}

QString MakeFileMask(const QStringList& exts) {
    QStringList masks;
    for (const QString& ext : exts)
        masks << (ext.startsWith(u'*') ? "" : ext.startsWith(u'.') ? "*" : "*.") + ext;
    return masks.join(u';');
}

bool IsTextFileExt(const QString& fileName) {
    static const QStringList extensions =
        QString("htm html xhtml css txt ini csv c cpp h cfg pas dpr dfm dti ~pas ~dpr ~dfm ~dti cfm cfml cfc dbm asp "
                "aspx asmx asax inc asa shtm shtml js vb vbs bas vbp vbw cgi pl sql vtm vtml wizml wml xml xsl jsp "
                "java php php3 htc smil smi bat sh rss pm php4 php5 phtml ram rt m3u wax wvx wmx")
            .split(u' ');
    return extensions.contains(ExtractFileExt(fileName).mid(1), Qt::CaseInsensitive);
}

QIcon GetSmallFileIcon(const QString& fileName) {
    return LazyIcon([fileName] {
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(ExtractFileName(fileName), QMimeDatabase::MatchExtension);
        const QIcon anyFile = QFileIconProvider().icon(QFileIconProvider::File);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), anyFile));
    });
}
