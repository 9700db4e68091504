#pragma once

#include "foundation/tables/StringStrList.h"
#include "toolkit/ui/MessageDlg.h"

class TCustomIniFile;

/// The texts that the player shows itself, by key, in the language of one language file.
class TTranslator : public TStringStrList {
public:
    /// Empty for a key that was never loaded.
    QString Value(const QString& key) const { return GetValueDef(key, QString()); }

    /// These read from Ini, without a section from "Main". A key that is there but empty gives an empty text.
    void LoadValue(const QString& section, const QString& key, const QString& fallback);
    void LoadValue(const QString& key, const QString& fallback);
    void LoadValue(const QString& key, int addToKey, const QString& fallback);

    /// The buttons and titles of the message boxes.
    void LoadButtonValues();

    /// A line "key=" for each key.
    QString GetKeys() const;

    /// Needed only while loading, and not owned.
    const TCustomIniFile* Ini = nullptr;
};

/// While it lives, every message box has the table's buttons and titles, also those of routines that know no table.
class TTranslatedBoxes {
public:
    explicit TTranslatedBoxes(const TTranslator& tl);
    ~TTranslatedBoxes();
    Q_DISABLE_COPY_MOVE(TTranslatedBoxes)
};

/// A message box whose buttons and title come from the table; where that has none, they stay German. F1 opens the
/// help page of `helpCtx` when that is not 0.
TModalResult TranslatedMessageDlg(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                  const TTranslator& tl, int helpCtx = 0);

/// `helpFile` is the help folder of the page, the program's own when it is empty. A negative coordinate is left to the
/// system.
TModalResult TranslatedMessageDlgPos(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                     const TTranslator& tl, const QString& helpFile, QPoint position, int helpCtx);
