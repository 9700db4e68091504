#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

// The JavaScript that the view runs in its pages.

/// The call of `function`. The arguments travel as JSON, so no text can become script.
inline QString ScriptCall(const char* function, const QJsonArray& arguments) {
    return QString("(%1)(...%2)").arg(function, QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

constexpr char DescribeDocumentScript[] =
    "[document.contentType, document.characterSet, Date.parse(document.lastModified)]";

/// The engine ignores window.close() in a window that no script has opened.
constexpr char CloseToBlankScript[] = "window.close = () => { location.href = 'about:blank'; };";

/// Goes to the address in place of the page shown, so that Back leads past that page.
constexpr char ReplaceLocationFunction[] = "url => location.replace(url)";

constexpr char ScrollFunction[] = R"(toEnd => {
    scrollTo(0, toEnd ? document.scrollingElement.scrollHeight : 0);
})";

constexpr char BodyStyleFunction[] = R"((property, value) => {
    document.body?.style.setProperty(property, value);
})";

/// Searches the texts of all nodes as one, so that a hit may run across tags.
constexpr char MarkTextFunction[] = R"(term => {
    if (!document.body)
        return;
    const pieces = [];
    let text = '';
    let block;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
        const node = walker.currentNode;
        let parent = node.parentElement;
        if (parent.closest('script, style, noscript, textarea, select, svg'))
            continue;
        while (parent !== document.body && getComputedStyle(parent).display === 'inline')
            parent = parent.parentElement;
        if (parent !== block)
            text += '\n';
        block = parent;
        pieces.push({node, start: text.length, end: text.length + node.length});
        text += node.data;
    }

    const literal = term.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&').replace(/\s+/g, '\\s+');
    const hits = [...text.matchAll(new RegExp(literal, 'giu'))];
    let lastMark;
    // Backwards, so that a new mark moves nothing that is still to be marked.
    let index = pieces.length - 1;
    for (const hit of hits.reverse()) {
        while (index > 0 && pieces[index].start >= hit.index + hit[0].length)
            --index;
        for (let i = index; i >= 0 && pieces[i].end > hit.index; --i) {
            const {node, start, end} = pieces[i];
            const range = new Range();
            range.setStart(node, Math.max(hit.index, start) - start);
            range.setEnd(node, Math.max(0, Math.min(hit.index + hit[0].length, end) - start));
            if (range.collapsed)
                continue;
            const mark = document.createElement('span');
            mark.style.cssText = 'background-color: yellow; font-weight: bolder;';
            range.surroundContents(mark);
            lastMark ??= mark;
        }
    }
    lastMark?.scrollIntoView(true);
})";
