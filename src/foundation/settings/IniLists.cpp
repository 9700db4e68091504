#include "foundation/settings/IniLists.h"

#include "toolkit/io/FileNames.h"
#include "toolkit/ui/FileDialog.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace {

/// Keeps a damaged count from filling the memory with missing items.
constexpr int MaxMissingItems = 100'000;

const QString DialogFolderSection = "DlgPath";

void WriteList(const QStringList& strings, TCustomIniFile& ini, const QString& section, const QString& countKey,
               const std::optional<QString>& skip = {}) {
    ini.EraseSection(section);
    ini.WriteInteger(section, countKey, int(strings.size()));
    for (qsizetype i = 0; i < strings.size(); ++i) {
        if (strings[i] != skip)
            ini.WriteString(section, QString::number(i), strings[i]);
    }
}

QString DialogKey(const TOpenDialog& dialog) {
    return (dialog.parent() ? dialog.parent()->objectName() : QString()) + u'.' + dialog.objectName();
}

} // namespace

void WriteIniStrings(const QStringList& strings, TCustomIniFile& ini, const QString& section) {
    WriteList(strings, ini, section, "count");
}

void WriteIniStringsExcept(const QStringList& strings, TCustomIniFile& ini, const QString& section,
                           const QString& skip) {
    WriteList(strings, ini, section, "count", skip);
}

void WriteIniList(const QStringList& strings, TCustomIniFile& ini, const QString& section) {
    WriteList(strings, ini, section, "Count");
}

QStringList ReadIniStrings(const TCustomIniFile& ini, const QString& section, const QString& fallback) {
    const int count =
        std::min(ini.ReadInteger(section, "count"), int(ini.ReadSection(section).size()) + MaxMissingItems);
    QStringList strings;
    for (int i = 0; i < count; ++i)
        strings.append(ini.ReadString(section, QString::number(i), fallback));
    return strings;
}

void ReadIniStringsAppend(QStringList& strings, const TCustomIniFile& ini, const QString& section,
                          const QString& fallback) {
    strings += ReadIniStrings(ini, section, fallback);
}

void ReadIniComboHistory(QComboBox& comboBox, const TCustomIniFile& ini, const QString& section, bool selectFirst,
                         const QString& defaultItem) {
    QStringList entries = ReadIniStrings(ini, section);
    entries.removeAll(QString());
    comboBox.addItems(entries);
    if (comboBox.count() == 0 && !defaultItem.isEmpty())
        comboBox.addItem(defaultItem);
    comboBox.setCurrentIndex(selectFirst && comboBox.count() > 0 ? 0 : -1);
    if (QLineEdit* edit = comboBox.lineEdit())
        edit->end(false);
}

void WriteIniComboHistory(const QComboBox& comboBox, TCustomIniFile& ini, const QString& section) {
    QStringList entries;
    for (int i = 0; i < comboBox.count(); ++i)
        entries.append(comboBox.itemText(i));
    WriteIniList(entries, ini, section);
}

void AddToHistory(QComboBox& comboBox, const QString& text, int maxCount) {
    if (text.isEmpty())
        return;
    // The entry takes the new spelling: where file names mind case, the old one may name another file.
    const int known = comboBox.findText(text, Qt::MatchFixedString);
    if (known >= 0)
        comboBox.removeItem(known);
    comboBox.insertItem(0, text);
    while (known < 0 && comboBox.count() > std::max(maxCount, 0))
        comboBox.removeItem(comboBox.count() - 1);
    comboBox.setCurrentIndex(0);
}

void AddComboTextToHistory(QComboBox& comboBox, int maxCount) {
    AddToHistory(comboBox, comboBox.currentText(), maxCount);
}

QString ReadIniDialogFolder(const TCustomIniFile& ini, const TOpenDialog& dialog) {
    return ini.ReadString(DialogFolderSection, DialogKey(dialog));
}

void WriteIniDialogFolder(TCustomIniFile& ini, const TOpenDialog& dialog) {
    const QString ofFile = ExtractFileDir(dialog.FileName);
    const QString folder = ofFile.isEmpty() ? dialog.InitialDir : ofFile;
    if (!folder.isEmpty())
        ini.WriteString(DialogFolderSection, DialogKey(dialog), folder);
}
