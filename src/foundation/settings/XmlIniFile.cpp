#include "foundation/settings/XmlIniFile.h"

#include "foundation/text/NumberTexts.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"

#include <QSet>

namespace {

bool IsSection(const TXmlNode& node) {
    return SameText(node.Name(), u"section");
}

QString XMLPath(const QString& section, const QString& name) {
    QStringList levels;
    for (const QString& part : section.split(u'\\', Qt::SkipEmptyParts))
        levels.append("section>name=" + part);
    // The name of an element may not begin with a digit.
    if (!name.isEmpty())
        levels.append(IsIntegerText(name, false) ? u'N' + name : name);
    return levels.join(u'\\');
}

/// False when `parent` holds no section.
bool CollectXMLSections(const TXmlNode& parent, const QString& prefix, QStringList& names) {
    bool found = false;
    for (const TXmlNode& child : parent.Children()) {
        if (!IsSection(child))
            continue;
        found = true;
        const QString name = prefix + child.Attribute("name");
        if (!CollectXMLSections(child, name + u'\\', names))
            names.append(name);
    }
    return found;
}

QString ListedName(const TXmlNode& node) {
    return IsSection(node) ? node.Attribute("name") : node.Name();
}

} // namespace

TXmlIniFile::TXmlIniFile(const QString& fileName) : TCustomIniFile(fileName) {
    if (!fileName.isEmpty() && FileExists(fileName))
        FDocument.Load(ReadFileBytes(fileName));
}

void TXmlIniFile::UpdateFile() {
    ReplaceFileBytes(FileName(), FDocument.Save());
}

TXmlNode TXmlIniFile::Find(const QString& section, const QString& ident) const {
    return FDocument.Root().Find(XMLPath(section, ident));
}

QString TXmlIniFile::ReadString(const QString& section, const QString& ident, const QString& fallback) const {
    return ValueExists(section, ident) ? Find(section, ident).Text() : fallback;
}

void TXmlIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    if (!ident.isEmpty())
        FDocument.Root().Ensure(XMLPath(section, ident)).SetText(value);
}

void TXmlIniFile::DeleteKey(const QString& section, const QString& ident) {
    if (ValueExists(section, ident))
        Find(section, ident).Remove();
}

void TXmlIniFile::EraseSection(const QString& section) {
    if (XMLPath(section, {}).isEmpty()) {
        // The unnamed section is the root, which also holds all the others.
        for (TXmlNode child : FDocument.Root().Children()) {
            if (!IsSection(child))
                child.Remove();
        }
    } else if (TXmlNode node = Find(section)) {
        node.Remove();
    }
}

bool TXmlIniFile::ValueExists(const QString& section, const QString& ident) const {
    return !ident.isEmpty() && Find(section, ident);
}

bool TXmlIniFile::SectionExists(const QString& section) const {
    return bool(Find(section));
}

QStringList TXmlIniFile::ReadSection(const QString& section) const {
    // Element names ignore case, so a second element of a name is found as the first one.
    QStringList names;
    QSet<QString> seen;
    for (const TXmlNode& child : Find(section).Children()) {
        const QString name = ListedName(child);
        if (const QString folded = name.toCaseFolded(); !seen.contains(folded)) {
            seen.insert(folded);
            names.append(name);
        }
    }
    return names;
}

QStringList TXmlIniFile::ReadSectionValues(const QString& section) const {
    QStringList lines;
    for (const TXmlNode& child : Find(section).Children())
        lines.append(ListedName(child) + u'=' + (IsSection(child) ? QString() : child.Text()));
    return lines;
}

QStringList TXmlIniFile::ReadSections() const {
    QStringList names;
    CollectXMLSections(FDocument.Root(), {}, names);
    return names;
}
