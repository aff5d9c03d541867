/*
 * Defines three plain structs and tells the serializer how to map them to class and member names
 * in the stream. The same Describe serves reading and writing, since auto& also binds to a const
 * object. The specialisations have to be visible wherever one of these types is read or written.
 */
#pragma once

#include "engine/serialization/Nrbf.h"

// A small file of the same build as the profile file: a header, then a list of objects that each hold another.

namespace test {

struct RosterHeader {
    std::uint32_t id = 0;
    std::int16_t delta = 0;
    bool bOpen = false;

    bool operator==(const RosterHeader&) const = default;
};

struct RosterEntry {
    std::string name;
    std::int64_t number = 0;

    bool operator==(const RosterEntry&) const = default;
};

struct RosterRow {
    RosterEntry data;
    std::int32_t hash = 0;

    bool operator==(const RosterRow&) const = default;
};

} // namespace test

template <>
struct engine::nrbf::Shape<test::RosterHeader> {
    static constexpr std::string_view k_className = "Roster+Header";
    static void Describe(auto& members, auto& header) {
        // The order of these calls is the order of the members in the stream, and the names are
        // those of the stream, not of the struct.
        members.Map("id", header.id);
        members.Map("delta", header.delta);
        members.Map("open", header.bOpen);
    }
};

template <>
struct engine::nrbf::Shape<test::RosterEntry> {
    static constexpr std::string_view k_className = "Roster+Entry";
    static void Describe(auto& members, auto& entry) {
        members.Map("name", entry.name);
        members.Map("number", entry.number);
    }
};

template <>
struct engine::nrbf::Shape<test::RosterRow> {
    static constexpr std::string_view k_className = "Roster+Row";
    static void Describe(auto& members, auto& row) {
        // The entry is a class of its own, so the stream holds a reference to it here.
        members.Map("data", row.data);
        members.Map("hash", row.hash);
    }
};
