/*
 * Turns a graph into the bytes of one MS-NRBF stream, breadth first. Write puts out the header and
 * the library, then works through m_pending until it is empty. Objects and arrays pass their
 * references to WriteReference, which numbers a new node and either writes a text on the spot or
 * queues the node for its own record. A node has its id before its definition is written, so
 * cycles and shared nodes come out as references.
 */
#include "engine/serialization/GraphWriter.h"

#include <utility>

namespace engine::nrbf {
namespace {

constexpr std::int32_t k_rootId = 1;
// The library takes its id from the same sequence as the nodes, so m_lastId starts here and the
// first node after the root gets 3.
constexpr std::int32_t k_libraryId = 2;
constexpr std::int32_t k_noHeaderId = -1;

} // namespace

Bytes GraphWriter::Write(const Graph& graph, std::string_view libraryName) {
    GraphWriter writer(graph);
    ByteWriter& bytes = writer.m_bytes;
    bytes.Write(RecordType::SerializedStreamHeader, k_rootId, k_noHeaderId, k_majorVersion, k_minorVersion);
    bytes.Write(RecordType::BinaryLibrary, k_libraryId);
    bytes.WriteText(libraryName);
    for (; !writer.m_pending.empty(); writer.m_pending.pop()) {
        const NodeId node = writer.m_pending.front();
        std::visit([&](const auto& content) { writer.WriteDefinition(writer.m_objectIds[node], content); },
                   graph.Get(node));
    }
    bytes.Write(RecordType::MessageEnd);
    return bytes.TakeBytes();
}

GraphWriter::GraphWriter(const Graph& graph)
    : m_graph(graph), m_objectIds{{graph.root, k_rootId}}, m_pending({graph.root}), m_lastId(k_libraryId) {}

void GraphWriter::WriteDefinition(std::int32_t objectId, const std::string& text) {
    m_bytes.Write(RecordType::BinaryObjectString, objectId);
    m_bytes.WriteText(text);
}

void GraphWriter::WriteDefinition(std::int32_t objectId, const Object& object) {
    const ClassLayout& layout = m_graph.layouts[object.layout];
    // The first object of a layout carries the class description, and later ones only cite that
    // object's id. If objects 1 and 4 share a layout, the second is written as ClassWithId with 4
    // and 1.
    if (const auto [first, bNew] = m_layoutIds.try_emplace(object.layout, objectId); bNew)
        WriteLayout(objectId, layout);
    else
        m_bytes.Write(RecordType::ClassWithId, objectId, first->second);
    for (std::size_t i = 0; i < layout.members.size(); ++i)
        WriteMember(layout.members[i].type, object.values[i]);
}

void GraphWriter::WriteDefinition(std::int32_t objectId, const Array& array) {
    m_bytes.Write(RecordType::BinaryArray, objectId, BinaryArrayType::Single, k_arrayRank, array.length,
                  array.elementType.kind);
    WriteTypeDetails(array.elementType);
    std::int32_t next = 0;
    // Only filled slots are stored and nulls make up the gaps, which needs the indices in
    // ascending order. Length 5 with elements at 1 and 4 gives one null, a reference, two nulls, a
    // reference and nothing at the end.
    for (const auto& [index, node] : array.elements) {
        WriteNulls(index - next);
        WriteReference(node);
        next = index + 1;
    }
    WriteNulls(array.length - next);
}

void GraphWriter::WriteLayout(std::int32_t objectId, const ClassLayout& layout) {
    m_bytes.Write(layout.bSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes,
                  objectId);
    m_bytes.WriteText(layout.name);
    m_bytes.Write(static_cast<std::int32_t>(layout.members.size()));
    // The format wants all the names, then all the kinds, then all the details, so these loops
    // cannot be merged.
    for (const MemberLayout& member : layout.members)
        m_bytes.WriteText(member.name);
    for (const MemberLayout& member : layout.members)
        m_bytes.Write(member.type.kind);
    for (const MemberLayout& member : layout.members)
        WriteTypeDetails(member.type);
    if (!layout.bSystem)
        m_bytes.Write(k_libraryId);
}

void GraphWriter::WriteTypeDetails(const ValueType& type) {
    if (type.kind == BinaryType::Primitive)
        m_bytes.Write(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
        m_bytes.WriteText(type.className);
    if (type.kind == BinaryType::Class)
        m_bytes.Write(k_libraryId);
}

void GraphWriter::WriteMember(const ValueType& type, const Value& value) {
    if (const auto* primitive = std::get_if<std::int64_t>(&value))
        m_bytes.WritePrimitive(type.primitive, *primitive);
    else if (const auto* node = std::get_if<NodeId>(&value))
        WriteReference(*node);
    else
        m_bytes.Write(RecordType::ObjectNull);
}

void GraphWriter::WriteReference(NodeId node) {
    const auto [entry, bNew] = m_objectIds.try_emplace(node);
    if (bNew) {
        entry->second = ++m_lastId;
        // At its first use a text's definition takes the place of the reference; later uses get a
        // MemberReference.
        if (const auto* text = m_graph.Find<std::string>(node))
            return WriteDefinition(entry->second, *text);
        m_pending.push(node);
    }
    m_bytes.Write(RecordType::MemberReference, entry->second);
}

void GraphWriter::WriteNulls(std::int32_t count) {
    // 0 writes nothing, 1 a single ObjectNull, 2 to 255 a count of one byte, and 256 or more a
    // count of four.
    if (!std::in_range<std::uint8_t>(count))
        m_bytes.Write(RecordType::ObjectNullMultiple, count);
    else if (count > 1)
        m_bytes.Write(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
    else if (count == 1)
        m_bytes.Write(RecordType::ObjectNull);
}

} // namespace engine::nrbf
