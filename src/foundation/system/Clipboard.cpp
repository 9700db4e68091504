#include "foundation/system/Clipboard.h"

#include "toolkit/io/ByteReader.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

std::unique_ptr<QMimeData> Offer(const QString& format, const QByteArray& block) {
    auto data = std::make_unique<QMimeData>();
    data->setData(ClipboardMimeType(format), block);
    return data;
}

void Publish(std::unique_ptr<QMimeData> data) {
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::optional<QByteArray> BlockOf(const QString& format) {
    if (!ClipboardHasFormat(format))
        return std::nullopt;
    return QGuiApplication::clipboard()->mimeData()->data(ClipboardMimeType(format));
}

QByteArray UnicodeBlock(const QString& text) {
    QByteArray block;
    AppendUtf16(block, text);
    AppendLittleEndian<quint16>(block, 0);
    return block;
}

QString UpToZero(const QString& text) {
    return text.left(text.indexOf(QChar::Null));
}

} // namespace

QString ClipboardMimeType(const QString& format) {
    return "application/x-qt-windows-mime;value=\"" + format + u'"';
}

bool ClipboardHasFormat(const QString& format) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardMimeType(format));
}

void SetClipboardUnicodeText(const QString& format, const QString& text) {
    Publish(Offer(format, UnicodeBlock(text)));
}

void SetClipboardTextAndPlain(const QString& format, const QString& text, const QString& plainText) {
    std::unique_ptr<QMimeData> data = Offer(format, UnicodeBlock(text));
    data->setText(ToLf(plainText));
    Publish(std::move(data));
}

std::optional<QString> GetClipboardUnicodeText(const QString& format) {
    const std::optional<QByteArray> block = BlockOf(format);
    return block ? std::optional(UpToZero(TByteReader(*block).ReadUtf16(block->size() / 2))) : std::nullopt;
}

std::optional<QString> GetClipboardAnsiText(const QString& format) {
    const std::optional<QByteArray> block = BlockOf(format);
    return block ? std::optional(UpToZero(FromAnsi(*block))) : std::nullopt;
}

void StreamSaveToClipboard(const QString& format, const QByteArray& stream) {
    Publish(Offer(format, stream));
}

void StreamLoadFromClipboard(const QString& format, QByteArray& stream) {
    stream += BlockOf(format).value_or(QByteArray());
}
