#include "foundation/tables/TokenizerTable.h"

#include "foundation/files/FileState.h"
#include "foundation/tables/TokenizerTableThread.h"
#include "foundation/text/Lists.h"
#include "toolkit/ui/Progress.h"

#include <QScopedValueRollback>

#include <algorithm>

TQivTokenizerTable::TQivTokenizerTable() = default;
TQivTokenizerTable::~TQivTokenizerTable() = default;

QString TQivTokenizerTable::GetToken(const QString& fieldName, const QString& fallback) const {
    return GetToken(IndexOfTextInArray(FieldNames, fieldName), fallback);
}

QString TQivTokenizerTable::GetToken(int index, const QString& fallback) const {
    return Tokens.value(index, fallback);
}

bool TQivTokenizerTable::HasField(const QString& fieldName) const {
    return IndexOfTextInArray(FieldNames, fieldName) >= 0;
}

void TQivTokenizerTable::ReadFields(const QString& text) {
    ReadHeader(TLineReader(text), false);
}

void TQivTokenizerTable::ReadFieldsFile(const QString& fileName) {
    RequireUnlockedFile(fileName);
    ReadHeader(CreateTextFileReader(fileName, Encoding), true);
}

void TQivTokenizerTable::SplitCRLF(const QString& text) {
    BeginRecords();
    TLineReader reader(text);
    for (int lineNumber = 1; !reader.AtEnd(); ++lineNumber) {
        const QString line = reader.ReadLine();
        if (lineNumber > HeaderLineCount() && !line.isEmpty())
            Split(line);
    }
    EndRecords();
}

void TQivTokenizerTable::SplitFile(const QString& fileName, bool waitUntilThreadDone) {
    if (FThreadRunning)
        throw EInvalidOperation("The tokenizer is already reading a file.");
    FThread = std::make_unique<TQivTokenizerTableThread>(*this, fileName);
    FThreadRunning = true;
    FThread->start(QThread::LowPriority);
    if (waitUntilThreadDone)
        TProgressScope().WaitUntil([this] { return !FThreadRunning; });
}

int TQivTokenizerTable::NameLineCount() const {
    return HasFieldNames ? std::max(FieldNamesInLine, 1) : 0;
}

int TQivTokenizerTable::HeaderLineCount() const {
    return NameLineCount() + (HasFieldTypes ? 1 : 0);
}

void TQivTokenizerTable::ReadHeader(TLineReader reader, bool typesMayEndTheText) {
    if (HasFieldNames) {
        QString names;
        for (int i = 0; i < NameLineCount(); ++i)
            names = reader.ReadLine();
        SplitHeaderLine(names, FieldNames);
        CheckFieldNames();
    }
    if (HasFieldTypes) {
        const QString types = reader.ReadLine();
        SplitHeaderLine(typesMayEndTheText || reader.LineEnded() ? types : QString(), FieldTypes);
    }
}

void TQivTokenizerTable::SplitHeaderLine(const QString& line, QStringList& target) {
    const QScopedValueRollback redirected(CurrentTokenList, &target);
    ResetRecord();
    Split(line);
    // A header is one line; a quote left open in it must not reach into the next text.
    if (IgnoreBreak())
        TokenEnd();
    ResetRecord();
}

void TQivTokenizerTable::CheckFieldNames() {
    if (!AllowBlankFieldNames)
        std::ranges::replace(FieldNames, QString(), QString("(Leer)"));
    NumberDuplicates(FieldNames, AllowBlankFieldNames);
}

void TQivTokenizerTable::BeginRecords() {
    ResetRecord();
    ResetCounts();
}

void TQivTokenizerTable::EndRecords() {
    const bool leftOpen = IgnoreBreak();
    ResetRecord();
    if (leftOpen)
        RejectRecord(EReadError("Ein Texttrennzeichen wird bis zum Ende der Daten nicht geschlossen."));
}
