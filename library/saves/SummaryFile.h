#pragma once

#include "engine/storage/Files.h"
#include "library/records/ShortSaveStruct.h"

// The content of "Save{0}Short.dat": one `ShortSaveStruct` as an MS-NRBF stream.

namespace kestrovan {

/// The library to which the classes of the client's stored files belong.
inline constexpr std::string_view k_clientModuleName = "KestrovanClient";

/// The summary to store for the record that the library handed over with `worldDataSize` bytes: tagged, sized, and
/// without the values that only online games have.
ShortSaveStruct MakeStoredSummary(ShortSaveStruct record, std::int32_t worldDataSize);

engine::Bytes FormatSummary(const ShortSaveStruct& summary);

/// Fails for anything but a summary with both its tags and a version.
engine::Result<ShortSaveStruct> ParseSummary(std::span<const std::byte> content);

} // namespace kestrovan
