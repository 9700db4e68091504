#pragma once

#include "foundation/settings/QivIni.h"
#include "foundation/text/Tagger.h"
#include "toolkit/richtext/RichDocument.h"

#include <optional>

class TContentNode;
class TOpenMenu;
struct TJixField;

/// The values that entries hold for the project's fields, as the menu shows them.
class TFieldValues {
public:
    explicit TFieldValues(const TOpenMenu& menu);
    Q_DISABLE_COPY_MOVE(TFieldValues)

    /// From now on tags are replaced from the project's tag file, when it has one.
    void OpenTagFile();

    /// Formatted text becomes plain text. In any other value the tags are replaced, in the entry too.
    /// None without an entry, and for a field that the project does not have.
    std::optional<QString> GetFieldValue(const QString& fieldName, TContentNode* entry);
    std::optional<QString> GetFieldValue(const TJixField& field, TContentNode& entry);

    bool IsTreeIconField(const QString& fieldName) const;

private:
    QString PlainTextOf(const QString& value);

    const TOpenMenu& FMenu;
    std::optional<TQivIni> FTagIni;
    TQivTagger FTagger;
    /// Made when it is first needed.
    std::optional<TRichDocument> FConverter;
};
