#include "foundation/tables/TokenizerTableThread.h"

#include "foundation/system/NamedEvent.h"
#include "foundation/tables/TokenizerTable.h"
#include "platform/Paths.h"
#include "toolkit/text/Text.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// Changing threads costs far more than splitting a line, yet a step must be short enough for the windows to live.
constexpr int LinesPerStep = 32;

} // namespace

TQivTokenizerTableThread::TQivTokenizerTableThread(TQivTokenizerTable& tokenizer, const QString& fileName)
    : FTokenizer(tokenizer), FFileName(fileName), FEventName(tokenizer.WaitForEventName),
      FEncoding(tokenizer.Encoding) {}

TQivTokenizerTableThread::~TQivTokenizerTableThread() {
    FAbandoned.request_stop();
    FStepDone.release();
    wait();
}

void TQivTokenizerTableThread::run() {
    if (!FEventName.isEmpty() && !WaitForNamedEvent(FEventName, FAbandoned.get_token()))
        return;

    Synchronize([this, size = QFileInfo(ResolvePath(FFileName)).size()] { ReportProgressStart(size); });
    try {
        ReadLines();
    } catch (const Exception& error) {
        Synchronize([this, error] { FTokenizer.ReportError(error); });
    }
    Synchronize([this] { ReportProgressEnd(); });
}

void TQivTokenizerTableThread::ReadLines() {
    TLineReader reader = CreateTextFileReader(FFileName, FEncoding);
    while (!FAbandoned.stop_requested() && !FTerminated && !reader.AtEnd()) {
        QStringList lines;
        while (lines.size() < LinesPerStep && !reader.AtEnd())
            lines += reader.ReadLine();
        Synchronize([this, lines] {
            for (qsizetype i = 0; i < lines.size() && !FTerminated; ++i)
                ProcessLine(lines[i]);
        });
    }
    Synchronize([this] {
        if (!FTerminated)
            FTokenizer.EndRecords();
    });
}

/// A blocking connection would not do: the destructor has to be able to wake the worker.
void TQivTokenizerTableThread::Synchronize(std::function<void()> step) {
    if (FAbandoned.stop_requested())
        return;
    const auto runStep = [this, step = std::move(step)] {
        const auto wakeWorker = qScopeGuard([this] { FStepDone.release(); });
        try {
            step();
        } catch (const Exception& error) {
            FTerminated = true;
            FTokenizer.ReportError(error);
        }
    };
    QMetaObject::invokeMethod(this, runStep, Qt::QueuedConnection);
    FStepDone.acquire();
}

void TQivTokenizerTableThread::ReportProgressStart(qint64 fileSize) {
    FTokenizer.BeginRecords();
    if (FTokenizer.OnProgressStart)
        FTokenizer.OnProgressStart(fileSize + CRLF.size());
}

void TQivTokenizerTableThread::ProcessLine(const QString& line) {
    if (++FLineNumber <= FTokenizer.HeaderLineCount()) {
        // Of the lines before the field names, none counts.
        if (FLineNumber >= FTokenizer.NameLineCount())
            AddProgress(line);
        return;
    }
    if (IsWanted(line))
        FTokenizer.Split(line);
    FTerminated = FTokenizer.AbortAtExceptions && FTokenizer.ErrorCount() > 0;
    if (!FTerminated) {
        AddProgress(line);
        CheckCancel();
    }
}

bool TQivTokenizerTableThread::IsWanted(const QString& line) const {
    if (FLineNumber < FTokenizer.FromLine || (FTokenizer.ToLine > 0 && FLineNumber > FTokenizer.ToLine))
        return false;
    return !(FTokenizer.OnIgnoreLine && FTokenizer.OnIgnoreLine(line));
}

void TQivTokenizerTableThread::AddProgress(const QString& line) {
    FProgress += line.size() + CRLF.size();
    if (FTokenizer.OnProgress)
        FTokenizer.OnProgress(FProgress);
}

void TQivTokenizerTableThread::CheckCancel() {
    FTerminated = FTokenizer.OnCheckCancel && FTokenizer.OnCheckCancel();
}

void TQivTokenizerTableThread::ReportProgressEnd() {
    const auto finish = qScopeGuard([this] { FTokenizer.FThreadRunning = false; });
    if (FTokenizer.OnProgressEnd)
        FTokenizer.OnProgressEnd();
}
