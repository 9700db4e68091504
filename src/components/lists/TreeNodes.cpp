#include "components/lists/TreeNodes.h"

#include "toolkit/text/Text.h"

namespace {

QStringList CaptionsOf(const QString& path) {
    QStringList captions = {QString()};
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (path[at] != u'\\')
            captions.last() += path[at];
        else if (QStringView(path).mid(at + 1).startsWith(u'\\'))
            captions.last() += path[++at];
        else
            captions += QString();
    }
    if (captions.last().isEmpty())
        captions.removeLast();
    return captions;
}

} // namespace

TContentNode* FindNodeByPath(const TContentTree& tree, const QString& path,
                             const std::function<QString(const TContentNode& node)>& getText) {
    TContentNode* node = nullptr;
    for (const QString& caption : CaptionsOf(path)) {
        node = node ? node->Child(0) : tree.First();
        while (node && !SameText(getText ? getText(*node) : node->Data.Caption, caption))
            node = node->NextSibling();
        if (!node)
            break;
    }
    return node;
}
