#pragma once

#include "toolkit/xml/XmlNode.h"

#include <QByteArrayList>

#include <memory>

/// An XML document that always has a root element. Texts and attributes come back exactly as they were set, blanks
/// and line breaks included. Comments and processing instructions are not kept, and no entity is ever expanded.
class TXmlDocument {
public:
    /// No document that loads is nested deeper, so its readers may recurse.
    static constexpr int MaxDepth = 1000;

    explicit TXmlDocument(const QString& rootName = "xml");
    ~TXmlDocument();

    TXmlNode Root() const;

    /// Replaces the content, which ends all handles. A text without any element gives the empty document.
    /// Throws EReadError and then leaves the document as it was.
    void Load(QByteArray text);

    /// UTF-8, with a declaration.
    QByteArray Save() const;
    /// The same text in pieces, for a writer that takes them one after the other.
    QByteArrayList SaveInPieces() const;

private:
    struct TContent;

    QString FRootName;
    std::unique_ptr<TContent> FContent;
};
