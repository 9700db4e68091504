#include "entries/import/OldEntryFile.h"

#include "entries/fields/FieldValues.h"
#include "entries/import/NodeBatch.h"
#include "project/Conversions.h"
#include "project/Project.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

namespace {

struct TOldKey {
    const char* Key;
    TSourceValue Value;
};

constexpr char CaptionKey[] = "A";

constexpr TOldKey Keys[] = {
    {CaptionKey, {"cbImpTitel", "Titel -->", "Titel"}},
    {"B", {"cbImpPlatz", "Platz in KB -->", "Platz"}},
    {"C", {"cbImpInstallVerz", "Installverzeichnis / ZIP-Archiv Stammverzeichnis -->"}},
    {"D", {"cbImpDatei", "Pfad und Datei -->", "PfadDatei"}},
    {"E", {"cbImpMultiplayer", "Multiplayer -->"}},
    {"F", {"cbImpSystem", "System -->", "System"}},
    {"G", {"cbImpBeschr", "Beschreibung -->", "BeschrLang", true}},
    {"J", {"cbImpArt", "Art -->", "Art"}},
    {"H", {"cbImpKopierFkt", "Datei oder Verzeichnis für die Kopierfunktion -->", "KopierDateiVerz"}},
    {"L", {"cbImpBild", "Bild/Screenshot -->", "Bild"}},
    {"KA", {"cbImpKat", "Kategorie -->"}},
    {"BT", {"cbImpTxtDatei", "Beschreibung aus Textdatei -->", "BeschrDatei"}},
};

const QString HeadSection = "CD";
/// A missing section gives an empty entry, so a damaged count could fill the memory.
constexpr int MaxMissingSections = 100'000;

EReadError NoOldFileError(const QString& fileName) {
    return EReadError(Format("Datei \"%s\" konnte nicht geöffnet werden!\r\n\r\n"
                             "Entweder ist die angegebene Datei keine alte Vantrelo Lumid Datei\r\n"
                             "oder es trat ein Zugriffsfehler auf. Wählen Sie Importieren eventuell erneut.",
                             fileName));
}

/// Some versions disguise the count: nine characters, then three times the count plus 11.
qint64 DecodeCount(const QString& text) {
    return (qint64(StrToInt(text.mid(9))) - 11) / 3;
}

} // namespace

QList<TSourceValue> TOldEntryFile::Values() {
    QList<TSourceValue> values;
    for (const TOldKey& key : Keys)
        values += key.Value;
    return values;
}

TOldEntryFile::TOldEntryFile(const QString& fileName) try : FIni(fileName, sifANSI), FCount(ReadCount()) {
} catch (const EInOutError&) {
    throw NoOldFileError(fileName);
}

int TOldEntryFile::ReadCount() const {
    const bool isPlain = FIni.ValueExists(HeadSection, "Anz");
    if (!isPlain && !FIni.ValueExists(HeadSection, "C"))
        throw NoOldFileError(FIni.FileName());
    const qint64 count =
        isPlain ? FIni.ReadInteger(HeadSection, "Anz") : DecodeCount(FIni.ReadString(HeadSection, "C"));
    if (count > FIni.ReadSections().size() + MaxMissingSections)
        throw NoOldFileError(FIni.FileName());
    return std::max(int(count), 0);
}

void TOldEntryFile::Import(TNodeBatch& batch, const TFieldChoices& choices) const {
    const TJixFieldList& fields = batch.Project().Fields;
    for (int number = 1; number <= FCount; ++number) {
        const QString section = QString::number(number);
        QStringList values = InitContent(fields);
        for (const TOldKey& key : Keys) {
            QString value = FIni.ReadString(section, key.Key);
            if (key.Value.IsLongText)
                value = PlainToRVFString(value.replace("¤", CRLF));
            FillField(fields, values, choices.value(key.Value.Name), value);
        }
        batch.Add({.Caption = FIni.ReadString(section, CaptionKey), .Values = values});
    }
}
