#pragma once

#include <string_view>

namespace engine {
class Font;
}

namespace kestrovan {

/// The languages of the text tables, by the codes of their columns.
enum class Languages {
    English = 0,
    German = 1,
    Spanish = 2,
    French = 3,
    Italian = 4,
    Dutch = 5,
    Portuguese = 6,
    Russian = 7,
    Chinese = 8,
    Japanese = 9,
    Polish = 10,
};

/// The codes in the order of `Languages`.
inline constexpr std::string_view k_languageCodes[] = {"EN", "DE", "ES", "FR", "IT", "NL",
                                                       "PT", "RU", "CH", "JP", "PL"};

/// The fonts that the labels of an object, or of a whole scene, take in one language. A null font leaves the label's
/// font as it is.
struct LocalizationLanguageSub {
    Languages language = Languages::English;
    const engine::Font* font = nullptr;
    const engine::Font* richFont = nullptr;
};

} // namespace kestrovan
