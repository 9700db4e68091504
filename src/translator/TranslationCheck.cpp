#include "translator/TranslationCheck.h"

#include "toolkit/text/Format.h"

#include <QRegularExpression>

namespace {

/// An ending of the reference that the translation has to repeat, or to answer with the alternative.
struct TEndingRule {
    QStringView Ending;
    QStringView Alternative;
    const char* Message;
};

constexpr TEndingRule EndingRules[] = {
    {u"...", u"...", "Die Übersetzung muss mit drei Punkten \"...\" enden."},
    {u".", u".", "Die Übersetzung muss mit einem Punkt \".\" enden."},
    {u":", u":", "Die Übersetzung muss mit einem Doppelpunkt \":\" enden."},
    {u"!", u".", "Die Übersetzung muss mit einem Ausrufezeichen \"!\" oder Punkt \".\" enden."},
};

/// Something of which the translation must have as many as the reference.
struct TCountRule {
    int (*Count)(const QString& text);
    const char* Message;
};

constexpr TCountRule CountRules[] = {
    {[](const QString& text) { return int(text.count(u'&')); }, "Die Übersetzung muss %d Und-Zeichen \"&\" enthalten"},
    {[](const QString& text) { return CountPlaceholders(text, u's'); },
     "Die Übersetzung muss %d Text-Platzhalter-Zeichen \"%%s\" enthalten."},
    {[](const QString& text) { return CountPlaceholders(text, u'd'); },
     "Die Übersetzung muss %d Zahlen-Platzhalter-Zeichen \"%%d\" enthalten."},
};

} // namespace

std::optional<QString> FindTranslationError(const QString& reference, const QString& translation) {
    if (translation.isEmpty())
        return "Die Übersetzung darf nicht leer sein.";
    for (const auto& [ending, alternative, message] : EndingRules) {
        if (reference.endsWith(ending) && !translation.endsWith(ending) && !translation.endsWith(alternative))
            return message;
    }
    for (const auto& [count, message] : CountRules) {
        if (count(translation) != count(reference))
            return Format(message, count(reference));
    }
    return std::nullopt;
}

int CountPlaceholders(const QString& text, QChar letter) {
    // A candidate takes the character that ends it along, so the second sign of "%%" starts none.
    static const QRegularExpression candidate(R"(%(\d+:?)?(.?))");
    int count = 0;
    for (const QRegularExpressionMatch& match : candidate.globalMatch(text)) {
        const QStringView index = match.capturedView(1);
        if (match.capturedView(2) == letter && (index.isEmpty() || index.endsWith(u':')))
            ++count;
    }
    return count;
}
