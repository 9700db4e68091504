#include "foundation/files/PeImage.h"

#include "toolkit/Exception.h"
#include "toolkit/io/ByteReader.h"

#include <algorithm>

namespace {

constexpr qint64 HeaderPointer = 0x3C;

// Offsets from the "PE" signature.
constexpr qint64 SectionCountField = 6;
constexpr qint64 SymbolTableField = 12;
constexpr qint64 OptionalHeaderSizeField = 20;
constexpr qint64 OptionalHeader = 24;
constexpr qint64 DataSizeField = OptionalHeader + 8;
constexpr qint64 SectionAlignmentField = OptionalHeader + 32;
constexpr qint64 FileAlignmentField = OptionalHeader + 36;
constexpr qint64 ImageSizeField = OptionalHeader + 56;
constexpr qint64 CheckSumField = OptionalHeader + 64;
constexpr qint64 Directories32 = OptionalHeader + 96;
constexpr qint64 Directories64 = OptionalHeader + 112;
constexpr quint16 Magic64 = 0x20B;

// Offsets in a section's header.
constexpr qint64 VirtualSizeField = 8;
constexpr qint64 AddressField = 12;
constexpr qint64 RawSizeField = 16;
constexpr qint64 RawOffsetField = 20;
constexpr qint64 FlagsField = 36;
constexpr qint64 SectionHeaderSize = 40;
constexpr quint32 DiscardableFlag = 0x02000000;

constexpr int ResourceDirectory = 2;
constexpr int SignatureDirectory = 4;
constexpr int MaxDirectories = 16;
constexpr qint64 MaxAlignment = 1 << 20;

// A resource table is a header and its entries; an entry leads to a further table or to a leaf.
constexpr qint64 TableCountsField = 12;
constexpr qint64 TableHeaderSize = 16;
constexpr qint64 EntrySize = 8;
constexpr qint64 LeafSize = 16;
constexpr quint32 IndirectFlag = 0x80000000;

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw EReadError(complaint);
}

QByteArrayView Slice(const QByteArray& data, qint64 offset, qint64 size) {
    Require(offset >= 0 && offset + size <= data.size(), "The program file is truncated.");
    return QByteArrayView(data).sliced(offset, size);
}

template <typename T = quint32>
qint64 Get(const QByteArray& data, qint64 offset) {
    return qFromLittleEndian<T>(Slice(data, offset, sizeof(T)).data());
}

template <typename T = quint32>
void Put(QByteArray& data, qint64 offset, qint64 value) {
    Slice(data, offset, sizeof(T));
    qToLittleEndian(static_cast<T>(value), data.data() + offset);
}

void Add(QByteArray& data, qint64 offset, qint64 amount) {
    Put(data, offset, Get(data, offset) + amount);
}

qint64 AlignUp(qint64 size, qint64 alignment) {
    Require(alignment > 0 && alignment <= MaxAlignment, "The program file has an invalid alignment.");
    return (size + alignment - 1) / alignment * alignment;
}

/// Reads the three levels of tables of a resource section.
class TResourceReader {
public:
    TResourceReader(QByteArray section, qint64 address)
        : FSection(std::move(section)), FAddress(address), FBudget(4 * FSection.size()) {}

    template <typename Value>
    void Read(qint64 table, std::map<TResourceId, Value>& target) {
        const qint64 counts = table + TableCountsField;
        const qint64 count = Get<quint16>(FSection, counts) + Get<quint16>(FSection, counts + 2);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 entry = table + TableHeaderSize + i * EntrySize;
            Spend(EntrySize);
            Read(Get(FSection, entry + 4) & ~IndirectFlag, target[ReadId(Get(FSection, entry))]);
        }
    }

private:
    void Read(qint64 leaf, QByteArray& target) {
        const qint64 size = Get(FSection, leaf + 4);
        Spend(size);
        target = Slice(FSection, Get(FSection, leaf) - FAddress, size).toByteArray();
    }

    TResourceId ReadId(qint64 field) {
        if (!(field & IndirectFlag))
            return static_cast<quint16>(field);
        TByteReader reader(FSection);
        reader.Seek(field & ~IndirectFlag);
        const qint64 length = reader.Read<quint16>();
        Spend(length);
        return reader.ReadUtf16(length);
    }

    /// Entries that all lead to the same place could make a small file stand for any amount of data.
    void Spend(qint64 bytes) {
        FBudget -= bytes;
        Require(FBudget >= 0, "The program's resources are damaged.");
    }

    QByteArray FSection;
    qint64 FAddress;
    qint64 FBudget;
};

/// Builds a resource section for the address at which it will be loaded.
class TResourceWriter {
public:
    TResourceWriter(const TResources& resources, qint64 address) : FAddress(address) {
        // Tools expect all tables ahead of the data.
        FSection.fill('\0', TablesSize(resources));
        Write(resources);
    }

    QByteArray Section() const { return FSection; }

private:
    static qint64 TablesSize(const QByteArray&) { return LeafSize; }

    template <typename Value>
    static qint64 TablesSize(const std::map<TResourceId, Value>& table) {
        qint64 size = TableHeaderSize;
        for (const auto& [id, value] : table)
            size += EntrySize + TablesSize(value);
        return size;
    }

    /// These return what the entry above has to hold.
    template <typename Value>
    qint64 Write(const std::map<TResourceId, Value>& table) {
        const qint64 count = std::ssize(table);
        const qint64 start = Reserve(TableHeaderSize + count * EntrySize);
        const qint64 named =
            std::ranges::count_if(table, [](const auto& item) { return std::holds_alternative<QString>(item.first); });
        Put<quint16>(FSection, start + TableCountsField, named);
        Put<quint16>(FSection, start + TableCountsField + 2, count - named);
        qint64 entry = start + TableHeaderSize;
        for (const auto& [id, value] : table) {
            Put(FSection, entry, WriteId(id));
            Put(FSection, entry + 4, Write(value));
            entry += EntrySize;
        }
        return start | IndirectFlag;
    }

    qint64 Write(const QByteArray& data) {
        const qint64 leaf = Reserve(LeafSize);
        Put(FSection, leaf, FAddress + Append(data));
        Put(FSection, leaf + 4, data.size());
        return leaf;
    }

    qint64 WriteId(const TResourceId& id) {
        const QString* name = std::get_if<QString>(&id);
        if (!name)
            return std::get<quint16>(id);
        QByteArray counted;
        AppendLittleEndian(counted, static_cast<quint16>(name->size()));
        AppendUtf16(counted, *name);
        return Append(counted) | IndirectFlag;
    }

    qint64 Reserve(qint64 size) { return std::exchange(FNextTable, FNextTable + size); }

    qint64 Append(const QByteArray& data) {
        constexpr qint64 DataAlignment = 8;
        const qint64 start = FSection.size();
        FSection += data.leftJustified(AlignUp(data.size(), DataAlignment), '\0');
        return start;
    }

    QByteArray FSection;
    qint64 FAddress;
    qint64 FNextTable = 0;
};

} // namespace

TPeImage::TPeImage(QByteArray file) : FFile(std::move(file)) {
    Require(FFile.startsWith("MZ"), "The file is not a Windows program.");
    FHeader = Get(FFile, HeaderPointer);
    Require(Slice(FFile, FHeader, 4) == QByteArrayView("PE\0\0", 4), "The file is not a Windows program.");
    FDirectories = FHeader + (Get<quint16>(FFile, FHeader + OptionalHeader) == Magic64 ? Directories64 : Directories32);
    FDirectoryCount = static_cast<int>(std::min<qint64>(Get(FFile, FDirectories - 4), MaxDirectories));

    qint64 header = FHeader + OptionalHeader + Get<quint16>(FFile, FHeader + OptionalHeaderSizeField);
    for (qint64 left = Get<quint16>(FFile, FHeader + SectionCountField); left > 0; --left) {
        const auto field = [&](qint64 offset) { return Get(FFile, header + offset); };
        FSections.push_back({header, field(VirtualSizeField), field(AddressField), field(RawSizeField),
                             field(RawOffsetField), (field(FlagsField) & DiscardableFlag) != 0});
        Slice(FFile, FSections.back().RawOffset, FSections.back().RawOffset ? FSections.back().RawSize : 0);
        header += SectionHeaderSize;
    }
}

qint64 TPeImage::DirectoryOffset(int index) const {
    constexpr qint64 AddressAndSize = 8;
    return FDirectories + index * AddressAndSize;
}

qint64 TPeImage::DirectoryAddress(int index) const {
    return index < FDirectoryCount ? Get(FFile, DirectoryOffset(index)) : 0;
}

const TPeImage::TSection& TPeImage::ResourceSection() const {
    const auto section = std::ranges::find(FSections, DirectoryAddress(ResourceDirectory), &TSection::Address);
    Require(section != FSections.end(), "The program's resources have no section of their own.");
    return *section;
}

TResources TPeImage::ReadResources() const {
    TResources resources;
    if (DirectoryAddress(ResourceDirectory) != 0) {
        const TSection& section = ResourceSection();
        TResourceReader(Slice(FFile, section.RawOffset, section.RawSize).toByteArray(), section.Address)
            .Read(0, resources);
    }
    return resources;
}

QByteArray TPeImage::WithResources(const TResources& resources) const {
    const TSection& section = ResourceSection();
    const QByteArray content = TResourceWriter(resources, section.Address).Section();
    // The section never shrinks, so that what follows it has to move only when there is no other way.
    const qint64 virtualSize = std::max<qint64>(content.size(), section.VirtualSize);
    const qint64 rawSize = std::max(AlignUp(content.size(), Get(FFile, FHeader + FileAlignmentField)), section.RawSize);
    const qint64 alignment = Get(FFile, FHeader + SectionAlignmentField);
    const qint64 addressShift = AlignUp(virtualSize, alignment) - AlignUp(section.VirtualSize, alignment);

    QByteArray file = FFile;
    MoveWhatFollows(file, section, addressShift, rawSize - section.RawSize);
    Put(file, section.HeaderOffset + VirtualSizeField, virtualSize);
    Put(file, section.HeaderOffset + RawSizeField, rawSize);
    Put(file, DirectoryOffset(ResourceDirectory) + 4, content.size());
    Put(file, FHeader + CheckSumField, 0);
    if (DirectoryAddress(SignatureDirectory) != 0)
        Put<quint64>(file, DirectoryOffset(SignatureDirectory), 0);
    return file.replace(section.RawOffset, section.RawSize, content.leftJustified(rawSize, '\0'));
}

void TPeImage::MoveWhatFollows(QByteArray& file, const TSection& grown, qint64 addressShift, qint64 rawShift) const {
    for (const TSection& section : FSections) {
        if (section.Address > grown.Address) {
            // Relocations and debugging data may move; the code holds the addresses of everything else.
            Require(addressShift == 0 || section.IsDiscardable, "There is no room behind the program's resources.");
            Add(file, section.HeaderOffset + AddressField, addressShift);
        }
        if (section.RawOffset > grown.RawOffset)
            Add(file, section.HeaderOffset + RawOffsetField, rawShift);
    }
    for (int index = 0; index < FDirectoryCount; ++index) {
        if (index == SignatureDirectory || DirectoryAddress(index) <= grown.Address)
            continue;
        Require(DirectoryAddress(index) >= grown.Address + grown.VirtualSize,
                "The program's resources have no section of their own.");
        Add(file, DirectoryOffset(index), addressShift);
    }
    if (Get(file, FHeader + SymbolTableField) > grown.RawOffset)
        Add(file, FHeader + SymbolTableField, rawShift);
    Add(file, FHeader + ImageSizeField, addressShift);
    Add(file, FHeader + DataSizeField, rawShift);
}
