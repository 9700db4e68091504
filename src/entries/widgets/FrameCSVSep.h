#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class TCustomIniFile;
class TSeparatorGroup;

inline const QString CSVFileFilter =
    QStringLiteral("CSV Trennzeichen-getrennt (*.csv)|*.csv|Text Trennzeichen-getrennt (*.txt)|*.txt|Alle Dateien|*.*");

/// The choice of a CSV file's field separator and quote, singly or by the program that the file is for.
class TframeCSVSep : public QWidget {
    Q_OBJECT

public:
    explicit TframeCSVSep(QWidget* parent = nullptr);

    /// Offers the templates for files, or the one for the clipboard.
    void Init(bool clipboardTmpl);
    /// For a dialog that asks this itself.
    void HideHasFieldNames();

    QChar GetSepField() const;
    QChar GetSepText() const;
    void SetSepField(QChar separator);
    void SetSepText(QChar quote);
    bool HasFieldNames() const;

    /// Tells the user when "Anderes:" is chosen without a character.
    bool CheckSettings() const;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section, QChar defFieldSep);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

signals:
    void OnChange();

private:
    void SeparatorChanged();
    void ApplyTemplate(int index);

    TSeparatorGroup* FSepField;
    TSeparatorGroup* FSepText;
    QComboBox* FTemplate;
    QCheckBox* FHasFieldNames;
};
