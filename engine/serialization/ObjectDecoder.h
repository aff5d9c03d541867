#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Shape.h"

namespace engine::nrbf {

/// Fills one struct from an object of a graph. The object must be of the Shape's class and have exactly its members,
/// by name, type and order; anything else throws a FormatError.
class ObjectDecoder {
public:
    template <StoredClass T>
    static T Decode(const Graph& graph, const Value& source) {
        T target{};
        ObjectDecoder members(graph, source, Shape<T>::k_className);
        Shape<T>::Describe(members, target);
        members.Finish();
        return target;
    }

    /// The elements of the core library's generic list. The list is known by its shape, whatever its names are.
    static std::vector<NodeId> DecodeList(const Graph& graph, const Value& source);

    template <StoredPrimitive T>
    void Map(std::string_view name, T& target) {
        target = static_cast<T>(std::get<std::int64_t>(Take(name, BinaryType::Primitive, GetPrimitiveType<T>())));
    }

    /// An absent text reads as an empty one.
    void Map(std::string_view name, std::string& target) { target = TakeText(name); }
    void Map(std::string_view name, TextHolder auto& target) { target.SetText(TakeText(name)); }

    template <StoredClass T>
    void Map(std::string_view name, T& target) {
        target = Decode<T>(m_graph, Take(name, BinaryType::Class));
    }

    /// Any text may be stored in place or as a reference, so a repeated one is read like the others.
    void MapRepeat(std::string_view name, StoredText auto& target, std::string_view) { Map(name, target); }

private:
    ObjectDecoder(const Graph& graph, const Value& source, std::string_view className);

    const Value& Take(std::string_view name, BinaryType kind, PrimitiveType primitive = {});
    std::string_view TakeText(std::string_view name);
    void Finish() const;

    const Graph& m_graph;
    const Object& m_object;
    const ClassLayout& m_layout;
    std::size_t m_next = 0;
};

} // namespace engine::nrbf
