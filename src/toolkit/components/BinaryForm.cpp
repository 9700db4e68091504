#include "toolkit/components/BinaryForm.h"

#include "toolkit/Exception.h"
#include "toolkit/text/Ansi.h"

#include <algorithm>
#include <cmath>
#include <utility>

using enum TStreamValue::TKind;

namespace {

enum TTypeByte : quint8 {
    tbEnd,
    tbList,
    tbInt8,
    tbInt16,
    tbInt32,
    tbExtended,
    tbShortText,
    tbIdent,
    tbFalse,
    tbTrue,
    tbBinary,
    tbSet,
    tbAnsiText,
    tbNil,
    tbCollection,
    tbSingle,
    tbCurrency,
    tbDate,
    tbUtf16Text,
    tbInt64,
    tbUtf8Text,
    tbDouble,
};

constexpr QByteArrayView Signature = "TPF0";
constexpr quint8 FlagsMark = 0xF0;
constexpr quint8 FlagBits = 0x07;
constexpr quint8 ChildPositionFlag = 0x02;
constexpr int MaxShortString = 255;
constexpr double CurrencyScale = 10'000;

[[noreturn]] void ThrowInvalid() {
    throw EReadError("Ungültiges Stream-Format");
}

/// Reads objects and values, and keeps count of their nesting.
class TBinaryReader {
public:
    explicit TBinaryReader(TByteReader& stream) : FStream(stream) {}

    TStreamObject ReadObject(int depth) {
        CheckDepth(depth);
        if ((FStream.PeekByte() & ~FlagBits) == FlagsMark && (FStream.Read<quint8>() & ChildPositionFlag))
            ReadBinaryInteger(FStream);
        TStreamObject object;
        object.ClassName = ReadName();
        object.Name = ReadName();
        object.Properties = ReadProperties(depth);
        while (!SkipEnd())
            object.Children.push_back(ReadObject(depth + 1));
        return object;
    }

    TStreamValue ReadValue(int depth) {
        CheckDepth(depth);
        switch (const auto type = TTypeByte(FStream.Read<quint8>())) {
        case tbNil:
            return {};
        case tbFalse:
        case tbTrue:
            return {vkBoolean, type == tbTrue};
        case tbInt8:
        case tbInt16:
        case tbInt32:
        case tbInt64:
            return {vkInteger, ReadInteger(type)};
        case tbExtended:
        case tbSingle:
        case tbCurrency:
        case tbDate:
        case tbDouble:
            return {vkFloat, ReadFloat(type)};
        case tbShortText:
        case tbAnsiText:
        case tbUtf16Text:
        case tbUtf8Text:
            return {vkText, ReadText(type)};
        case tbIdent:
            return {vkIdent, ReadName()};
        case tbSet:
            return {vkSet, ReadSet()};
        case tbBinary:
            return {vkBinary, FStream.ReadBytes(FStream.Read<qint32>())};
        case tbList:
        case tbCollection:
            return ReadItems(type, depth);
        default:
            ThrowInvalid();
        }
    }

    qint64 ReadInteger(TTypeByte type) {
        switch (type) {
        case tbInt8:
            return FStream.Read<qint8>();
        case tbInt16:
            return FStream.Read<qint16>();
        case tbInt32:
            return FStream.Read<qint32>();
        default:
            return FStream.Read<qint64>();
        }
    }

private:
    static void CheckDepth(int depth) {
        if (depth > MaxStreamDepth)
            throw EReadError("Der Stream ist zu tief verschachtelt.");
    }

    bool SkipEnd() {
        if (FStream.PeekByte() != tbEnd)
            return false;
        FStream.Skip(1);
        return true;
    }

    QString ReadName() { return QString::fromUtf8(FStream.ReadView(FStream.Read<quint8>())); }

    std::vector<TStreamProperty> ReadProperties(int depth) {
        std::vector<TStreamProperty> properties;
        while (!SkipEnd())
            properties.push_back({ReadName(), ReadValue(depth + 1)});
        return properties;
    }

    QStringList ReadSet() {
        QStringList members;
        while (!SkipEnd())
            members.append(ReadName());
        return members;
    }

    TStreamValue ReadItems(TTypeByte type, int depth) {
        TStreamValue value{type == tbList ? vkList : vkCollection};
        while (!SkipEnd())
            value.Items.push_back(type == tbList ? ReadValue(depth + 1) : ReadCollectionItem(depth));
        return value;
    }

    TStreamValue ReadCollectionItem(int depth) {
        TStreamValue item{vkItem};
        if (FStream.PeekByte() != tbList)
            item.Data = qint64(ReadBinaryInteger(FStream));
        if (FStream.Read<quint8>() != tbList)
            ThrowInvalid();
        item.Properties = ReadProperties(depth);
        return item;
    }

    QString ReadText(TTypeByte type) {
        const qint32 length = type == tbShortText ? FStream.Read<quint8>() : FStream.Read<qint32>();
        if (type == tbUtf16Text)
            return FStream.ReadUtf16(length);
        const QByteArrayView bytes = FStream.ReadView(length);
        return type == tbUtf8Text ? QString::fromUtf8(bytes) : FromAnsi(bytes);
    }

    double ReadFloat(TTypeByte type) {
        double value = 0;
        if (type == tbSingle)
            value = FStream.Read<float>();
        else if (type == tbCurrency)
            value = static_cast<double>(FStream.Read<qint64>()) / CurrencyScale;
        else
            value = type == tbExtended ? ReadExtended() : FStream.Read<double>();
        return std::isfinite(value) ? value : 0;
    }

    /// A mantissa of 64 bits with its leading one, then an exponent of 15 bits and the sign.
    double ReadExtended() {
        constexpr int ExponentBias = 16383 + 63;
        const auto mantissa = static_cast<double>(FStream.Read<quint64>());
        const auto high = FStream.Read<quint16>();
        return std::ldexp(high & 0x8000 ? -mantissa : mantissa, (high & 0x7FFF) - ExponentBias);
    }

    TByteReader& FStream;
};

void WriteType(QByteArray& stream, TTypeByte type) {
    stream.append(static_cast<char>(type));
}

template <typename T>
void WriteTyped(QByteArray& stream, TTypeByte type, T number) {
    WriteType(stream, type);
    AppendLittleEndian(stream, number);
}

void WriteShortString(QByteArray& stream, const QString& text) {
    const QByteArray bytes = text.toUtf8().left(MaxShortString);
    stream.append(static_cast<char>(bytes.size())).append(bytes);
}

void WriteText(QByteArray& stream, const QString& text) {
    if (text.size() <= MaxShortString && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; })) {
        WriteType(stream, tbShortText);
        WriteShortString(stream, text);
    } else {
        WriteTyped(stream, tbUtf16Text, static_cast<qint32>(text.size()));
        AppendUtf16(stream, text);
    }
}

void WriteProperties(QByteArray& stream, const std::vector<TStreamProperty>& properties) {
    for (const auto& property : properties) {
        WriteShortString(stream, property.Name);
        WriteBinaryValue(stream, property.Value);
    }
    WriteType(stream, tbEnd);
}

void WriteObject(QByteArray& stream, const TStreamObject& object) {
    WriteShortString(stream, object.ClassName);
    WriteShortString(stream, object.Name);
    WriteProperties(stream, object.Properties);
    for (const auto& child : object.Children)
        WriteObject(stream, child);
    WriteType(stream, tbEnd);
}

} // namespace

TStreamObject ReadBinaryObject(TByteReader& stream) {
    if (stream.ReadView(Signature.size()) != Signature)
        ThrowInvalid();
    return TBinaryReader(stream).ReadObject(0);
}

void WriteBinaryObject(QByteArray& stream, const TStreamObject& object) {
    stream.append(Signature);
    WriteObject(stream, object);
}

TStreamValue ReadBinaryValue(TByteReader& stream) {
    return TBinaryReader(stream).ReadValue(0);
}

void WriteBinaryValue(QByteArray& stream, const TStreamValue& value) {
    switch (value.Kind) {
    case vkNil:
        return WriteType(stream, tbNil);
    case vkBoolean:
        return WriteType(stream, value.Data.toBool() ? tbTrue : tbFalse);
    case vkInteger:
        return WriteBinaryInteger(stream, value.Data.toLongLong());
    case vkFloat:
        return WriteTyped(stream, tbDouble, value.Data.toDouble());
    case vkText:
        return WriteText(stream, value.Data.toString());
    case vkIdent:
        WriteType(stream, tbIdent);
        return WriteShortString(stream, value.Data.toString());
    case vkSet:
        WriteType(stream, tbSet);
        for (const QString& member : value.Data.toStringList())
            WriteShortString(stream, member);
        return WriteType(stream, tbEnd);
    case vkBinary:
        WriteTyped(stream, tbBinary, static_cast<qint32>(value.Data.toByteArray().size()));
        stream.append(value.Data.toByteArray());
        return;
    case vkList:
    case vkCollection:
        WriteType(stream, value.Kind == vkList ? tbList : tbCollection);
        for (const auto& item : value.Items)
            WriteBinaryValue(stream, item);
        return WriteType(stream, tbEnd);
    case vkItem:
        if (value.Data.isValid())
            WriteBinaryInteger(stream, value.Data.toLongLong());
        WriteType(stream, tbList);
        return WriteProperties(stream, value.Properties);
    }
}

int ReadBinaryInteger(TByteReader& stream) {
    const auto type = TTypeByte(stream.Read<quint8>());
    if (type != tbInt8 && type != tbInt16 && type != tbInt32)
        ThrowInvalid();
    return static_cast<int>(TBinaryReader(stream).ReadInteger(type));
}

void WriteBinaryInteger(QByteArray& stream, qint64 value) {
    if (std::in_range<qint8>(value))
        WriteTyped(stream, tbInt8, static_cast<qint8>(value));
    else if (std::in_range<qint16>(value))
        WriteTyped(stream, tbInt16, static_cast<qint16>(value));
    else if (std::in_range<qint32>(value))
        WriteTyped(stream, tbInt32, static_cast<qint32>(value));
    else
        WriteTyped(stream, tbInt64, value);
}
