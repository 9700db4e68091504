#include "toolkit/xml/XmlDocument.h"

#include "toolkit/Exception.h"
#include "toolkit/text/Format.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

/// The library's defaults would drop blank-only texts and change the line breaks in texts and attributes.
constexpr unsigned ParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

constexpr char Declaration[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               "\n";

struct TDepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() < TXmlDocument::MaxDepth; }
};

/// Collects the text in pieces: growing one buffer to the size of a large project would copy it again and again.
struct TPieceWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override {
        if (Pieces.back().size() + qsizetype(size) > Pieces.back().capacity()) {
            Pieces.emplace_back();
            Pieces.back().reserve(std::max(PieceSize, qsizetype(size)));
        }
        Pieces.back().append(static_cast<const char*>(data), size);
    }

    static constexpr qsizetype PieceSize = 1 << 20;

    QByteArrayList Pieces{QByteArray(Declaration)};
};

} // namespace

struct TXmlDocument::TContent {
    /// The loaded text, which is parsed in place.
    QByteArray Text;
    pugi::xml_document Tree;
};

TXmlDocument::TXmlDocument(const QString& rootName) : FRootName(rootName), FContent(std::make_unique<TContent>()) {
    TXmlNode(FContent->Tree.internal_object()).Add(FRootName);
}

TXmlDocument::~TXmlDocument() = default;

TXmlNode TXmlDocument::Root() const {
    return TXmlNode(FContent->Tree.document_element().internal_object());
}

void TXmlDocument::Load(QByteArray text) {
    auto content = std::make_unique<TContent>();
    content->Text = std::move(text);
    const auto result = content->Tree.load_buffer_inplace(content->Text.data(), content->Text.size(), ParseOptions);
    if (result.status == pugi::status_no_document_element)
        TXmlNode(content->Tree.internal_object()).Add(FRootName);
    else if (!result)
        throw EReadError(
            Format("Der XML-Text ist an Position %d fehlerhaft (%s).", result.offset, result.description()));

    TDepthCheck check;
    if (!content->Tree.traverse(check))
        throw EReadError("Der XML-Text ist zu tief verschachtelt.");
    FContent = std::move(content);
}

QByteArray TXmlDocument::Save() const {
    const QByteArrayList pieces = SaveInPieces();
    return pieces.size() == 1 ? pieces.front() : pieces.join();
}

QByteArrayList TXmlDocument::SaveInPieces() const {
    TPieceWriter writer;
    FContent->Tree.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.Pieces);
}
