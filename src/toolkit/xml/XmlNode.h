#pragma once

#include <QAnyStringView>
#include <QStringList>

#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

/// A cheap handle to an element of a TXmlDocument. The null handle stands for a missing element: it reads as empty
/// and has no children, so readers need not test what they found.
///
/// A path names elements below this one, with a backslash between the levels: "DES\Main\Version". The level
/// "section>name=A" is the child "section" whose attribute "name" is "A". All of it is found without regard to case.
/// Any text can name an element; a character that XML forbids there is stored as "_x0020_" and read back as it was.
class TXmlNode {
public:
    TXmlNode() = default;

    explicit operator bool() const { return FElement != nullptr; }

    /// Null when the element is missing. The empty path gives this element.
    TXmlNode Find(QAnyStringView path) const;

    /// The child elements whose names begin with the ASCII `prefix` in any case, in document order.
    std::vector<TXmlNode> Children(std::string_view prefix = {}) const;
    QStringList ChildTexts(std::string_view prefix) const;

    QString Name() const;
    QString Text() const;
    QString Attribute(const char* name, const QString& fallback = {}) const;

    /// The fallback also stands for a text that is no number.
    int IntAttribute(const char* name, int fallback) const;

    /// True for "1".
    bool BoolAttribute(const char* name, bool fallback = false) const;

    /// Like Find, but creates what is missing.
    TXmlNode Ensure(QAnyStringView path);

    /// Appends a child without looking for one of that name.
    TXmlNode Add(QAnyStringView name);

    /// Appends the child of a numbered list, such as "Item3".
    TXmlNode Add(std::string_view prefix, qsizetype index);

    /// Appends one child of that name for each text.
    void AddTexts(QAnyStringView name, const QStringList& texts);

    /// Removes the element with all that it holds, and makes the handle null.
    void Remove();

    void SetText(QStringView text);
    void SetAttribute(const char* name, QStringView value);
    void SetIntAttribute(const char* name, int value);
    void SetBoolAttribute(const char* name, bool value) { SetIntAttribute(name, value ? 1 : 0); }

private:
    friend class TXmlDocument;
    explicit TXmlNode(pugi::xml_node_struct* element) : FElement(element) {}

    pugi::xml_node_struct* FElement = nullptr;
};
