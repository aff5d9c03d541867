#pragma once

#include "library/records/RecordBytes.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

/// Fails the build unless the record has the given size and each field of the AT(offset, field) list is in its place.
#define KESTROVAN_LAYOUT(Record, size, ...)                                                                            \
    static_assert(kestrovan::FixedRecord<Record> && sizeof(Record) == size, "The size of " #Record " has changed.");   \
    static_assert(                                                                                                     \
        [] {                                                                                                           \
            using Checked = Record;                                                                                    \
            return std::min({__VA_ARGS__});                                                                            \
        }(),                                                                                                           \
        "A field of " #Record " has moved.")

#define AT(offset, field) (offsetof(Checked, field) == offset)
