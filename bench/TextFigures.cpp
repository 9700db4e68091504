#include "Figure.h"

#include "foundation/tables/TokenizerCSV.h"
#include "foundation/text/Replace.h"
#include "foundation/text/Tagger.h"

namespace {

/// Times `work` on ten times `count` repetitions of `piece`, against `count` of them.
TComparison TenTimes(const QString& piece, int count, const std::function<void(const QString&)>& work) {
    const QString small = piece.repeated(count);
    const QString large = small.repeated(10);
    return CompareGrowth([&] { work(large); }, [&] { work(small); });
}

void SplitRecords(const QString& text) {
    TQivTokenizerCSV csv;
    csv.OnRecordEnd = [] {};
    csv.SplitCRLF(text);
}

void ReplaceTags(const QString& text) {
    TQivTagger tagger;
    tagger.TagPrefix = "!--";
    tagger.TagPostfix = "--";
    tagger.OnTagFound = [](TFoundTag& tag) { tag.Replacement = tag.SmallTag; };
    tagger.ReplaceTags(text);
}

void EscapeMarkup(const QString& text) {
    ReplaceMulti(text, {"&", "<", ">", "\r\n"}, {"&amp;", "&lt;", "&gt;", "<br>"});
}

const TFigure Tokenizer("Tokenizer: 100,000 records / 10,000", LinearGoal, [] {
    return TenTimes("42;Titel;\"Ein \"\"Zitat\"\"; mit\r\nUmbruch\"\r\n", 10'000, SplitRecords);
});

const TFigure Tags("Tag engine: 50,000 tags / 5,000", LinearGoal,
                   [] { return TenTimes("<td>{!--Title width=10--}</td>\r\n", 5'000, ReplaceTags); });

const TFigure OpenTags("Tag engine: 200,000 unclosed tags / 20,000", LinearGoal, [] {
    return TenTimes("{!--Title ", 20'000, [](const QString& text) { ReplaceTags(text + '}'); });
});

const TFigure Replacing("ReplaceMulti: 50,000 lines / 5,000", LinearGoal, [] {
    return TenTimes("Ein Absatz mit <b>etwas</b> Auszeichnung & einem Umbruch am Ende.\r\n", 5'000, EscapeMarkup);
});

} // namespace
