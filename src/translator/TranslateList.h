#pragma once

#include "foundation/tables/TypedObjectList.h"

/// One text of a language file beside its reference text.
struct TQivTranslateItem {
    /// "Group.ID"
    QString FullID() const { return Group + u'.' + ID; }

    /// An item knows its own section, whichever the list proposes.
    void SaveToIni(TCustomIniFile& ini, const QString& /*section*/) const { ini.WriteString(Group, ID, Lng2); }

    QString Group;
    QString ID;
    QString Lng1;
    /// Empty while it is not translated.
    QString Lng2;
};

/// A language file: every text of the reference file, in its order, with the translation.
class TQivTranslateList : public TTypedObjectList<TQivTranslateItem> {
public:
    /// Without `fileLng2` nothing is translated yet. A missing reference file is shown and gives false; a file that is
    /// no language file throws. Either leaves the list empty.
    bool LoadFromFile(const QString& fileLng1, const QString& fileLng2);

    /// Keys that only the existing file has stay in it. Throws EInOutError.
    void SaveToFile(const QString& fileName) const;

    int CountNotTranslated() const;

    /// "Italian (Italiano)"
    QString LanguageName() const;

    QString ProgID;
    QString LngNameEnglish;
    QString LngNameLocalized;
};
