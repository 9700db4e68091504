#pragma once

#include <QComboBox>

class TCustomIniFile;

/// A text field that offers what was entered last, and keeps that in one section of a settings file.
class THistoryBox : public QComboBox {
public:
    THistoryBox(const QString& name, QString section, int length = 8);

    /// `firstText` is offered while there is no history.
    void LoadFromIni(const TCustomIniFile& ini, bool selectFirst, const QString& firstText = {});
    void SaveToIni(TCustomIniFile& ini) const;

    /// Puts the present text at the top of the history.
    void Remember();

private:
    QString FSection;
    int FLength;
};
