#pragma once

#include "entries/import/ImportFields.h"
#include "foundation/tables/StringStrList.h"
#include "foundation/text/Encodings.h"

class TProgressDlg;

// Reading a table, from a file or a text, as records of field names and values.

enum TImportType { itCSV, itText };

/// Where a table comes from and how it is written.
struct TTableSource {
    QString FileName;
    /// Read in place of the file.
    std::optional<QString> Text;
    std::optional<TEncoding> Encoding;
    TImportType Type = itCSV;
    QChar SepField = u';';
    QChar SepText = u'"';
    bool HasFieldNames = true;
    bool TrimValues = false;
};

/// How the source writes numbers, dates and times.
struct TValueFormats {
    QChar ThousandSep;
    QChar DecimalSep;
    QString DateFormat;
    QString TimeFormat;
};

/// One name for each column of the first line; they are empty when the source has none. Throws EInOutError.
QStringList ReadColumnNames(const TTableSource& source);

/// How an import went.
struct TImportResult {
    /// The failed ones included.
    int RecordCount = 0;
    int ErrorCount = 0;
    /// One line for each of the first thousand.
    QStringList Errors;
};

/// One run over a table.
struct TTableImport {
    TTableSource Source;
    TFieldMap Map;
    TValueFormats Formats;
    /// Gets the pairs in the order of their columns. What it throws costs only that record.
    std::function<void(const TStringStrList& keysValues)> OnRecord;
    /// Shown while a file is read. Cancelling it keeps the records so far.
    TProgressDlg* Progress = nullptr;
};

/// Returns when the reading has ended. Throws EInOutError for a file that cannot be read.
TImportResult ImportTable(const TTableImport& job, const TImportFieldList& fields);
