/*
 * Checks the expansion of localization markup and the escaping of outside text against a small
 * table of its own. One Markup object writes the table to a temporary folder, opens it through the
 * engine's services and serves every input. Each input is split in two: the first part must expand
 * to a bounded length, and the second must pass through an argument and the rich text parser
 * without being read as markup.
 */
#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/resources/TextTables.h"
#include "engine/storage/Files.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/OutsideText.h"

#include <algorithm>

#include <unistd.h>

namespace {

using namespace engine;

/// Keys that refer to each other, to themselves and to arguments, so that the fuzzer can reach every limit.
constexpr std::string_view k_sheet = "Key,EN\n"
                                     "A,x${B}y\n"
                                     "B,z\n"
                                     "Pair,%s and %s\n"
                                     "Numbered,%1s before %0s\n"
                                     "Self,a${Self}\n"
                                     "Loop,${Ping:$[Pong]}\n"
                                     "Ping,$[Pong]\n"
                                     "Pong,$[Ping]${Pair:%s:$[B]}\n"
                                     "Twice,${Loop}${Twice}${Twice}\n"
                                     "Quote,Said: %s\n";

/// The most that a conversion can give: each of its expansions adds at most the longest text of the sheet.
constexpr std::size_t k_maxGrowth = 64;

class Markup {
public:
    Markup() : m_engine(Log([](LogLevel, std::string_view) {})) {
        // This is a writable array because mkdtemp puts the folder's real name in place of the
        // X's.
        char folder[] = "/tmp/kestrovan-fuzz-XXXXXX";
        Check(mkdtemp(folder) != nullptr, "The fuzzer needs a folder for its table.");
        m_folder = folder;
        Check(static_cast<bool>(WriteFile(m_folder / "Common_Strings/Sheet1.csv", AsBytes(k_sheet), Flush::No)),
              "The fuzzer's table must be written.");
        // The sheet is already on disk here, and the tables are registered before the service is
        // asked for.
        m_engine.GetServices().Emplace<TextTables>(m_folder, m_engine.GetLog());
        m_service = &kestrovan::LocalizationService::Instance(m_engine);
    }
    // A copy would remove the folder a second time, while the other object still uses it.
    Markup(const Markup&) = delete;
    Markup& operator=(const Markup&) = delete;
    ~Markup() { std::filesystem::remove_all(m_folder); }

    void CheckConversion(std::string_view text) {
        const std::string_view converted = m_service->ConvertLocalizationKeysWithStringBuilder(text);
        // A key such as Twice refers to itself two times, so its expansion would never end without
        // the limits.
        Check(converted.size() <= text.size() + kestrovan::LocalizationService::k_maxExpansions * k_maxGrowth * 4,
              "A conversion must stop growing at its limits.");
    }

    void CheckOutsideText(std::string_view text) {
        const std::string escaped = kestrovan::EscapeOutsideText(text);
        // The sheet has "Said: %s" under Quote, so the argument "abc" must give "Said: abc".
        Check(m_service->ConvertLocalizationKeysWithStringBuilder("${Quote:" + escaped + "}") == "Said: " + escaped,
              "Escaped text must go through an argument as it stands.");
        const StyledText shown = ParseRichText(escaped, 1);
        Check(shown.links.empty() && shown.sprites.empty(), "Escaped text must open no tag.");
        // Escaping adds one shown character for each '$' and '%'. The text "5% $" has four code
        // points and two such signs, so six characters must show.
        const std::size_t joiners =
            static_cast<std::size_t>(std::ranges::count(text, '$') + std::ranges::count(text, '%'));
        Check(shown.characters.size() == CountCodePoints(text) + joiners,
              "Escaped text must show one character for each of its own.");
    }

private:
    std::filesystem::path m_folder;
    Engine m_engine;
    kestrovan::LocalizationService* m_service = nullptr;
};

} // namespace

/// The input up to its first zero byte is markup to expand, and the rest is text from outside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Markup markup;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a zero byte the whole input is markup and the outside text is empty. The second min
    // is needed then, because substr throws when its start lies past the end.
    const std::size_t split = std::min(input.find('\0'), input.size());
    markup.CheckConversion(input.substr(0, split));
    markup.CheckOutsideText(input.substr(std::min(split + 1, input.size())));
    return 0;
}
