#pragma once

#include <QComboBox>

class TCustomIniFile;

/// A text field that offers what was entered last, and keeps that in one section of a settings file.
class THistoryBox : public QComboBox {
public:
    THistoryBox(const QString& name, QString section);

    void LoadFromIni(const TCustomIniFile& ini, bool selectFirst);
    void SaveToIni(TCustomIniFile& ini) const;

    /// Puts the present text at the top of the history.
    void Remember();

private:
    QString FSection;
};
