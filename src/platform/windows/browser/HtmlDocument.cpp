#include "platform/windows/browser/HtmlDocument.h"

namespace {

constexpr int Forward = 1;
constexpr int AnyCase = 0;
constexpr int MatchCase = 4;

/// "border-style" is "borderStyle" for a script.
QString ScriptName(const QString& property) {
    QStringList words = property.split(u'-', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < words.size(); ++i)
        words[i][0] = words[i][0].toUpper();
    return words.join(QString());
}

} // namespace

TWebDocument THtmlDocument::Facts() const {
    if (!FDocument["parentWindow"].Object())
        return {};
    // The document's own "mimeType" is a description in the user's language.
    return {.MimeType = "text/html",
            .Charset = FDocument["charset"].ToString(),
            .Modified = QDateTime::fromString(FDocument["lastModified"].ToString(), "MM/dd/yyyy HH:mm:ss")};
}

bool THtmlDocument::IsCommandEnabled(const QString& command) const {
    return FDocument.Call("queryCommandEnabled", {command}).ToBool();
}

void THtmlDocument::ScrollTo(int y) const {
    FDocument["parentWindow"].Call("scrollTo", {0, y});
}

void THtmlDocument::SetBodyStyle(const QString& property, const QString& value) const {
    FDocument["body"]["style"].Set(ScriptName(property), value);
    // In a page with a document type the scroll bars belong to the root, which does not take them from the body.
    if (property == "overflow" && FDocument["compatMode"].ToString() == "CSS1Compat")
        FDocument["documentElement"]["style"].Set(property, value);
}

TOleValue THtmlDocument::Find(const TWebSearch& search, const TOleValue& previous) const {
    const auto findIn = [&](const TOleValue& range) {
        // The direction has an effect only on a range without extent, from which the search runs to the page's edge.
        range.Call("collapse", {!search.Backward});
        const int direction = search.Backward ? -INT_MAX : INT_MAX;
        return range.Call("findText", {search.Text, direction, search.MatchCase ? MatchCase : AnyCase}).ToBool();
    };
    TOleValue range = previous.Call("duplicate");
    range.Call("collapse", {search.Backward});
    if (!findIn(range)) {
        range = WholeText();
        if (!findIn(range))
            return {};
    }
    range.Call("select");
    return range;
}

void THtmlDocument::MarkText(const QString& text) const {
    const TOleValue range = WholeText();
    while (!text.isEmpty() && range.Call("findText", {text, Forward, AnyCase}).ToBool()) {
        range.Call("pasteHTML", {R"(<span style="background-color: yellow; font-weight: bolder;">)" +
                                 range["htmlText"].ToString() + "</span>"});
        // Pasting moves on by itself, but it fails inside an input field, and the same hit would come for ever.
        range.Call("collapse", {false});
        range.Call("scrollIntoView", {true});
    }
}

QVariant THtmlDocument::Evaluate(const QString& script) const {
    const TOleValue window = FDocument["parentWindow"];
    // A page without scripts has no "eval" until one has run.
    window.Call("execScript", {";", "JavaScript"});
    return window.Call("eval", {script}).ToVariant();
}
