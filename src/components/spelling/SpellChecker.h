#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class Hunspell;

/// What the user can set about spell checking.
struct TSpellSettings {
    /// The name of a pair of ".aff" and ".dic" files.
    QString Dictionary = QStringLiteral("de_DE");
    bool IgnoreUpperCase = true;
    bool IgnoreWordsWithDigits = true;
    QStringList UserWords;
};

/// Knows which words are right: by a Hunspell dictionary, which is loaded when the first word is checked, and by the
/// user's own list. Settings, words and learned corrections are files in the dictionary folder; without a folder they
/// last as long as the checker.
class TSpellChecker : public QObject {
    Q_OBJECT
public:
    explicit TSpellChecker(const QString& dictDir = {});
    ~TSpellChecker() override;

    /// The checker of that folder, so that all windows share one dictionary in memory and see each other's words.
    static std::shared_ptr<TSpellChecker> Shared(const QString& dictDir);

    QString DictDir() const { return FDictDir; }
    QStringList InstalledDictionaries() const;
    bool HasDictionary() const { return !DictionaryFile().isEmpty(); }

    /// Without a dictionary every word passes. An abbreviation needs its point.
    bool Accepts(const QString& word);
    /// The best first.
    QStringList Suggestions(const QString& word);
    /// The uninflected forms.
    QStringList Stems(const QString& word);

    /// Accepts the word for as long as the checker lives.
    void Ignore(const QString& word);

    const TSpellSettings& Settings() const { return FSettings; }
    // These three throw EInOutError when the change, which holds nevertheless, cannot be stored.
    void SetSettings(const TSpellSettings& settings);
    void AddWord(const QString& word);
    /// The correction is suggested first from now on.
    void Learn(const QString& word, const QString& correction);

signals:
    /// Words may now be judged differently.
    void OnChange();

private:
    void LoadSettings();
    QString UserFile(const QString& suffix) const;
    QStringList ReadUserFile(const QString& suffix) const;
    void WriteUserFile(const QString& suffix, const QStringList& lines) const;
    QString DictionaryFile() const;
    Hunspell* Engine();
    bool IsExempt(const QString& word) const;
    void Changed();

    QString FDictDir;
    TSpellSettings FSettings;
    QSet<QString> FIgnored;
    QHash<QString, QString> FCorrections;
    QHash<QString, bool> FVerdicts;
    std::unique_ptr<Hunspell> FEngine;
};
