/*
 * Loads the texts of one language from the worksheets and expands the keys that a text refers to.
 * SetLocalizationLanguage builds the library, stores the code and then tells the listeners. In a
 * conversion, AppendText finds each "${...}", ExpandContent turns it into text, AppendText runs
 * again on that text one level deeper, and AppendPlain writes the pieces to the shared builder.
 * The builder, the scratch space and the counters are members, so a conversion overwrites the
 * previous result; a caller that needs it longer must copy it.
 */
#include "framework/localization/LocalizationService.h"

#include "engine/core/Engine.h"
#include "engine/resources/TextTables.h"
#include "engine/storage/SettingsStore.h"
#include "framework/localization/LocalizationDefaultFonts.h"

#include <charconv>

namespace kestrovan {
namespace {

// Room reserved at the start, not a limit: a longer result makes the string grow.
constexpr std::size_t k_builderCapacity = 1024;

/// Replaces from left to right, never looking into what it has put in.
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// The order matters: when two sheets define a key, the earlier one wins. An empty third field
// means the chosen language, while "Sprites" is read in the default language whatever the player
// chose.
const std::array<LocalizationService::Worksheet, 8> LocalizationService::k_worksheets{{
    {"Common_Strings", "Sheet1", {}},
    {"Common_Ingame", "Sheet1", {}},
    {"Kes_Strings", "Sheet1", {}},
    {"Kes_Ingame", "Sheet1", {}},
    {"Kes_Ingame", "Log", {}},
    {"Kes_Ingame", "Sprites", k_defaultLanguage},
    {"Kes_Cards", "Cards", {}},
    {"Kes_RulesTutorial", "Sheet1", {}},
}};

LocalizationService::LocalizationService(engine::Engine& engine) : m_engine(engine) {
    m_StringBuilder.reserve(k_builderCapacity);
}

LocalizationService& LocalizationService::Instance(engine::Engine& engine) {
    engine::Services& services = engine.GetServices();
    if (LocalizationService* service = services.Find<LocalizationService>())
        return *service;
    LocalizationService& service = services.Emplace<LocalizationService>(engine);
    // The first use loads the texts in the stored language.
    service.SetLocalizationLanguage(service.GetLocalizationLanguage());
    return service;
}

void LocalizationService::SetLocalizationLanguage(std::string_view code) {
    m_localizationLanguage = code;
    // Filled apart from the current library, so that keys of the old language neither survive nor
    // count as duplicates.
    TextMap map;
    for (const Worksheet& sheet : k_worksheets)
        LoadLocalizationTextFromSheet(map, sheet.document, sheet.worksheet,
                                      sheet.fixedLanguage.empty() ? code : sheet.fixedLanguage);
    // References and views that GetTextByKey gave into the old library end here.
    m_LocalizationLibrary = std::move(map);
    if (auto* settings = m_engine.GetServices().Find<engine::SettingsStore>())
        settings->SetString(k_languageSetting, code);
    // Comes last, so that listeners already read the new texts and the new code.
    m_onChangeLocalization.Invoke();
}

std::string LocalizationService::GetLocalizationLanguage() const {
    // Without a store, as in a test, the current language is the only one there is.
    const auto* settings = m_engine.GetServices().Find<engine::SettingsStore>();
    return settings ? settings->GetString(k_languageSetting, k_defaultLanguage) : m_localizationLanguage;
}

void LocalizationService::LoadLocalizationTextFromSheet(TextMap& map, std::string_view document,
                                                        std::string_view worksheet, std::string_view code) {
    engine::TextTables& tables = engine::TextTables::Of(m_engine);
    if (!tables.HasDocument(document))
        return;
    engine::Log& log = m_engine.GetLog();
    const int id = tables.GetWorksheetId(document, worksheet);
    log.Info("  Load Language Sheet: {} ({})", worksheet, id);
    // Zero means not found, which is unambiguous because the search begins at column 2.
    std::size_t textColumn = 0;
    // Row 1 holds the language codes and column 1 the keys. With the headers "EN", "DE" from
    // column 2 on, "DE" gives column 3. An empty header ends the search, and the sheet then adds
    // nothing.
    for (std::size_t column = 2; !textColumn; ++column) {
        const std::string_view header = tables.GetCell(id, 1, column);
        if (header.empty())
            return;
        log.Info("  Load Language Header: {}", header);
        if (header == code)
            textColumn = column;
    }
    // The first empty key ends the sheet, so rows below a blank one are not read.
    for (std::size_t row = 2;; ++row) {
        const std::string_view key = tables.GetCell(id, row, 1);
        if (key.empty())
            break;
        if (map.contains(key))
            log.Error("Key {} already exist", key);
        else
            map.emplace(key, tables.GetCell(id, row, textColumn));
    }
}

const std::string& LocalizationService::GetTextByKey(std::string_view key) const {
    const auto entry = m_LocalizationLibrary.find(key);
    return entry != m_LocalizationLibrary.end() ? entry->second : m_noText;
}

std::string_view LocalizationService::ConvertLocalizationKeysWithStringBuilder(std::string_view text) {
    // The caller may hand back the result of the last conversion, which the builder is about to overwrite.
    if (text.data() >= m_StringBuilder.data() && text.data() < m_StringBuilder.data() + m_StringBuilder.capacity()) {
        m_input.assign(text);
        text = m_input;
    }
    m_StringBuilder.clear();
    m_expansionCount = 0;
    m_expandedLength = 0;
    m_bLengthReached = false;
    m_bLimitReported = false;
    AppendText(text, 0);
    return m_StringBuilder;
}

// "A ${K} B" appends "A ", then the text of K, then " B"; done marks the end of what has been
// handled. Markup that is unclosed or beyond a limit is appended as it stands.
void LocalizationService::AppendText(std::string_view text, std::size_t depth) {
    if (depth > k_maxExpansionDepth) {
        ReportLimit(fmt::format("markup is nested more than {} levels deep, as when a key refers to itself",
                                k_maxExpansionDepth));
        AppendPlain(text, depth);
        return;
    }
    std::size_t done = 0;
    for (std::size_t open = text.find("${"); open != std::string_view::npos && !m_bLengthReached;
         open = text.find("${", done)) {
        // The nearest brace closes the markup, so "${A:${B}}" ends at the first one. An argument
        // can name a key as "$[B]" instead.
        const std::size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos)
            break;
        // Counts across all levels of a conversion. The depth limit alone would let a key that
        // names itself twice double the work at each level.
        if (m_expansionCount == k_maxExpansions) {
            ReportLimit(fmt::format("one text expands more than {} keys", k_maxExpansions));
            break;
        }
        ++m_expansionCount;
        AppendPlain(text.substr(done, open - done), depth);
        AppendText(ExpandContent(text.substr(open + 2, close - open - 2), depth), depth + 1);
        done = close + 1;
    }
    AppendPlain(text.substr(done), depth);
}

void LocalizationService::AppendPlain(std::string_view text, std::size_t depth) {
    // The caller's own text is not limited; the byte count covers just what keys bring in.
    if (depth == 0) {
        m_StringBuilder += text;
        return;
    }
    if (m_bLengthReached)
        return;
    std::size_t length = text.size();
    if (m_expandedLength + length > k_maxExpandedLength) {
        ReportLimit(fmt::format("the keys of one text make more than {} bytes", k_maxExpandedLength));
        m_bLengthReached = true;
        // With 4 bytes left for "abcé!", the cut at 4 falls inside the two-byte é and moves back
        // to 3, leaving "abc".
        length = k_maxExpandedLength - m_expandedLength;
        // The cut goes between characters, so that the text shown ends in no broken one.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    m_StringBuilder += text.substr(0, length);
    m_expandedLength += length;
}

std::string_view LocalizationService::ExpandContent(std::string_view content, std::size_t depth) {
    const std::size_t colon = content.find(':');
    if (colon == std::string_view::npos)
        return GetTextByKey(content);

    // Each level has its own scratch, because AppendText still reads the returned view while
    // deeper levels fill theirs. The depth runs from 0 to k_maxExpansionDepth, so m_scratch needs
    // one entry more than that.
    Scratch& scratch = m_scratch[depth];
    scratch.argumentCount = 0;
    std::string_view rest = content.substr(colon + 1);
    while (true) {
        const std::size_t end = rest.find(':');
        if (scratch.argumentCount == scratch.arguments.size())
            scratch.arguments.emplace_back();
        // Arguments are split before their keys are expanded, so a colon in a translated text
        // starts no new argument. A trailing colon, as in "K:", gives one empty argument.
        ConvertEmbeddedLocalizationKeys(rest.substr(0, end), scratch.arguments[scratch.argumentCount++]);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }

    std::string& text = scratch.text;
    text.assign(GetTextByKey(content.substr(0, colon)));
    // The search resumes where the argument went in, so a "%s" inside an argument is taken by the next one.
    std::size_t from = 0;
    for (std::size_t i = 0; i < scratch.argumentCount; ++i) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        text.replace(at, 2, scratch.arguments[i]);
        from = at;
    }
    // Numbers count from 0 and let a translation reorder arguments: with 3 and 9, "%1s before %0s"
    // becomes "9 before 3".
    for (std::size_t i = 0; i < scratch.argumentCount; ++i) {
        std::array<char, 24> numbered{'%'};
        char* end = std::to_chars(numbered.data() + 1, numbered.data() + numbered.size() - 1, i).ptr;
        *end++ = 's';
        ReplaceEvery(text, std::string_view(numbered.data(), end), scratch.arguments[i]);
    }
    return text;
}

std::string LocalizationService::ConvertEmbeddedLocalizationKeys(std::string_view text) {
    std::string converted;
    ConvertEmbeddedLocalizationKeys(text, converted);
    return converted;
}

void LocalizationService::ConvertEmbeddedLocalizationKeys(std::string_view text, std::string& converted) {
    converted.assign(text);
    std::size_t replacements = 0;
    // The search resumes at the start of the inserted text, so keys inside it are expanded as
    // well. The limits below stop a key that leads back to itself.
    for (std::size_t open = converted.find("$["); open != std::string::npos; open = converted.find("$[", open)) {
        const std::size_t close = converted.find(']', open + 2);
        if (close == std::string::npos)
            return;
        const std::string_view key = std::string_view(converted).substr(open + 2, close - open - 2);
        const std::string& keyText = GetTextByKey(key);
        // A key with an empty text is treated like an unknown one, and later keys in the text stay
        // unexpanded too.
        if (keyText.empty()) {
            m_engine.GetLog().Error("ConvertEmbeddedLocalizationKeys: Unable to translate key - {}", key);
            return;
        }
        if (++replacements > k_maxEmbeddedReplacements) {
            m_engine.GetLog().Error("ConvertEmbeddedLocalizationKeys: more than {} keys in \"{}\", as when a key "
                                    "refers to itself; the rest stays unexpanded",
                                    k_maxEmbeddedReplacements, text);
            return;
        }
        // Checks the size that the replacement would give before making it. It measures against
        // text, which therefore must not be a view into converted.
        if (converted.size() - (close - open + 1) + keyText.size() > text.size() + k_maxExpandedLength) {
            m_engine.GetLog().Error("ConvertEmbeddedLocalizationKeys: the keys in \"{}\" make more than {} bytes, as "
                                    "when a key refers to itself; the rest stays unexpanded",
                                    text, k_maxExpandedLength);
            return;
        }
        converted.replace(open, close - open + 1, keyText);
    }
}

void LocalizationService::ReportLimit(std::string_view reason) {
    // One report per conversion, since a limit once reached can be met again at many places.
    if (std::exchange(m_bLimitReported, true))
        return;
    m_engine.GetLog().Error("ConvertLocalizationKeysWithStringBuilder: {}; the rest stays unexpanded", reason);
}

LocalizationDefaultFonts* LocalizationService::GetDefaultFontController() {
    // Controllers that no longer exist are dropped first; of the rest, the one registered earliest
    // wins.
    std::erase_if(m_defaultFontsControllers, [](const auto& fonts) { return !fonts; });
    return m_defaultFontsControllers.empty() ? nullptr : m_defaultFontsControllers.front().Get();
}

void LocalizationService::AddDefaultFontController(LocalizationDefaultFonts& fonts) {
    m_defaultFontsControllers.emplace_back(fonts);
}

} // namespace kestrovan
