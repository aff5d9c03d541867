/*
 * Turns the records of one stream into a Graph by recursive descent. Read takes the header, then
 * definitions until the end record, and ReadDefinition calls itself through the members and
 * elements that hold further records. Object ids become nodes through GetNode, which lets a
 * reference come before its definition. Only when all records are in does CheckTree confirm that
 * the ids are defined and that the objects and arrays form a tree.
 */
#include "engine/serialization/GraphReader.h"

#include <algorithm>

namespace engine::nrbf {
namespace {

/// Records inside records are read by recursion, so this bounds the stack. Our files nest five deep at the most.
constexpr int k_maxDepth = 16;

// Goes one level deep; CheckTree does the descent. Nulls, primitives and texts add nothing.
void AppendReferences(const Node& node, std::vector<NodeId>& references) {
    if (const auto* object = std::get_if<Object>(&node)) {
        for (const Value& value : object->values) {
            if (const auto* id = std::get_if<NodeId>(&value))
                references.push_back(*id);
        }
    } else if (const auto* array = std::get_if<Array>(&node)) {
        for (const auto& [index, id] : array->elements)
            references.push_back(id);
    }
}

} // namespace

Graph GraphReader::Read(std::span<const std::byte>& input) {
    GraphReader reader(input);
    reader.ReadHeader();
    for (RecordType record; (record = reader.ReadRecordType()) != RecordType::MessageEnd;)
        reader.ReadDefinition(record);
    reader.CheckTree();
    // The input moves only after the checks have passed, so a stream that throws leaves it where
    // it was.
    input = reader.m_bytes.GetRest();
    return std::move(reader.m_graph);
}

void GraphReader::ReadHeader() {
    if (m_bytes.Read<RecordType>() != RecordType::SerializedStreamHeader)
        m_bytes.Fail("The stream has no header");
    // The root is named before its record arrives, so this reserves a placeholder that the
    // definition fills later.
    m_graph.root = GetNode(m_bytes.Read<std::int32_t>());
    // The header id means nothing in a stream that holds no remote call.
    m_bytes.Read<std::int32_t>();
    if (m_bytes.Read<std::int32_t>() != k_majorVersion || m_bytes.Read<std::int32_t>() != k_minorVersion)
        m_bytes.Fail("The format's version is not supported");
}

RecordType GraphReader::ReadRecordType() {
    RecordType record;
    while ((record = m_bytes.Read<RecordType>()) == RecordType::BinaryLibrary) {
        if (!m_libraryIds.insert(m_bytes.Read<std::int32_t>()).second)
            m_bytes.Fail("A library id is defined twice");
        // Any name will do, since nothing is ever looked up in a library.
        m_bytes.ReadText();
    }
    return record;
}

void GraphReader::ReadLibraryId() {
    if (!m_libraryIds.contains(m_bytes.Read<std::int32_t>()))
        m_bytes.Fail("A library id is not defined");
}

NodeId GraphReader::ReadDefinition(RecordType record) {
    // Counts the definitions now open: the seventeenth inside one another fails. The count is not
    // restored on a throw, which abandons the whole reader.
    if (++m_depth > k_maxDepth)
        m_bytes.Fail("The records are nested too deeply");
    const auto objectId = m_bytes.Read<std::int32_t>();
    if (!m_definedIds.insert(objectId).second)
        m_bytes.Fail("An object id is defined twice");
    const NodeId id = GetNode(objectId);
    Node node = ReadNode(record, objectId);
    // The node is looked up by index only now, because reading its content may add nodes and so
    // move the vector's storage.
    m_graph.nodes[static_cast<std::size_t>(id)] = std::move(node);
    --m_depth;
    return id;
}

Node GraphReader::ReadNode(RecordType record, std::int32_t objectId) {
    switch (record) {
    case RecordType::BinaryObjectString: return m_bytes.ReadText();
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::SystemClassWithMembersAndTypes:
        return ReadObject(ReadLayout(objectId, record == RecordType::SystemClassWithMembersAndTypes));
    case RecordType::ClassWithId: return ReadObject(ReadLayoutReference());
    case RecordType::BinaryArray:
    case RecordType::ArraySingleObject: return ReadElements(ReadArrayHeader(record));
    default: m_bytes.Fail("A record is of a kind that cannot stand here");
    }
}

// The names of all members come first, then all their kinds, then the details of those kinds that
// have any. For an Int32 and a string member, the kinds are the bytes 0 and 1, followed by a
// single 8 for the Int32.
std::size_t GraphReader::ReadLayout(std::int32_t objectId, bool bSystem) {
    ClassLayout layout{m_bytes.ReadText(), bSystem};
    layout.members.resize(m_bytes.ReadCount());
    for (MemberLayout& member : layout.members)
        member.name = m_bytes.ReadText();
    for (MemberLayout& member : layout.members)
        member.type.kind = m_bytes.Read<BinaryType>();
    for (MemberLayout& member : layout.members)
        member.type = ReadValueType(member.type.kind);
    if (!bSystem)
        ReadLibraryId();
    // The layout is registered before the object's values are read, so that an object nested in
    // them can already refer to it.
    m_graph.layouts.push_back(std::move(layout));
    return m_layoutsById[objectId] = m_graph.layouts.size() - 1;
}

// The id is that of an object whose own record spelled out the layout. An object that merely
// borrowed one is not entered in m_layoutsById and cannot be named here.
std::size_t GraphReader::ReadLayoutReference() {
    const auto earlier = m_layoutsById.find(m_bytes.Read<std::int32_t>());
    if (earlier == m_layoutsById.end())
        m_bytes.Fail("An object refers to no earlier class record");
    return earlier->second;
}

ValueType GraphReader::ReadValueType(BinaryType kind) {
    switch (kind) {
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray: return {kind};
    case BinaryType::Primitive: return {kind, m_bytes.Read<PrimitiveType>()};
    case BinaryType::SystemClass:
    case BinaryType::Class: {
        std::string className = m_bytes.ReadText();
        if (kind == BinaryType::Class)
            ReadLibraryId();
        return {.kind = kind, .className = std::move(className)};
    }
    }
    m_bytes.Fail("A member type is not supported");
}

Object GraphReader::ReadObject(std::size_t layout) {
    Object object{layout};
    for (const MemberLayout& member : m_graph.layouts[layout].members)
        object.values.push_back(ReadMember(member.type));
    return object;
}

Value GraphReader::ReadMember(const ValueType& type) {
    // A primitive lies bare in the stream, with no record type before it; every other kind starts
    // with a record.
    if (type.kind == BinaryType::Primitive)
        return m_bytes.ReadPrimitive(type.primitive);
    const RecordType record = ReadRecordType();
    return record == RecordType::ObjectNull ? Value() : ReadReferenceOrDefinition(record);
}

Array GraphReader::ReadArrayHeader(RecordType record) {
    // This record names no element type, so the default, Object, stands.
    if (record == RecordType::ArraySingleObject)
        return {.length = m_bytes.Read<std::int32_t>()};
    if (m_bytes.Read<BinaryArrayType>() != BinaryArrayType::Single || m_bytes.Read<std::int32_t>() != k_arrayRank)
        m_bytes.Fail("An array is not a plain one of one dimension");
    const auto length = m_bytes.Read<std::int32_t>();
    const auto elementKind = m_bytes.Read<BinaryType>();
    // Primitive elements would lie bare too, whereas ReadElements expects a record for each
    // element or run of nulls.
    if (elementKind == BinaryType::Primitive)
        m_bytes.Fail("An array of primitives is not supported");
    return {ReadValueType(elementKind), length};
}

Array GraphReader::ReadElements(Array array) {
    if (array.length < 0)
        m_bytes.Fail("An array has a negative length");
    for (std::int32_t index = 0; index < array.length;) {
        const RecordType record = ReadRecordType();
        if (const auto nulls = ReadNullRun(record)) {
            // At index 7 of 10, a run may cover at most 3 elements. Comparing with the remainder
            // avoids an overflow in index + *nulls, and refusing zero means that each round
            // advances.
            if (*nulls <= 0 || *nulls > array.length - index)
                m_bytes.Fail("A run of nulls does not fit its array");
            index += *nulls;
        } else {
            array.elements.emplace(index++, ReadReferenceOrDefinition(record));
        }
    }
    return array;
}

// Gives the number of nulls that the record stands for, unchecked, or nothing when the record is
// an element of its own.
std::optional<std::int32_t> GraphReader::ReadNullRun(RecordType record) {
    switch (record) {
    case RecordType::ObjectNull: return 1;
    case RecordType::ObjectNullMultiple256: return m_bytes.Read<std::uint8_t>();
    case RecordType::ObjectNullMultiple: return m_bytes.Read<std::int32_t>();
    default: return std::nullopt;
    }
}

NodeId GraphReader::ReadReferenceOrDefinition(RecordType record) {
    return record == RecordType::MemberReference ? GetNode(m_bytes.Read<std::int32_t>()) : ReadDefinition(record);
}

NodeId GraphReader::GetNode(std::int32_t objectId) {
    const auto [entry, bNew] = m_nodesById.try_emplace(objectId);
    // The empty Object only holds the place. CheckTree makes sure that no placeholder is left in a
    // finished graph.
    if (bNew)
        entry->second = m_graph.Add(Object());
    return entry->second;
}

void GraphReader::CheckTree() const {
    // Every defined id has also passed through GetNode, so equal sizes mean that the two sets of
    // ids are the same.
    if (m_definedIds.size() != m_nodesById.size())
        m_bytes.Fail("A reference names an object id that is never defined");

    std::vector<bool> reached(m_graph.nodes.size());
    // Walks from the root with its own stack. Reaching an object or array a second time fails,
    // which also ends any cycle; a text may be reached again, as it leads nowhere.
    for (std::vector<NodeId> pending{m_graph.root}; !pending.empty();) {
        const NodeId id = pending.back();
        pending.pop_back();
        // An element of a vector of bool is a proxy, so the assignment below writes into the
        // vector although this is no reference.
        auto bReached = reached[static_cast<std::size_t>(id)];
        if (bReached && !std::holds_alternative<std::string>(m_graph.Get(id)))
            m_bytes.Fail("An object is shared or contains itself");
        bReached = true;
        AppendReferences(m_graph.Get(id), pending);
    }
    // Nodes that the walk missed were defined but hang from nothing below the root.
    if (std::ranges::count(reached, false) > 0)
        m_bytes.Fail("A record does not belong to the root object");
}

} // namespace engine::nrbf
