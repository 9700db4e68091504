#include "platform/CodePages.h"

#include "platform/windows/Win32.h"

std::optional<QString> FromCodePage(const QByteArray& bytes, int codePage) {
    if (!IsValidCodePage(codePage))
        return std::nullopt;
    const auto convert = [&](QString& text) {
        return MultiByteToWideChar(codePage, 0, bytes.constData(), bytes.size(),
                                   reinterpret_cast<wchar_t*>(text.data()), text.size());
    };
    // Without room the call tells how much it needs.
    QString text;
    text.resize(convert(text));
    convert(text);
    return text;
}
