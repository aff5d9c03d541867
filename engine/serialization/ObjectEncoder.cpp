/*
 * Builds graph nodes from structs and lists. Each mapped member adds one entry to m_layout and one
 * to m_values, so an index means the same member in both. Finish turns the two into an object, and
 * a nested struct is finished while the outer one is still collecting.
 */
#include "engine/serialization/ObjectEncoder.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine::nrbf {

NodeId ObjectEncoder::EncodeList(Graph& graph, const std::vector<NodeId>& elements, std::string_view elementClass,
                                 std::string_view libraryName) {
    Array items{{.kind = BinaryType::Class, .className = std::string(elementClass)}};
    for (const NodeId element : elements)
        items.elements.emplace(items.length++, element);
    const std::int32_t count = items.length;

    // For the class Score in the library Game, the name ends in [[Score, Game]].
    const std::string name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", elementClass, libraryName);
    ObjectEncoder list(graph, {.name = name, .bSystem = true});
    list.AddReference("_items", fmt::format("{}[]", elementClass), graph.Add(std::move(items)));
    list.Map("_size", count);
    // The change counter is that of a list to which the elements were added one by one.
    list.Map("_version", count);
    return list.Finish();
}

void ObjectEncoder::Add(std::string_view name, ValueType type, Value value) {
    m_layout.members.push_back({std::string(name), std::move(type)});
    m_values.push_back(value);
}

void ObjectEncoder::AddReference(std::string_view name, std::string_view className, NodeId node) {
    Add(name, {.kind = BinaryType::Class, .className = std::string(className)}, node);
}

void ObjectEncoder::AddRepeat(std::string_view name, std::string_view text, std::string_view earlierName) {
    // Sharing the earlier node is what makes GraphWriter write a reference. A text that differs
    // gets a node of its own.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const auto* earlier = m_graph.Find<std::string>(m_values[i]);
        if (m_layout.members[i].name == earlierName && earlier && *earlier == text)
            return Add(name, {BinaryType::String}, m_values[i]);
    }
    Map(name, std::string(text));
}

NodeId ObjectEncoder::Finish() {
    auto& layouts = m_graph.layouts;
    // Without an equal layout the index is the old size, which is just where push_back puts the
    // new one. Equal layouts share an index, so GraphWriter describes the class once.
    const auto layout = static_cast<std::size_t>(std::ranges::find(layouts, m_layout) - layouts.begin());
    if (layout == layouts.size())
        layouts.push_back(std::move(m_layout));
    return m_graph.Add(Object{layout, std::move(m_values)});
}

} // namespace engine::nrbf
