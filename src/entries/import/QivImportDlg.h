#pragma once

#include "entries/import/TableImport.h"

/// Imports a table from a file or the clipboard: its dialogs let the user assign the columns to the target fields,
/// and its owner gets each record. It knows nothing of what the records are for.
class TQivImportDlg {
public:
    /// Both empty FieldNames afterwards. The first is true when its dialog ended with OK, the second when records
    /// were imported.
    bool Execute(QWidget* parent);
    bool ImportFromClipbrd(QWidget* parent);

    TImportFieldList FieldNames;
    /// Offers "(Neues Feld)" for a column.
    bool AllowNewFields = false;
    /// The record errors of the last import.
    QStringList Errors;

    QString Caption;
    int HelpContext = 0;
    int HelpContextClipBrd = 0;
    /// Without one nothing is remembered.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;

    /// The file dialog also offers the clipboard's plain text.
    bool ShowClipBrdInFileDlg = false;
    /// Those of the text that OnGetClipBrdText gives.
    QChar ClipBrdSepField = u';';
    QChar ClipBrdSepText = u'"';

    /// The second follows the first on every path.
    std::function<void()> OnBeforeImport;
    std::function<void()> OnAfterImport;
    std::function<void()> OnBeforeReadFieldNames;
    std::function<void(const QStringList& fieldNames)> OnAfterReadFieldNames;
    /// Whether the column gets a row.
    std::function<bool(const QString& field)> OnDisplayField;
    /// May overrule whether the user has assigned enough.
    std::function<void(bool& has)> OnHasFieldAssigns;
    std::function<void(const TStringStrList& keysValues)> OnImportRecord;
    /// The text to paste, with its header line; none stops the paste.
    std::function<std::optional<QString>()> OnGetClipBrdText;
};
