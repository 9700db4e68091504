#pragma once

#include "foundation/text/Encodings.h"

#include <QSemaphore>
#include <QThread>

#include <functional>
#include <stop_token>

class TQivTokenizerTable;

/// Reads a file for TQivTokenizerTable::SplitFile. The worker only decodes the file and cuts it into lines. Whatever
/// touches the tokenizer is a step that runs on the user-interface thread while the worker waits.
class TQivTokenizerTableThread : public QThread {
public:
    TQivTokenizerTableThread(TQivTokenizerTable& tokenizer, const QString& fileName);
    ~TQivTokenizerTableThread() override;

protected:
    void run() override;

private:
    void ReadLines();
    void Synchronize(std::function<void()> step);

    void ReportProgressStart(qint64 fileSize);
    void ProcessLine(const QString& line);
    bool IsWanted(const QString& line) const;
    void AddProgress(const QString& line);
    void CheckCancel();
    void ReportProgressEnd();

    TQivTokenizerTable& FTokenizer;
    const QString FFileName;
    const QString FEventName;
    const std::optional<TEncoding> FEncoding;

    QSemaphore FStepDone;
    /// Requested when the tokenizer goes away; no step runs after that.
    std::stop_source FAbandoned;
    /// Set by a step that ends the reading early.
    bool FTerminated = false;
    int FLineNumber = 0;
    qint64 FProgress = 0;
};
