#include "foundation/settings/QivIni.h"

#include "foundation/settings/QivMemIniFile.h"
#include "foundation/settings/RegistryIniFile.h"
#include "foundation/settings/XmlIniFile.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

std::unique_ptr<TCustomIniFile> CreateBackEnd(const QString& fileName, TQivIniFormat format) {
    if (format == sifXML)
        return std::make_unique<TXmlIniFile>(fileName);
    if (format == sifRegistry)
        return std::make_unique<TRegistryIniFile>(fileName);
    return std::make_unique<TQivMemIniFile>(fileName, format == sifANSI ? encANSI : encUnicode);
}

} // namespace

TQivIni::TQivIni(const QString& fileName) : TCustomIniFile(fileName) {}

TQivIni::TQivIni(const QString& fileName, TQivIniFormat format)
    : TCustomIniFile(fileName), FIniFormat(format), FBackEnd(CreateBackEnd(fileName, format)) {}

TQivIni::~TQivIni() {
    if (SaveAtFree && FChanged)
        TQivIni::UpdateFile();
}

TCustomIniFile& TQivIni::BackEnd() const {
    if (!FBackEnd)
        FBackEnd = CreateBackEnd(FileName(), FIniFormat);
    return *FBackEnd;
}

void TQivIni::UpdateFile() {
    const QString folder = ExtractFilePath(FileName());
    if (folder.isEmpty() || !DirectoryExists(folder))
        return;
    if (const std::optional<QString> reason = TryUpdateFile())
        ShowError("Fehler beim Speichern der Konfigurationdatei:" + CRLF + *reason);
}

std::optional<QString> TQivIni::TryUpdateFile() {
    try {
        BackEnd().UpdateFile();
    } catch (const Exception& error) {
        return error.Message();
    }
    FChanged = false;
    return std::nullopt;
}

QString TQivIni::ReadString(const QString& section, const QString& ident, const QString& fallback) const {
    return ident.isEmpty() ? fallback : BackEnd().ReadString(section, ident, fallback);
}

void TQivIni::WriteString(const QString& section, const QString& ident, const QString& value) {
    BackEnd().WriteString(section, ident, value);
    FChanged = true;
}

void TQivIni::DeleteKey(const QString& section, const QString& ident) {
    if (ValueExists(section, ident))
        BackEnd().DeleteKey(section, ident);
    FChanged = true;
}

void TQivIni::EraseSection(const QString& section) {
    if (SectionExists(section))
        BackEnd().EraseSection(section);
    FChanged = true;
}

bool TQivIni::ValueExists(const QString& section, const QString& ident) const {
    return !ident.isEmpty() && BackEnd().ValueExists(section, ident);
}

bool TQivIni::SectionExists(const QString& section) const {
    return BackEnd().SectionExists(section);
}

QStringList TQivIni::ReadSection(const QString& section) const {
    // The XML form also lists the sections below, which are no keys.
    QStringList names = BackEnd().ReadSection(section);
    names.removeIf([&](const QString& name) { return !BackEnd().ValueExists(section, name); });
    return names;
}

QStringList TQivIni::ReadSectionValues(const QString& section) const {
    return BackEnd().ReadSectionValues(section);
}

QStringList TQivIni::ReadSections() const {
    return BackEnd().ReadSections();
}

QStringList TQivIni::ReadSubSections(const QString& section) const {
    if (FIniFormat != sifXML)
        return BackEnd().ReadSubSections(section);
    ShowError("TODO TQivIni.ReadSections (XML)");
    return {};
}

double TQivIni::ReadFloat(const QString& section, const QString& ident, double fallback) const {
    return ReadIniFloat(*this, section, ident, fallback);
}

void TQivIni::WriteFloat(const QString& section, const QString& ident, double value) {
    WriteIniFloat(*this, section, ident, FloatPrecision, value);
}

QByteArray TQivIni::ReadBinaryStream(const QString&, const QString&) const {
    ShowError("TODO TQivIni.ReadBinaryStream");
    return {};
}

void TQivIni::WriteBinaryStream(const QString& section, const QString& ident, const QByteArray& value) {
    WriteString(section, ident, QString::fromLatin1(value.toHex().toUpper()));
    ShowError("TODO TQivIni.WriteBinaryStream");
}

void TQivIni::SaveToStream(QIODevice& stream) const {
    if (const auto* file = dynamic_cast<const TQivMemIniFile*>(&BackEnd()))
        stream.write(ToAnsi(LinesToText(file->GetStrings())));
    else
        ShowInfo("TODO TQivIni.SaveToStream");
}

void TQivIni::SetStrings(const QStringList& lines) {
    if (auto* file = dynamic_cast<TQivMemIniFile*>(&BackEnd()))
        file->SetStrings(lines);
}

void TQivIni::SetStrings(const QString& text) {
    SetStrings(TextToLines(text));
}
