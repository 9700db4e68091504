#pragma once

#include "entries/import/TableImport.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;

/// Asks how a source writes numbers, dates and times, as far as the target fields have such types. Without any it
/// stays hidden.
class TValueFormatsBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TValueFormatsBox(const TImportFieldList& fields);

    TValueFormats Formats() const;
    /// Throws for the first input that is needed and missing.
    void Check() const;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

signals:
    void OnChange();

private:
    const bool FHasFloatField;
    QComboBox* FThousandSep;
    QComboBox* FDecimalSep;
    QLineEdit* FDateFormat;
    QLineEdit* FTimeFormat;
};
