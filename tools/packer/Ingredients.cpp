#include "packer/Ingredients.h"

#include "foundation/text/Split.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/richtext/RichDocument.h"
#include "toolkit/richtext/RichPicture.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

/// The file and the ID of a reference; a "#" in the name of a folder is no ID.
TTextHalves SplitReference(const QString& reference) {
    const TTextHalves parts = SplitAtText(ExtractFileName(reference), "#");
    return {ExtractFilePath(reference) + parts.Left, parts.Right};
}

QString WithEmbeddedPictures(QString html, const QString& folder) {
    static const QRegularExpression source(R"re(<img [^>]*src="(?!data:)([^"]+)")re");
    for (auto match = source.match(html); match.hasMatch(); match = source.match(html)) {
        const QString address = PictureFormat(LoadPicture(folder + match.captured(1)).Bytes()).value().name();
        html.replace(match.capturedStart(1), match.capturedLength(1), address);
    }
    return html;
}

} // namespace

QImage RenderSvg(const QString& reference) {
    const auto [fileName, id] = SplitReference(reference);
    QSvgRenderer drawing(fileName);
    if (!drawing.isValid() || (!id.isEmpty() && !drawing.elementExists(id)))
        throw EReadError("cannot draw " + reference);

    QImage image(id.isEmpty() ? drawing.defaultSize() : drawing.boundsOnElement(id).size().toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    id.isEmpty() ? drawing.render(&painter) : drawing.render(&painter, id);
    painter.end();
    return image;
}

TPicture LoadPicture(const QString& reference) {
    return SplitReference(reference).Left.endsWith(".svg") ? TPicture::FromBytes(ToPngFile(RenderSvg(reference)))
                                                           : TPicture::FromFile(reference);
}

QString RvfFromHtml(const QString& fileName) {
    TRichDocument document;
    // The file's last line break would become a blank without the text's format.
    const QString html = QString::fromUtf8(ReadFileBytes(fileName)).trimmed();
    document.setHtml(WithEmbeddedPictures(html, ExtractFilePath(fileName)));
    return document.ToRvf();
}
