#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
class TextTables;
} // namespace engine

namespace kestrovan {

class LocalizationDefaultFonts;

/// The texts of the chosen language, and the expansion of the key markup in the client's strings: "${Key}",
/// "${Key:argument:argument}", whose arguments fill the key's "%s" in turn and its "%0s", "%1s"... by number, and
/// "$[Key]" inside an argument. Text from outside goes through `EscapeOutsideText` before it joins such markup.
class LocalizationService {
public:
    /// The language of every text until one is chosen, and for the worksheet of sprites always.
    static constexpr std::string_view k_defaultLanguage = "EN";
    static constexpr std::string_view k_languageSetting = "localization";
    /// Markup nested deeper than this stays as it stands, so that a key that refers to itself cannot run for ever.
    static constexpr std::size_t k_maxExpansionDepth = 16;
    /// The most keys that one conversion expands, so that keys that refer to each other twice or more cannot make a
    /// text that grows without end.
    static constexpr std::size_t k_maxExpansions = 10'000;
    /// The most "$[Key]" that one argument replaces, for the same reason.
    static constexpr std::size_t k_maxEmbeddedReplacements = 256;
    /// The most bytes that the keys of one conversion, or the "$[Key]" of one argument, put into it. Within the
    /// limits above, keys that refer to each other can still make a text of megabytes, which no label can show and
    /// which would cost every frame that lays it out. Past this, the rest of the text is shown as it stands.
    static constexpr std::size_t k_maxExpandedLength = 8192;

    /// The worksheets in the order in which they load; the first that defines a key wins.
    struct Worksheet {
        std::string_view document;
        std::string_view worksheet;
        /// Read in this language, whatever the current one is.
        std::string_view fixedLanguage;
    };
    static const std::array<Worksheet, 8> k_worksheets;

    explicit LocalizationService(engine::Engine& engine);
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    /// The engine's service. On first use it is made, and then the stored language is chosen, which loads the tables.
    static LocalizationService& Instance(engine::Engine& engine);

    /// The code of the language whose texts are loaded.
    const std::string& GetCurrentLanguage() const { return m_localizationLanguage; }
    /// Loads the tables for the code, stores it under "localization" and then tells every subscriber.
    void SetLocalizationLanguage(std::string_view code);
    /// The stored language, "EN" when none is stored.
    std::string GetLocalizationLanguage() const;
    /// Called without arguments after every change of language, in the order in which they were added.
    engine::CallbackList<>& GetOnChangeLocalization() { return m_onChangeLocalization; }

    /// Empty for a key that no table holds.
    const std::string& GetTextByKey(std::string_view key) const;
    /// The text with all its markup expanded. The result lives in a buffer that the next conversion reuses, so copy it
    /// to keep it; once the buffers have grown to fit, a conversion allocates nothing.
    std::string_view ConvertLocalizationKeysWithStringBuilder(std::string_view text);
    /// The text with every "$[Key]" replaced by the key's text.
    std::string ConvertEmbeddedLocalizationKeys(std::string_view text);

    /// The scene's default fonts per language: the first of those made that is still there, or none.
    LocalizationDefaultFonts* GetDefaultFontController();
    /// Each is kept from its creation, so that a label made finds it without a search of every scene.
    void AddDefaultFontController(LocalizationDefaultFonts& fonts);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using TextMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    /// The buffers of one level of nesting, kept between conversions.
    struct Scratch {
        std::string text;
        std::vector<std::string> arguments;
        std::size_t argumentCount = 0;
    };

    void LoadLocalizationTextFromSheet(TextMap& map, std::string_view document, std::string_view worksheet,
                                       std::string_view code);
    void AppendText(std::string_view text, std::size_t depth);
    /// Appends plain text: all of the caller's own, and of the keys' texts what the length limit leaves room for.
    void AppendPlain(std::string_view text, std::size_t depth);
    /// The text of one "${...}" content, before its own markup is expanded.
    std::string_view ExpandContent(std::string_view content, std::size_t depth);
    void ConvertEmbeddedLocalizationKeys(std::string_view text, std::string& converted);
    /// Logs the first limit that a conversion reaches.
    void ReportLimit(std::string_view reason);

    engine::Engine& m_engine;
    std::string m_localizationLanguage{k_defaultLanguage};
    TextMap m_LocalizationLibrary;
    const std::string m_noText;
    engine::CallbackList<> m_onChangeLocalization;
    std::string m_StringBuilder;
    std::array<Scratch, k_maxExpansionDepth + 1> m_scratch;
    std::string m_input;
    std::size_t m_expansionCount = 0;
    /// The bytes that the keys' texts have put into this conversion.
    std::size_t m_expandedLength = 0;
    /// The expansion has reached its length limit, so only the rest of the caller's own text goes in.
    bool m_bLengthReached = false;
    bool m_bLimitReported = false;
    /// In the order in which they were made; those gone are dropped as they are met.
    std::vector<engine::Handle<LocalizationDefaultFonts>> m_defaultFontsControllers;
};

} // namespace kestrovan
