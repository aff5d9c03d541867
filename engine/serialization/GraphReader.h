#pragma once

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/Graph.h"

#include <optional>
#include <set>

namespace engine::nrbf {

/// Parses the records of one stream. Anything malformed or beyond our subset of the format throws a FormatError.
class GraphReader {
public:
    /// Reads the stream at the front of `input`, and leaves `input` at the first byte after it.
    static Graph Read(std::span<const std::byte>& input);

private:
    explicit GraphReader(std::span<const std::byte> input) : m_bytes(input) {}

    void ReadHeader();
    /// Reads past any library records, which may stand before every other record.
    RecordType ReadRecordType();
    void ReadLibraryId();

    NodeId ReadDefinition(RecordType record);
    Node ReadNode(RecordType record, std::int32_t objectId);
    std::size_t ReadLayout(std::int32_t objectId, bool bSystem);
    std::size_t ReadLayoutReference();
    ValueType ReadValueType(BinaryType kind);
    Object ReadObject(std::size_t layout);
    Value ReadMember(const ValueType& type);
    Array ReadArrayHeader(RecordType record);
    Array ReadElements(Array array);
    std::optional<std::int32_t> ReadNullRun(RecordType record);
    NodeId ReadReferenceOrDefinition(RecordType record);

    /// The node of an object id, which is reserved when the id is first met, be that in a reference.
    NodeId GetNode(std::int32_t objectId);
    void CheckTree() const;

    ByteReader m_bytes;
    Graph m_graph;
    std::map<std::int32_t, NodeId> m_nodesById;
    std::map<std::int32_t, std::size_t> m_layoutsById;
    std::set<std::int32_t> m_definedIds;
    std::set<std::int32_t> m_libraryIds;
    int m_depth = 0;
};

} // namespace engine::nrbf
