#pragma once

#include "platform/WebView.h"
#include "platform/windows/browser/Automation.h"

/// The page that a browser control shows. Without an HTML page, nothing here has any effect.
class THtmlDocument {
public:
    explicit THtmlDocument(const TOleValue& document) : FDocument(document) {}

    /// All but the address and the title, which a browser has for other documents too.
    TWebDocument Facts() const;

    bool IsCommandEnabled(const QString& command) const;
    void ScrollTo(int y) const;
    void SetBodyStyle(const QString& property, const QString& value) const;

    /// Selects the hit that follows the text range `previous`, wrapping round. Returns its range; empty for none.
    TOleValue Find(const TWebSearch& search, const TOleValue& previous) const;

    void MarkText(const QString& text) const;
    QVariant Evaluate(const QString& script) const;

private:
    TOleValue WholeText() const { return FDocument["body"].Call("createTextRange"); }

    const TOleValue FDocument;
};
