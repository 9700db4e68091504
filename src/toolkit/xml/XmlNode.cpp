#include "toolkit/xml/XmlNode.h"

#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

#include <QRegularExpression>
#include <pugixml.hpp>

namespace {

/// XML cannot hold a NUL in any form, and the library would drop the rest of the text with it.
QByteArray ToXmlText(QStringView text) {
    return text.contains(u'\0') ? text.toString().remove(u'\0').toUtf8() : text.toUtf8();
}

bool IsNameChar(QChar c, bool first) {
    constexpr char16_t FirstAccentedLetter = u'À';
    if (c == u'_' || (c.isLetter() && (c.unicode() <= u'z' || c.unicode() >= FirstAccentedLetter)))
        return true;
    return !first && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.');
}

QByteArray EncodeName(const QString& name) {
    static const QRegularExpression escapeStart("_x[0-9A-F]{4}");
    const bool looksEscaped = name.contains(u"_x") && name.contains(escapeStart);
    QString encoded;
    for (const QChar c : name) {
        if (IsNameChar(c, encoded.isEmpty()) && !(looksEscaped && c == u'_'))
            encoded += c;
        else
            encoded += "_x" + IntToHex(c.unicode(), 4) + '_';
    }
    return encoded.toUtf8();
}

QString DecodeName(QString name) {
    static const QRegularExpression escape("_x([0-9A-F]{4})_");
    for (qsizetype from = name.indexOf(u"_x"); from >= 0;) {
        const auto match = escape.match(name, from);
        if (!match.hasMatch())
            break;
        name.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
        from = match.capturedStart() + 1;
    }
    return name;
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, const char* name) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (qstricmp(attribute.name(), name) == 0)
            return attribute;
    }
    return {};
}

pugi::xml_attribute EnsureAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute existing = FindAttribute(element, name);
    return existing ? existing : element.append_attribute(name);
}

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// One level of a path.
struct TStep {
    explicit TStep(const QString& level) : Name(level) {
        const qsizetype arrow = level.indexOf(u'>');
        const qsizetype equals = arrow > 0 ? level.indexOf(u'=', arrow + 2) : -1;
        if (equals < 0)
            return;
        Name = level.first(arrow);
        Attribute = EncodeName(level.sliced(arrow + 1, equals - arrow - 1));
        Value = level.sliced(equals + 1);
    }

    TXmlNode FindIn(TXmlNode parent) const {
        for (const TXmlNode child : parent.Children()) {
            if (SameText(child.Name(), Name) && (Attribute.isEmpty() || SameText(child.Attribute(Attribute), Value)))
                return child;
        }
        return {};
    }

    TXmlNode AddTo(TXmlNode parent) const {
        TXmlNode child = parent.Add(Name);
        if (!Attribute.isEmpty())
            child.SetAttribute(Attribute, Value);
        return child;
    }

    QString Name;
    QByteArray Attribute;
    QString Value;
};

QStringList LevelsOf(QAnyStringView path) {
    return path.toString().split(u'\\', Qt::SkipEmptyParts);
}

} // namespace

TXmlNode TXmlNode::Find(QAnyStringView path) const {
    TXmlNode node = *this;
    for (const QString& level : LevelsOf(path))
        node = TStep(level).FindIn(node);
    return node;
}

std::vector<TXmlNode> TXmlNode::Children(std::string_view prefix) const {
    std::vector<TXmlNode> children;
    for (auto child = pugi::xml_node(FElement).first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (prefix.empty() || qstrnicmp(child.name(), prefix.data(), prefix.size()) == 0)
            children.push_back(TXmlNode(child.internal_object()));
    }
    return children;
}

QStringList TXmlNode::ChildTexts(std::string_view prefix) const {
    const std::vector<TXmlNode> children = Children(prefix);
    QStringList texts;
    texts.reserve(children.size());
    for (const TXmlNode child : children)
        texts += child.Text();
    return texts;
}

QString TXmlNode::Name() const {
    return DecodeName(QString::fromUtf8(pugi::xml_node(FElement).name()));
}

QString TXmlNode::Text() const {
    // A loaded element holds its first run of text itself; a comment or CDATA section starts further runs.
    const pugi::xml_node element(FElement);
    QString text = QString::fromUtf8(element.value());
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        if (IsText(child))
            text += QString::fromUtf8(child.value());
    }
    return text;
}

QString TXmlNode::Attribute(const char* name, const QString& fallback) const {
    const pugi::xml_attribute attribute = FindAttribute(pugi::xml_node(FElement), name);
    return attribute ? QString::fromUtf8(attribute.value()) : fallback;
}

int TXmlNode::IntAttribute(const char* name, int fallback) const {
    return StrToIntDef(Attribute(name), fallback);
}

bool TXmlNode::BoolAttribute(const char* name, bool fallback) const {
    const pugi::xml_attribute attribute = FindAttribute(pugi::xml_node(FElement), name);
    return attribute ? qstrcmp(attribute.value(), "1") == 0 : fallback;
}

TXmlNode TXmlNode::Ensure(QAnyStringView path) {
    TXmlNode node = *this;
    for (const QString& level : LevelsOf(path)) {
        const TStep step(level);
        const TXmlNode existing = step.FindIn(node);
        node = existing ? existing : step.AddTo(node);
    }
    return node;
}

TXmlNode TXmlNode::Add(QAnyStringView name) {
    return TXmlNode(pugi::xml_node(FElement).append_child(EncodeName(name.toString())).internal_object());
}

TXmlNode TXmlNode::Add(std::string_view prefix, qsizetype index) {
    const std::string name = std::string(prefix) + std::to_string(index);
    return TXmlNode(pugi::xml_node(FElement).append_child(name.c_str()).internal_object());
}

void TXmlNode::AddTexts(QAnyStringView name, const QStringList& texts) {
    for (const QString& text : texts)
        Add(name).SetText(text);
}

void TXmlNode::Remove() {
    const pugi::xml_node element(std::exchange(FElement, nullptr));
    element.parent().remove_child(element);
}

void TXmlNode::SetText(QStringView text) {
    pugi::xml_node element(FElement);
    while (const pugi::xml_node run = element.find_child(IsText))
        element.remove_child(run);
    if (!text.isEmpty() || *element.value())
        element.text().set(ToXmlText(text).constData());
}

void TXmlNode::SetAttribute(const char* name, QStringView value) {
    EnsureAttribute(pugi::xml_node(FElement), name).set_value(ToXmlText(value).constData());
}

void TXmlNode::SetIntAttribute(const char* name, int value) {
    EnsureAttribute(pugi::xml_node(FElement), name).set_value(value);
}
