#include "components/spelling/SpellChecker.h"

#include "components/spelling/DictionaryFiles.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "foundation/text/Encodings.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QDir>
#include <hunspell.hxx>

namespace {

constexpr char SystemFolder[] = "hunspell";
constexpr char SettingsFile[] = "Spell.cfg";
constexpr char Section[] = "Spelling";
constexpr char WordsSuffix[] = "_words.txt";
constexpr char CorrectionsSuffix[] = "_sp.adl";

std::string Encoded(const Hunspell& engine, const QString& word) {
    return ToDictionaryText(word, engine.get_dict_encoding().c_str()).toStdString();
}

QStringList Decoded(const Hunspell& engine, const std::vector<std::string>& words) {
    QStringList result;
    for (const std::string& word : words)
        result += FromDictionaryText(word, engine.get_dict_encoding().c_str());
    return result;
}

} // namespace

TSpellChecker::TSpellChecker(const QString& dictDir) : FDictDir(dictDir) {
    if (!FDictDir.isEmpty())
        LoadSettings();
}

TSpellChecker::~TSpellChecker() = default;

std::shared_ptr<TSpellChecker> TSpellChecker::Shared(const QString& dictDir) {
    static QHash<QString, std::weak_ptr<TSpellChecker>> checkers;
    std::shared_ptr<TSpellChecker> checker = checkers.value(dictDir).lock();
    if (!checker)
        checkers[dictDir] = checker = std::make_shared<TSpellChecker>(dictDir);
    return checker;
}

void TSpellChecker::LoadSettings() {
    const TQivIni ini(CombinePath(FDictDir, SettingsFile));
    FSettings.Dictionary = ini.ReadString(Section, "Dictionary", FSettings.Dictionary);
    FSettings.IgnoreUpperCase = ini.ReadBool(Section, "IgnoreUpperCase", FSettings.IgnoreUpperCase);
    FSettings.IgnoreWordsWithDigits = ini.ReadBool(Section, "IgnoreWordsWithDigits", FSettings.IgnoreWordsWithDigits);
    FSettings.UserWords = ReadUserFile(WordsSuffix);
    for (const QString& line : ReadUserFile(CorrectionsSuffix))
        FCorrections.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
}

void TSpellChecker::SetSettings(const TSpellSettings& settings) {
    FSettings = settings;
    FEngine.reset();
    Changed();
    if (FDictDir.isEmpty())
        return;
    WriteUserFile(WordsSuffix, FSettings.UserWords);
    TQivIni ini(CombinePath(FDictDir, SettingsFile));
    ini.WriteString(Section, "Dictionary", FSettings.Dictionary);
    ini.WriteBool(Section, "IgnoreUpperCase", FSettings.IgnoreUpperCase);
    ini.WriteBool(Section, "IgnoreWordsWithDigits", FSettings.IgnoreWordsWithDigits);
}

/// All users of a computer may share the dictionary folder, so each has files of their own there.
QString TSpellChecker::UserFile(const QString& suffix) const {
    return CombinePath(FDictDir, QDir::home().dirName() + suffix);
}

QStringList TSpellChecker::ReadUserFile(const QString& suffix) const {
    const QString file = UserFile(suffix);
    return FileExists(file) ? TextToLines(ReadTextFile(file, encUTF8)) : QStringList();
}

void TSpellChecker::WriteUserFile(const QString& suffix, const QStringList& lines) const {
    if (FDictDir.isEmpty())
        return;
    ForceDirectories(FDictDir);
    WriteFileBytes(UserFile(suffix), lines.join(CRLF).toUtf8());
}

QStringList TSpellChecker::InstalledDictionaries() const {
    QStringList names;
    for (const QString& folder : DictionaryFolders(FDictDir, SystemFolder))
        for (const QFileInfo& file : ListDirectory(folder, "*.aff"))
            names += file.completeBaseName();
    names.removeDuplicates();
    names.sort();
    return names;
}

QString TSpellChecker::DictionaryFile() const {
    const QString file = FindDictionaryFile(DictionaryFolders(FDictDir, SystemFolder), FSettings.Dictionary + ".dic");
    return !file.isEmpty() && FileExists(ChangeFileExt(file, ".aff")) ? file : QString();
}

Hunspell* TSpellChecker::Engine() {
    if (FEngine)
        return FEngine.get();
    const QString words = DictionaryFile();
    if (words.isEmpty())
        return nullptr;
    FEngine = std::make_unique<Hunspell>(QFile::encodeName(ResolvePath(ChangeFileExt(words, ".aff"))).constData(),
                                         QFile::encodeName(ResolvePath(words)).constData());
    for (const QString& word : std::as_const(FSettings.UserWords))
        FEngine->add(Encoded(*FEngine, word));
    return FEngine.get();
}

bool TSpellChecker::IsExempt(const QString& word) const {
    return FIgnored.contains(word.endsWith(u'.') ? word.chopped(1) : word) ||
           (FSettings.IgnoreUpperCase && word == word.toUpper()) ||
           (FSettings.IgnoreWordsWithDigits && std::ranges::any_of(word, [](QChar c) { return c.isDigit(); }));
}

bool TSpellChecker::Accepts(const QString& word) {
    if (!FVerdicts.contains(word))
        FVerdicts.insert(word, IsExempt(word) || !Engine() || FEngine->spell(Encoded(*FEngine, word)));
    return FVerdicts.value(word);
}

QStringList TSpellChecker::Suggestions(const QString& word) {
    QStringList words = Engine() ? Decoded(*FEngine, FEngine->suggest(Encoded(*FEngine, word))) : QStringList();
    if (FCorrections.contains(word))
        words.prepend(FCorrections.value(word));
    words.removeDuplicates();
    return words;
}

QStringList TSpellChecker::Stems(const QString& word) {
    return Engine() ? Decoded(*FEngine, FEngine->stem(Encoded(*FEngine, word))) : QStringList();
}

void TSpellChecker::Ignore(const QString& word) {
    FIgnored += word;
    Changed();
}

void TSpellChecker::AddWord(const QString& word) {
    if (FSettings.UserWords.contains(word))
        return;
    FSettings.UserWords += word;
    if (FEngine)
        FEngine->add(Encoded(*FEngine, word));
    Changed();
    WriteUserFile(WordsSuffix, FSettings.UserWords);
}

void TSpellChecker::Learn(const QString& word, const QString& correction) {
    FCorrections.insert(word, correction);
    QStringList lines;
    for (auto it = FCorrections.cbegin(); it != FCorrections.cend(); ++it)
        lines += it.key() + u'=' + it.value();
    lines.sort();
    WriteUserFile(CorrectionsSuffix, lines);
}

void TSpellChecker::Changed() {
    FVerdicts.clear();
    emit OnChange();
}
