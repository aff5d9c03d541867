#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kestrovan::test {

/// The operations and fields that take a localization key as it stands, without markup. A literal passed to one of them
/// is a key. Add to this list when a new one appears.
inline constexpr std::string_view k_keyTakers[] = {"SetKeyText", "GetTextByKey", "m_KeyText =", "m_tooltipText ="};

/// Every key that the C++ files under `folder` name in a string literal: each "${Key" that is closed by "}" or ":",
/// each "$[Key]", and each literal handed to one of `k_keyTakers`. Comments are skipped.
void CollectSourceKeys(const std::filesystem::path& folder, std::set<std::string>& keys);

/// The keys of a text that is markup as it stands, such as the key text that a function gives.
void CollectKeysInMarkup(std::string_view markup, std::set<std::string>& keys);

/// Every key in the markup of the tutorials' step texts and prompts, as their built-in scripts are parsed. The
/// scripts' table lives here, apart from the code that includes the rules library's records, whose tutorial script
/// record has the same name.
void CollectTutorialScriptKeys(std::set<std::string>& keys);

/// The same as CollectSourceKeys for one file's text.
void CollectKeysInSource(std::string_view source, std::set<std::string>& keys);

} // namespace kestrovan::test
