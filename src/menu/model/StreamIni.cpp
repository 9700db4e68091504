#include "menu/model/StreamIni.h"

#include "foundation/crypt/QivCrypt.h"
#include "foundation/graphics/Colors.h"
#include "foundation/text/SmallValues.h"
#include "menu/model/OlderStreams.h"
#include "toolkit/components/StreamSignature.h"
#include "toolkit/text/CommaText.h"
#include "toolkit/text/Numbers.h"

#include <QScopeGuard>

namespace {

constexpr QChar SingleLineMarker = u'0';
constexpr QChar MultiLineMarker = u'1';

} // namespace

void TStreamIni::WriteString(const QString& ident, const QString& value) {
    if (!SupportStream)
        Store(ident, value);
    else if (value.contains(u'\r') || value.contains(u'\n'))
        WriteStrings(ident, TextToLines(value));
    else
        Store(ident, SingleLineMarker + value);
}

void TStreamIni::WriteStrings(const QString& ident, const QStringList& lines) {
    Store(ident, SupportStream ? MultiLineMarker + ToCommaText(lines) : LinesToText(lines));
}

void TStreamIni::WriteInteger(const QString& ident, int value) {
    Store(ident, QString::number(value));
}

void TStreamIni::WriteBool(const QString& ident, bool value) {
    Store(ident, BoolToIniStr(value));
}

void TStreamIni::WriteColor(const QString& ident, TColor value) {
    WriteString(ident, ColorToHex(value));
}

void TStreamIni::WriteStringCrypted(const QString& ident, const QString& value, const QString& cryptKey) {
    WriteString(ident, EncryptSetting(value, cryptKey));
}

QString TStreamIni::ReadString(const QString& ident, const QString& fallback) const {
    if (!SupportStream)
        return FValues.value(IndexOf(ident), fallback);
    const QString text = Stored(ident);
    if (text.isEmpty())
        return fallback;
    return text.front() == SingleLineMarker ? text.sliced(1) : CommaTextToText(text.sliced(1));
}

int TStreamIni::ReadInteger(const QString& ident, int fallback) const {
    return StrToIntDef(Stored(ident), fallback);
}

bool TStreamIni::ReadBool(const QString& ident, bool fallback) const {
    const QString text = Stored(ident);
    return text.isEmpty() ? fallback : IniStrToBool(text);
}

TColor TStreamIni::ReadColor(const QString& ident, TColor fallback) const {
    return HexToColor(ReadString(ident, ColorToHex(fallback)), clNone);
}

QString TStreamIni::ReadStringCrypted(const QString& ident, const QString& fallback, const QString& cryptKey) const {
    return DecryptSetting(ReadString(ident), cryptKey, fallback);
}

void TStreamIni::DeleteKey(const QString& ident) {
    if (const qsizetype index = IndexOf(ident); index >= 0) {
        FKeys.removeAt(index);
        FValues.removeAt(index);
    }
}

void TStreamIni::Clear() {
    FKeys.clear();
    FValues.clear();
}

void TStreamIni::Assign(const TStreamIni& source) {
    FKeys = source.FKeys;
    FValues = source.FValues;
}

void TStreamIni::SaveToXML(TXmlNode node) {
    emit BeforeSaveToStream();
    for (qsizetype i = 0; i < FKeys.size(); ++i) {
        TXmlNode element = node.Add(FKeys[i]);
        if (FValues[i].contains(CRLF))
            element.AddTexts("Line", TextToLines(FValues[i]));
        else
            element.SetText(FValues[i]);
    }
}

void TStreamIni::LoadFromXML(TXmlNode node) {
    Clear();
    for (const TXmlNode element : node.Children()) {
        FKeys += element.Name();
        FValues += element.Find("Line") ? LinesToText(element.ChildTexts("Line")) : element.Text();
    }
    emit AfterLoadFromStream();
}

void TStreamIni::LoadFromStream(TByteReader& stream) {
    Clear();
    const auto announce = qScopeGuard([this] { emit AfterLoadFromStream(); });
    if (ReadStreamSignature(stream, u"⁅VUK_SINI⁆") != 1)
        return;
    const QStringList keys = TextToLines(ReadSizedAnsi(stream));
    FValues = TextToLines(ReadSizedAnsi(stream));
    FValues.resize(keys.size());
    FKeys = keys;
}

qsizetype TStreamIni::IndexOf(const QString& ident) const {
    const auto found = std::ranges::find_if(FKeys, [&](const QString& key) { return SameText(key, ident); });
    return found == FKeys.end() ? -1 : found - FKeys.begin();
}

void TStreamIni::Store(const QString& ident, const QString& text) {
    if (const qsizetype index = IndexOf(ident); index >= 0) {
        FValues[index] = text;
    } else {
        FKeys += ident;
        FValues += text;
    }
}
