#pragma once

#include "toolkit/richtext/RichDocument.h"

class TRichView;

/// Turns the web and mail addresses of a text into links.
class TRVURLMarker {
public:
    explicit TRVURLMarker(TRichDocument& document) : FDocument(document) {}

    /// With `clearLinks` the present links become plain text first. True when something has changed.
    bool MarkURLs(bool clearLinks);

    /// Marks the addresses of one paragraph, as an editor does while the user types.
    bool MarkParagraph(const QTextBlock& block);

    /// What is merged into the format of a text that becomes a link, and of one that no longer is.
    static QTextCharFormat LinkFormat(const QString& target);
    static QTextCharFormat UnlinkedFormat();

private:
    bool ClearLinks();

    TRichDocument& FDocument;
};

inline bool MarkURLsInRichView(TRichDocument& document, bool clearLinks) {
    return TRVURLMarker(document).MarkURLs(clearLinks);
}

/// Opens the target with the user's program for it, and warns when that fails.
void OpenJumpTarget(const QString& target);

/// Like OpenJumpTarget, but "#name" leads to that place of the text, and a bare mail address starts a mail.
void GoToLink(TRichView& view, const QString& target);

/// The address that GoToLink opens for a target outside the text.
QString LinkAddressOf(const QString& target);
