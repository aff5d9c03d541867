/*
 * Reads structs and lists out of a graph and checks their form on the way. For a struct, the
 * constructor checks the class, Take hands out the members one by one at the cursor m_next, and
 * Finish makes sure that none is left over. What does not fit throws, so a caller gets a complete
 * struct or none.
 */
#include "engine/serialization/ObjectDecoder.h"

#include "engine/serialization/FormatError.h"

#include <fmt/core.h>

// The messages quote only names that we expect, never those of the file, so that a file cannot write into the log.

namespace engine::nrbf {
namespace {

// Positions of the list's members, used in place of their names. ObjectEncoder::EncodeList adds
// them in the same order.
enum ListMember : std::size_t { Items, Size, Version, ListMemberCount };

const Object& GetObject(const Graph& graph, const Value& source) {
    const auto* object = graph.Find<Object>(source);
    if (!object)
        throw FormatError("An object is missing.");
    return *object;
}

bool IsList(const ClassLayout& layout) {
    const ValueType counter{BinaryType::Primitive, PrimitiveType::Int32};
    return layout.bSystem && layout.members.size() == ListMemberCount && layout.members[Size].type == counter &&
           layout.members[Version].type == counter;
}

} // namespace

std::vector<NodeId> ObjectDecoder::DecodeList(const Graph& graph, const Value& source) {
    const Object& list = GetObject(graph, source);
    const Array* items = IsList(graph.layouts[list.layout]) ? graph.Find<Array>(list.values[Items]) : nullptr;
    if (!items)
        throw FormatError("An object is not a list.");
    const std::int64_t count = std::get<std::int64_t>(list.values[Size]);
    if (count < 0)
        throw FormatError("A list has a negative count.");

    std::vector<NodeId> elements;
    // Slots beyond the count are spare capacity and are ignored: with 4 slots and a count of 3,
    // only 0 to 2 are read. No memory is reserved by the count, so one that is far too high just
    // ends at the first empty slot.
    for (std::int32_t index = 0; index < count; ++index) {
        const auto element = items->elements.find(index);
        if (element == items->elements.end())
            throw FormatError("A list holds fewer elements than it counts.");
        elements.push_back(element->second);
    }
    return elements;
}

// m_layout is found through m_object, so the fields must stay declared in that order.
ObjectDecoder::ObjectDecoder(const Graph& graph, const Value& source, std::string_view className)
    : m_graph(graph), m_object(GetObject(graph, source)), m_layout(graph.layouts[m_object.layout]) {
    if (m_layout.bSystem || m_layout.name != className)
        throw FormatError(fmt::format("An object is not of the class {}.", className));
}

const Value& ObjectDecoder::Take(std::string_view name, BinaryType kind, PrimitiveType primitive) {
    if (m_next == m_layout.members.size() || m_layout.members[m_next].name != name)
        throw FormatError(fmt::format("The member {} is missing.", name));
    const ValueType& type = m_layout.members[m_next].type;
    if (type.kind != kind || type.primitive != primitive)
        throw FormatError(fmt::format("The member {} is of the wrong type.", name));
    // The cursor moves only after a match, so a Shape has to map its members in the order of the
    // layout.
    return m_object.values[m_next++];
}

// The view points into the graph's own text and must not outlive it.
std::string_view ObjectDecoder::TakeText(std::string_view name) {
    const Value& value = Take(name, BinaryType::String);
    if (const auto* text = m_graph.Find<std::string>(value))
        return *text;
    if (!std::holds_alternative<std::monostate>(value))
        throw FormatError(fmt::format("The member {} does not hold a text.", name));
    return {};
}

void ObjectDecoder::Finish() const {
    if (m_next != m_layout.members.size())
        throw FormatError(fmt::format("The class {} has too many members.", m_layout.name));
}

} // namespace engine::nrbf
