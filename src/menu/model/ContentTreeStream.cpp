#include "menu/model/ContentTreeStorage.h"

#include "menu/model/OlderStreams.h"
#include "toolkit/Exception.h"
#include "toolkit/text/StringList.h"

namespace {

constexpr int FirstVersionWithScripts = 5;
constexpr QStringView Magic = u"\u2045VT\u0002 \u2046";
constexpr int MaxDepth = 500;
constexpr quint16 ExpandedState = 1 << 5;

enum TChunkType { NodeChunk = 1, BaseChunk = 2, DataChunk = 4 };

[[noreturn]] void FailAsDamaged() {
    throw EReadError("Der Inhaltsbaum ist beschädigt.");
}

/// A node before it enters the tree; the stream may hold its data behind its children.
struct TStoredNode {
    TNodeData Data;
    bool Expanded = false;
    std::vector<TStoredNode> Children;
};

/// Reads the nested chunks, each of which is a type, a size and that many bytes.
class TChunkReader {
public:
    TChunkReader(TByteReader& stream, int version) : FStream(stream), FVersion(version) {}

    std::vector<TStoredNode> ReadNodes(quint32 count, int depth) {
        std::vector<TStoredNode> nodes;
        while (nodes.size() < count) {
            const TChunk chunk = OpenChunk();
            if (chunk.Type != NodeChunk || depth > MaxDepth)
                FailAsDamaged();
            TStoredNode& node = nodes.emplace_back();
            while (FStream.Position() < chunk.End)
                ReadPart(node, depth);
            CloseChunk(chunk);
        }
        return nodes;
    }

private:
    struct TChunk {
        qint32 Type;
        qint64 End;
    };

    TChunk OpenChunk() {
        const auto type = FStream.Read<qint32>();
        const auto size = FStream.Read<quint32>();
        if (size > FStream.Remaining())
            FailAsDamaged();
        return {type, FStream.Position() + size};
    }

    void CloseChunk(const TChunk& chunk) {
        if (FStream.Position() > chunk.End)
            FailAsDamaged();
        FStream.Seek(chunk.End);
    }

    void ReadPart(TStoredNode& node, int depth) {
        constexpr int HeightSize = 4;
        constexpr int UnusedSize = 7;
        const TChunk chunk = OpenChunk();
        if (chunk.Type == DataChunk) {
            node.Data = ReadNodeDataFromStream(FStream, FVersion);
        } else if (chunk.Type == BaseChunk) {
            const auto childCount = FStream.Read<quint32>();
            FStream.Skip(HeightSize);
            node.Expanded = FStream.Read<quint16>() & ExpandedState;
            FStream.Skip(UnusedSize);
            node.Children = ReadNodes(childCount, depth + 1);
        }
        CloseChunk(chunk);
    }

    TByteReader& FStream;
    int FVersion;
};

void InsertNodes(std::vector<TStoredNode>& nodes, TContentTree& tree, TContentNode* parent) {
    for (TStoredNode& stored : nodes) {
        // Only categories keep their children in the archive.
        if (!stored.Children.empty())
            stored.Data.NodeType = ntCategory;
        TContentNode* node = tree.Insert(std::move(stored.Data), parent);
        tree.SetExpanded(*node, stored.Expanded);
        InsertNodes(stored.Children, tree, node);
    }
}

} // namespace

TNodeData ReadNodeDataFromStream(TByteReader& stream, int version) {
    TNodeData data;
    data.Caption = ReadSizedAnsi(stream);
    data.NodeType = ReadSizedInteger(stream) == ntCategory ? ntCategory : ntEntry;
    data.FieldsData = TextToLines(ReadSizedAnsi(stream));
    if (version >= FirstVersionWithScripts) {
        data.Script.LoadFromStreamANSI(stream);
        data.ImageIndex = ReadSizedInteger(stream);
    }
    return data;
}

void LoadContentTreeFromStream(TByteReader& stream, TContentTree& tree, int version) {
    if (stream.ReadUtf16(Magic.size()) != Magic)
        FailAsDamaged();
    std::vector<TStoredNode> nodes = TChunkReader(stream, version).ReadNodes(stream.Read<quint32>(), 0);
    tree.Clear();
    const TContentTree::TUpdate update(tree);
    InsertNodes(nodes, tree, nullptr);
}
