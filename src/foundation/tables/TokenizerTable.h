#pragma once

#include "foundation/tables/Tokenizer.h"
#include "foundation/text/LineReader.h"

#include <memory>

class TQivTokenizerTableThread;

/// The base of the tokenizers whose texts are tables: one record to a line, after optional lines of field names and
/// field types. Every event arrives on the user-interface thread.
class TQivTokenizerTable : public TQivTokenizer {
public:
    TQivTokenizerTable();
    /// Ends a reading that still runs, without further events.
    ~TQivTokenizerTable() override;

    /// A field of the current record. Names ignore case.
    QString GetToken(const QString& fieldName, const QString& fallback = {}) const;
    QString GetToken(int index, const QString& fallback = {}) const;
    bool HasField(const QString& fieldName) const;

    /// Read only the header, into FieldNames and FieldTypes. A file that cannot be read throws EInOutError. In a text,
    /// the types line is taken only when a line break ends it.
    void ReadFields(const QString& text);
    void ReadFieldsFile(const QString& fileName);
    bool IsReadingFields() const { return CurrentTokenList == &FieldNames; }
    bool IsReadingTypes() const { return CurrentTokenList == &FieldTypes; }

    /// Splits every line after the header that is not empty.
    void SplitCRLF(const QString& text);

    /// Splits every line after the header while a thread reads the file. OnProgressEnd comes on every path, and a
    /// file that cannot be read goes to OnRecordError.
    void SplitFile(const QString& fileName, bool waitUntilThreadDone);
    bool ThreadRunning() const { return FThreadRunning; }

    bool HasFieldNames = false;
    bool HasFieldTypes = false;
    /// Counted from 1; 0 is the first line too.
    int FieldNamesInLine = 0;
    /// Otherwise an empty name becomes "(Leer)".
    bool AllowBlankFieldNames = false;
    QStringList FieldNames;
    QStringList FieldTypes;
    std::optional<TEncoding> Encoding;

    // The rest concerns SplitFile only.

    /// The reading starts once this named event is set.
    QString WaitForEventName;
    /// Lines of the file, counted from 1 with the header; 0 is no limit.
    int FromLine = 0;
    int ToLine = 0;
    bool AbortAtExceptions = false;

    std::function<void(qint64 progressMax)> OnProgressStart;
    std::function<void(qint64 progress)> OnProgress;
    std::function<void()> OnProgressEnd;
    /// True skips the line.
    std::function<bool(const QString& line)> OnIgnoreLine;
    /// Asked after every line; true ends the reading.
    std::function<bool()> OnCheckCancel;

private:
    friend class TQivTokenizerTableThread;

    int NameLineCount() const;
    int HeaderLineCount() const;
    void ReadHeader(TLineReader reader, bool typesMayEndTheText);
    void SplitHeaderLine(const QString& line, QStringList& target);
    void CheckFieldNames();
    void BeginRecords();
    void EndRecords();

    bool FThreadRunning = false;
    std::unique_ptr<TQivTokenizerTableThread> FThread;
};
