#include "entries/import/WqtFile.h"

#include "entries/fields/FieldValues.h"
#include "entries/import/NodeBatch.h"
#include "foundation/files/PathText.h"
#include "foundation/text/LineReader.h"
#include "project/Conversions.h"
#include "project/Defaults.h"
#include "project/Project.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

namespace {

/// Where a value stands in its block of lines. Both count from 1.
struct TPlace {
    int Line = 0;
    int Column = 0;

    QString In(const QStringList& block) const { return block[Line - 1].mid(Column - 1); }
    int NumberIn(const QStringList& block) const { return StrToInt(In(block)); }
};

constexpr int HeadLines = 15;
constexpr TPlace MenuName{4, 7};
constexpr TPlace Music{5, 7};
constexpr TPlace PictureFolder{6, 16};
constexpr TPlace ProgramName{11, 11};
constexpr TPlace CategoryCount{15, 7};

constexpr int CategoryLines = 3;
constexpr TPlace CategoryName{1, 6};
constexpr TPlace CategoryID{2, 12};
constexpr TPlace CategoryParent{3, 10};

constexpr int EntryHeadLines = 3;
constexpr TPlace EntryCount{3, 7};

constexpr int EntryLines = 22;
constexpr TPlace EntryName{1, 6};
constexpr TPlace EntryCategory{18, 10};
constexpr TPlace EntrySubCategory{19, 13};

constexpr std::pair<const char*, TPlace> SystemFlags[] = {
    {"95", {8, 4}}, {"98", {9, 4}}, {"ME", {10, 4}}, {"NT", {11, 4}}, {"2000", {12, 6}}, {"XP", {13, 4}},
};

enum TValueKind { vkText, vkPath, vkPicture, vkSystems };

struct TEntryValue {
    TPlace Place;
    TSourceValue Value;
    TValueKind Kind = vkText;
};

constexpr TEntryValue EntryValues[] = {
    {EntryName, {"cbImpName", "Programmname -->", "Titel"}},
    {{3, 9}, {"cbImpVersion", "Version -->", "Version"}},
    {{4, 7}, {"cbImpShort", "Kurze Beschreibung -->", "BeschrKurz", true}},
    {{5, 6}, {"cbImpLong", "Lange Beschreibung -->", "BeschrLang", true}},
    {{6, 6}, {"cbImpType", "Lizenztyp -->", "Lizenz"}},
    {{7, 9}, {"cbImpCaption", "Button-Beschriftung -->", "SchalterBeschr"}},
    {{}, {"cbImpOS", "Betriebssysteme -->", "System"}, vkSystems},
    {{14, 9}, {"cbImpPreview", "Vorschau-Grafik -->", "Bild"}, vkPicture},
    {{16, 13}, {"cbImpProgramm", "Programmdatei mit Pfadangabe -->", "PfadDatei"}, vkPath},
    {{17, 6}, {"cbImpSize", "Dateigröße -->", "Groesse"}},
    {{21, 19}, {"cbImpAdditionalCaption", "Zusätzliche Registerkarte Bezeichnung -->", "ZusatzUeberschr"}},
    {{22, 16}, {"cbImpAdditionalText", "Zusätzliche Registerkarte Textinhalt -->", "ZusatzText", true}},
};

QString SystemsIn(const QStringList& block) {
    QStringList names;
    for (const auto& [name, place] : SystemFlags) {
        if (place.In(block) == u"true")
            names += name;
    }
    return names.isEmpty() ? QString() : "Windows " + names.join(", ");
}

QString WithoutLeadingBackslash(const QString& path) {
    return path.startsWith(u'\\') ? path.sliced(1) : path;
}

/// Reads one file from top to bottom.
class TWqtReader {
public:
    TWqtReader(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices)
        : FBatch(batch), FFields(batch.Project().Fields), FFileName(fileName), FChoices(choices),
          FLines(CreateTextFileReader(fileName, encANSI)) {}

    void Read() {
        const QStringList head = ReadBlock(HeadLines);
        const int categories = CategoryCount.NumberIn(head);
        ApplyHead(head);
        for (int i = 0; i < categories; ++i)
            AddCategory(ReadBlock(CategoryLines));
        const int entries = EntryCount.NumberIn(ReadBlock(EntryHeadLines));
        for (int i = 0; i < entries; ++i)
            AddEntry(ReadBlock(EntryLines));
    }

private:
    QStringList ReadBlock(int lineCount) {
        QStringList block;
        while (block.size() < lineCount) {
            if (FLines.AtEnd())
                throw EReadError(Format("Die Datei \"%s\" ist unvollständig oder keine Opalstart Datei.", FFileName));
            block += FLines.ReadLine();
        }
        return block;
    }

    void ApplyHead(const QStringList& head) {
        TProject& project = FBatch.Project();
        TProjectOptions options = project.Options();
        options.eCDName = MenuName.In(head);
        options.eMusik = Music.In(head);
        options.eExeName = ProgramName.In(head);
        project.SetOptions(options);
        project.SetNotSaved();
        FPictureFolder = PictureFolder.In(head);
    }

    void AddCategory(const QStringList& block) {
        const QString name = CategoryName.In(block);
        const int id = CategoryID.NumberIn(block);
        QStringList values = InitContent(FFields);
        FillField(FFields, values, TitleFieldName, name);
        TContentNode* category =
            FBatch.Add({ntCategory, name, values, FCategories.value(CategoryParent.NumberIn(block))});
        if (!FCategories.contains(id))
            FCategories.insert(id, category);
    }

    void AddEntry(const QStringList& block) {
        QStringList values = InitContent(FFields);
        for (const TEntryValue& value : EntryValues)
            FillField(FFields, values, FChoices.value(value.Value.Name), TextOf(value, block));
        const int category = EntryCategory.NumberIn(block);
        const int subCategory = EntrySubCategory.NumberIn(block);
        FBatch.Add(
            {ntEntry, EntryName.In(block), values, FCategories.value(subCategory != 0 ? subCategory : category)});
    }

    QString TextOf(const TEntryValue& value, const QStringList& block) const {
        if (value.Kind == vkSystems)
            return SystemsIn(block);
        QString text = value.Place.In(block);
        if (value.Value.IsLongText)
            return PlainToRVFString(text.replace("/n", CRLF));
        if (value.Kind == vkPicture && !text.isEmpty())
            text = CombinePathChar(FPictureFolder, text, u'\\');
        return value.Kind == vkText ? text : WithoutLeadingBackslash(text);
    }

    TNodeBatch& FBatch;
    const TJixFieldList& FFields;
    const QString FFileName;
    const TFieldChoices& FChoices;
    TLineReader FLines;
    QString FPictureFolder;
    QHash<int, TContentNode*> FCategories;
};

} // namespace

QList<TSourceValue> WqtValues() {
    QList<TSourceValue> values;
    for (const TEntryValue& value : EntryValues)
        values += value.Value;
    return values;
}

void ImportWqtFile(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) {
    TWqtReader(batch, fileName, choices).Read();
}
