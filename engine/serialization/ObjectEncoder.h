#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Shape.h"

namespace engine::nrbf {

/// Adds one struct to a graph, member by member, as its Shape describes it.
class ObjectEncoder {
public:
    template <StoredClass T>
    static NodeId Encode(Graph& graph, const T& source) {
        ObjectEncoder members(graph, {std::string(Shape<T>::k_className)});
        Shape<T>::Describe(members, source);
        return members.Finish();
    }

    /// Adds the core library's generic list of objects that are already in the graph.
    static NodeId EncodeList(Graph& graph, const std::vector<NodeId>& elements, std::string_view elementClass,
                             std::string_view libraryName);

    template <StoredPrimitive T>
    void Map(std::string_view name, T source) {
        Add(name, {BinaryType::Primitive, GetPrimitiveType<T>()}, static_cast<std::int64_t>(source));
    }

    template <StoredText T>
    void Map(std::string_view name, const T& source) {
        Add(name, {BinaryType::String}, m_graph.Add(std::string(ViewText(source))));
    }

    template <StoredClass T>
    void Map(std::string_view name, const T& source) {
        AddReference(name, Shape<T>::k_className, Encode(m_graph, source));
    }

    /// Maps a text that is stored as a reference to that of an earlier member, provided that the two are equal.
    template <StoredText T>
    void MapRepeat(std::string_view name, const T& source, std::string_view earlierName) {
        AddRepeat(name, ViewText(source), earlierName);
    }

private:
    ObjectEncoder(Graph& graph, ClassLayout layout) : m_graph(graph), m_layout(std::move(layout)) {}

    static std::string_view ViewText(const std::string& text) { return text; }
    static std::string_view ViewText(const TextHolder auto& holder) { return holder.GetText(); }

    void Add(std::string_view name, ValueType type, Value value);
    void AddReference(std::string_view name, std::string_view className, NodeId node);
    void AddRepeat(std::string_view name, std::string_view text, std::string_view earlierName);
    NodeId Finish();

    Graph& m_graph;
    ClassLayout m_layout;
    std::vector<Value> m_values;
};

} // namespace engine::nrbf
