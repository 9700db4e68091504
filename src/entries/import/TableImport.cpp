#include "entries/import/TableImport.h"

#include "foundation/tables/TokenizerCSV.h"
#include "foundation/text/DateFormats.h"
#include "foundation/text/Identifiers.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/widgets/ProgressDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Progress.h"

namespace {

constexpr int MaxErrorLines = 1000;

std::unique_ptr<TQivTokenizerTable> CreateTokenizer(const TTableSource& source) {
    std::unique_ptr<TQivTokenizerTable> tokenizer;
    if (source.Type == itCSV) {
        tokenizer = std::make_unique<TQivTokenizerCSV>(source.SepField, source.SepText);
    } else {
        auto plain = std::make_unique<TQivTokenizerTextTable>();
        plain->SepField = source.SepField;
        tokenizer = std::move(plain);
    }
    tokenizer->Encoding = source.Encoding;
    tokenizer->HasFieldNames = source.HasFieldNames;
    tokenizer->AllowBlankFieldNames = true;
    tokenizer->TrimToken = source.TrimValues;
    return tokenizer;
}

QString ConvertValue(QString value, TContentType type, const TValueFormats& formats) {
    switch (type) {
    case ctInteger:
        return value.remove(formats.ThousandSep);
    case ctFloat:
    case ctCurrency:
        return LocalizeNumberText(value, formats.ThousandSep, formats.DecimalSep);
    case ctDate:
        return ReformatDateTimeText(formats.DateFormat, value, "DD.MM.YYYY", true);
    case ctTime:
        return ReformatDateTimeText(formats.TimeFormat, value, "HH:NN:SS", true);
    default:
        return value;
    }
}

/// Turns what the tokenizer finds into records and error lines.
class TTableReader {
public:
    TTableReader(const TTableImport& job, const TImportFieldList& fields)
        : FJob(job), FTokenizer(CreateTokenizer(job.Source)) {
        for (int i = 0; i < job.Map.Count(); ++i) {
            const int field = fields.IndexOfFieldName(job.Map.GetKey(i));
            FTargets += TTarget{job.Map.GetValue(i), job.Map.GetKey(i),
                                field < 0 ? ctString : fields.GetItem(field)->ContentType};
        }
        std::ranges::stable_sort(FTargets, {}, &TTarget::Column);
        FTokenizer->OnRecordEnd = [this] { RecordEnd(); };
        FTokenizer->OnRecordError = [this](const Exception& error) { RecordError(error); };
    }

    TImportResult Read() {
        if (FJob.Source.Text)
            FTokenizer->SplitCRLF(*FJob.Source.Text);
        else if (FJob.Progress)
            ReadFileWith(*FJob.Progress);
        else
            FTokenizer->SplitFile(FJob.Source.FileName, true);
        if (FFileError)
            throw EInOutError(*FFileError);
        return {FTokenizer->RecordCount() - FEmptyLines, FTokenizer->ErrorCount(), FErrors};
    }

private:
    struct TTarget {
        int Column;
        QString FieldName;
        TContentType Type;
    };

    void ReadFileWith(TProgressDlg& progress) {
        // A reader that ended before the window showed could no longer close it.
        FTokenizer->WaitForEventName = progress.SetEventName = CreateUniqueID();
        FTokenizer->OnProgressStart = [&](qint64 max) { progress.MainMax(max); };
        FTokenizer->OnProgress = [&](qint64 position) { progress.MainPosition(position); };
        FTokenizer->OnProgressEnd = [&] { progress.Close(); };
        FTokenizer->OnCheckCancel = [&] { return progress.Cancel; };
        FTokenizer->SplitFile(FJob.Source.FileName, false);
        progress.Show(nullptr);
        TProgressScope().WaitUntil([this] { return !FTokenizer->ThreadRunning(); });
    }

    void RecordEnd() {
        const QStringList& tokens = FTokenizer->Tokens;
        if (tokens.isEmpty()) {
            ++FEmptyLines;
            return;
        }
        TStringStrList keysValues;
        for (const TTarget& target : std::as_const(FTargets)) {
            if (target.Column < tokens.size())
                keysValues.Add(target.FieldName, ConvertValue(tokens[target.Column], target.Type, FJob.Formats));
        }
        FJob.OnRecord(keysValues);
    }

    void RecordError(const Exception& error) {
        // A record is counted before it can fail.
        if (FTokenizer->RecordCount() == 0)
            FFileError = error.Message();
        else if (FErrors.size() < MaxErrorLines)
            FErrors += Format("Zeile %d) %s", FTokenizer->RecordCount() + (FJob.Source.HasFieldNames ? 1 : 0),
                              error.Message());
    }

    const TTableImport& FJob;
    const std::unique_ptr<TQivTokenizerTable> FTokenizer;
    QList<TTarget> FTargets;
    int FEmptyLines = 0;
    QStringList FErrors;
    std::optional<QString> FFileError;
};

} // namespace

QStringList ReadColumnNames(const TTableSource& source) {
    const auto tokenizer = CreateTokenizer(source);
    tokenizer->HasFieldNames = true;
    if (source.Text)
        tokenizer->ReadFields(*source.Text);
    else
        tokenizer->ReadFieldsFile(source.FileName);
    return source.HasFieldNames ? tokenizer->FieldNames : QStringList(tokenizer->FieldNames.size());
}

TImportResult ImportTable(const TTableImport& job, const TImportFieldList& fields) {
    return TTableReader(job, fields).Read();
}
