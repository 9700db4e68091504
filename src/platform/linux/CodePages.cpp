#include "platform/CodePages.h"

#include <QStringDecoder>

std::optional<QString> FromCodePage(const QByteArray& bytes, int codePage) {
    QStringDecoder decoder(("cp" + QByteArray::number(codePage)).constData());
    return decoder.isValid() ? std::optional<QString>(decoder(bytes)) : std::nullopt;
}
