#pragma once

#include "menu/model/ContentTree.h"

class TProject;

// The content tree as CSV: one record for each node, with its values between the columns that hold the structure.

/// The place of the node, and of its parent or -1, in the order of the whole tree.
inline const QString IDColumn = QStringLiteral("_ID");
inline const QString ParentIDColumn = QStringLiteral("_PID");
inline const QString IsCategoryColumn = QStringLiteral("_IsCat");
inline const QString ScriptColumn = QStringLiteral("_Script");
inline const QStringList StructureColumns = {IDColumn, ParentIDColumn, IsCategoryColumn, ScriptColumn};

/// The settings store these numbers.
enum TExportScope { esSelection, esSelectionWithChildren, esAll };

/// Which nodes are written.
struct TExportRange {
    TExportScope Scope = esAll;
    TNodeList Selection;
};

/// How the lines look.
struct TRecordFormat {
    QChar SepField = u';';
    QChar SepText = u'"';
    bool HasFieldNames = true;
};

/// Every line ends with CR LF. A line break in a value is written as it is.
QString EntriesToCSV(const TProject& project, const TExportRange& range, const TRecordFormat& format = {});

/// As UTF-8 with a byte-order mark. Throws EInOutError.
void ExportEntriesToFile(const QString& fileName, const TProject& project, const TExportRange& range,
                         const TRecordFormat& format = {});
