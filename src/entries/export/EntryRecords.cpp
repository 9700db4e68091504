#include "entries/export/EntryRecords.h"

#include "foundation/text/Compose.h"
#include "foundation/text/Encodings.h"
#include "project/Project.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"

#include <QHash>
#include <QSet>

namespace {

/// Collects the lines of one export.
class TRecordWriter {
public:
    TRecordWriter(const TJixFieldList& fields, const TRecordFormat& format)
        : FFields(fields), FSeparator(format.SepField), FQuote(format.SepText) {}

    void WriteHeader() {
        Text += IDColumn + FSeparator + ParentIDColumn + FSeparator + IsCategoryColumn + FSeparator;
        for (const auto& field : FFields)
            WriteValue(field->Name);
        Text += ScriptColumn + CRLF;
    }

    void WriteRecord(const TContentNode& node, int id, int parentID) {
        for (const int number : {id, parentID, int(node.IsCategory())})
            Text += QString::number(number) + FSeparator;
        for (const auto& field : FFields)
            WriteValue(node.Data.FieldsData.value(field->DataIdx));
        WriteValue(node.Data.Script.SaveToCSV());
        Text.chop(FSeparator.size());
        Text += CRLF;
    }

    QString Text;

private:
    void WriteValue(const QString& value) { Text += QuoteCSVField(value, FSeparator, FQuote); }

    const TJixFieldList& FFields;
    const QString FSeparator;
    const QString FQuote;
};

/// What a node hands down to its children.
struct TParentState {
    int ID = -1;
    bool Written = false;
};

} // namespace

QString EntriesToCSV(const TProject& project, const TExportRange& range, const TRecordFormat& format) {
    TRecordWriter writer(project.Fields, format);
    if (format.HasFieldNames)
        writer.WriteHeader();

    const QSet<const TContentNode*> selected(range.Selection.begin(), range.Selection.end());
    QHash<const TContentNode*, TParentState> parents;
    int id = 0;
    for (const TContentNode* node = project.Tree.First(); node; node = node->Next(), ++id) {
        const TParentState parent = parents.value(node->Parent());
        const bool written = range.Scope == esAll || selected.contains(node) ||
                             (range.Scope == esSelectionWithChildren && parent.Written);
        if (written)
            writer.WriteRecord(*node, id, parent.ID);
        if (node->ChildCount() > 0)
            parents.insert(node, {id, written});
    }
    return writer.Text;
}

void ExportEntriesToFile(const QString& fileName, const TProject& project, const TExportRange& range,
                         const TRecordFormat& format) {
    WriteFileBytes(fileName, PreambleOf(encUTF8) + EncodeText(EntriesToCSV(project, range, format), encUTF8));
}
