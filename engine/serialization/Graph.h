#pragma once

#include "engine/serialization/Format.h"

#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::nrbf {

/// A position in Graph::nodes.
enum class NodeId : std::size_t {};

/// What a member holds: nothing, a primitive, or a reference to a node.
using Value = std::variant<std::monostate, std::int64_t, NodeId>;

/// The declared type of a member, or of the elements of an array.
struct ValueType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{}; ///< Only for a primitive.
    std::string className;     ///< Only for a class or a system class.

    bool operator==(const ValueType&) const = default;
};

struct MemberLayout {
    std::string name;
    ValueType type;

    bool operator==(const MemberLayout&) const = default;
};

struct ClassLayout {
    std::string name;
    /// A class of the format's core library, as opposed to one of the program's own.
    bool bSystem = false;
    std::vector<MemberLayout> members;

    bool operator==(const ClassLayout&) const = default;
};

struct Object {
    std::size_t layout = 0;    ///< A position in Graph::layouts.
    std::vector<Value> values; ///< One for each member of the layout.
};

/// An array of references. Only the elements that are not null are held, since five bytes can claim billions of nulls.
struct Array {
    ValueType elementType;
    std::int32_t length = 0;
    std::map<std::int32_t, NodeId> elements;
};

using Node = std::variant<std::string, Object, Array>;

/// The content of one stream as inert data, in which a class name is only a text. The objects and arrays form a tree
/// below the root; texts alone may be shared.
struct Graph {
    /// A layout stays in place while the records inside its object add more.
    std::deque<ClassLayout> layouts;
    std::vector<Node> nodes;
    NodeId root{};

    const Node& Get(NodeId id) const { return nodes[static_cast<std::size_t>(id)]; }

    /// Null unless the value refers to a node of that kind.
    template <class Kind>
    const Kind* Find(const Value& value) const {
        const NodeId* id = std::get_if<NodeId>(&value);
        return id ? std::get_if<Kind>(&Get(*id)) : nullptr;
    }

    template <class Kind>
    NodeId Add(Kind node) {
        nodes.emplace_back(std::move(node));
        return NodeId{nodes.size() - 1};
    }
};

} // namespace engine::nrbf
