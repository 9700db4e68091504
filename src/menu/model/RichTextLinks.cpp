#include "menu/model/RichTextLinks.h"

#include "platform/Shell.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/richtext/RichView.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QRegularExpression>
#include <QTextBlock>

namespace {

const QRegularExpression& AddressPattern() {
    static const QRegularExpression pattern(
        R"((?<![\w@.+-])(?:(?:(?:https?|ftp|file)://|mailto:|(?<www>www\.))[^\s<>"„“”\x{FFFC}]+)"
        R"(|(?<mail>\w[\w.+-]*+@[\w-]++(?:\.[\w-]++)++)))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

/// Punctuation after an address belongs to the sentence, a bracket only when the address did not open it.
QString WithoutTrailingPunctuation(QString address) {
    const bool opensBracket = address.contains(u'(');
    while (QStringView(u".,;:!?']").contains(address.back()) || (address.back() == u')' && !opensBracket))
        address.chop(1);
    return address;
}

void WarnAboutTarget(const QString& target) {
    MessageDlg(
        {.Text = Format("Das Ziel \"%s\" kann nicht geöffnet werden.", target), .Type = mtWarning, .Title = "Fehler"});
}

} // namespace

QTextCharFormat TRVURLMarker::LinkFormat(const QString& target) {
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setFontUnderline(true);
    format.setForeground(ToQColor(clBlue));
    return format;
}

QTextCharFormat TRVURLMarker::UnlinkedFormat() {
    QTextCharFormat format;
    format.setAnchor(false);
    format.setAnchorHref({});
    format.setFontUnderline(false);
    format.setForeground(ToQColor(clWindowText));
    return format;
}

bool TRVURLMarker::MarkURLs(bool clearLinks) {
    QTextCursor edit(&FDocument);
    edit.beginEditBlock();
    bool changed = clearLinks && ClearLinks();
    for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next())
        changed |= MarkParagraph(block);
    edit.endEditBlock();
    return changed;
}

bool TRVURLMarker::ClearLinks() {
    bool changed = false;
    FDocument.ChangeFormats([&](QTextCharFormat& format) {
        if (format.anchorHref().isEmpty())
            return;
        format.merge(UnlinkedFormat());
        changed = true;
    });
    return changed;
}

bool TRVURLMarker::MarkParagraph(const QTextBlock& block) {
    bool changed = false;
    for (const QRegularExpressionMatch& match : AddressPattern().globalMatch(block.text())) {
        const QString address = WithoutTrailingPunctuation(match.captured());
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(match.capturedStart()));
        cursor.setPosition(cursor.position() + int(address.size()), QTextCursor::KeepAnchor);
        if (!cursor.charFormat().anchorHref().isEmpty())
            continue;
        const QString scheme = match.hasCaptured(u"www") ? "http://" : match.hasCaptured(u"mail") ? "mailto:" : "";
        cursor.mergeCharFormat(LinkFormat(scheme + address));
        changed = true;
    }
    return changed;
}

void OpenJumpTarget(const QString& target) {
    const TLateFailure lateFailure{.Report = [target](int) { WarnAboutTarget(target); }};
    if (!ShellSucceeded(ShellStart({.Verb = "open", .FileName = target}, lateFailure)))
        WarnAboutTarget(target);
}

void GoToLink(TRichView& view, const QString& target) {
    if (!target.startsWith(u'#'))
        OpenJumpTarget(LinkAddressOf(target));
    else if (!view.JumpToPlace(target.sliced(1)))
        WarnAboutTarget(target);
}

QString LinkAddressOf(const QString& target) {
    const bool isBareMailAddress =
        target.indexOf(u'@') > 0 && !target.contains("://") && !target.startsWith("mailto:", Qt::CaseInsensitive);
    return isBareMailAddress ? "mailto:" + target : target;
}
