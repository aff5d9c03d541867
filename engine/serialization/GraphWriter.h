#pragma once

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/Graph.h"

#include <queue>

namespace engine::nrbf {

/// Writes a graph as one stream in the format's usual layout: a text in place at its first use, objects and arrays at
/// the top level in the order in which they are first referred to, and each class described once.
class GraphWriter {
public:
    /// Every class that is not a system class is written as one of the named library. May throw a FormatError.
    static Bytes Write(const Graph& graph, std::string_view libraryName);

private:
    explicit GraphWriter(const Graph& graph);

    void WriteDefinition(std::int32_t objectId, const std::string& text);
    void WriteDefinition(std::int32_t objectId, const Object& object);
    void WriteDefinition(std::int32_t objectId, const Array& array);
    void WriteLayout(std::int32_t objectId, const ClassLayout& layout);
    void WriteTypeDetails(const ValueType& type);
    void WriteMember(const ValueType& type, const Value& value);
    void WriteReference(NodeId node);
    void WriteNulls(std::int32_t count);

    const Graph& m_graph;
    ByteWriter m_bytes;
    std::map<NodeId, std::int32_t> m_objectIds;
    /// For each layout that has been written, the id of the object whose record holds it.
    std::map<std::size_t, std::int32_t> m_layoutIds;
    std::queue<NodeId> m_pending;
    std::int32_t m_lastId;
};

} // namespace engine::nrbf
