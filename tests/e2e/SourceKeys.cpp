/*
 * Gathers localization keys from C++ text, from markup and from the tutorials' scripts, adding
 * them to a set that the caller owns. Source text is first split into string literals, each with
 * the code before it; a literal is then searched as markup and, when one of the key takers stands
 * before it, also counted as a key itself. The splitting is a small scanner and not a parser, so
 * it relies on the order in which its branches are tried.
 */
#include "tests/e2e/SourceKeys.h"

#include "engine/storage/Files.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>

namespace kestrovan::test {
namespace {

namespace fs = std::filesystem;

/// A string literal of the source, with the code that comes before it on its line.
struct Literal {
    std::string text;
    std::string before;
};

/// Splits C++ into its string literals, skipping comments, character literals and digit separators. An escape in a
/// literal is kept as written, which is enough to find keys. A raw literal is read up to its closing delimiter.
std::vector<Literal> FindLiterals(std::string_view source) {
    std::vector<Literal> literals;
    std::string code;
    for (std::size_t i = 0; i < source.size();) {
        const std::string_view rest = source.substr(i);
        if (rest.starts_with("//")) {
            // Stops at the newline instead of after it, so that the last branch still sees it and
            // clears `code`.
            i = source.find('\n', i);
            i = i == std::string_view::npos ? source.size() : i;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string_view::npos ? source.size() : end + 2;
        } else if (rest.starts_with("R\"")) {
            // Tried before the plain quote, since a quote inside a raw literal does not end it.
            // For R"x(a)x" the delimiter is x, the closing text is )x" and the literal's text is
            // a.
            const std::size_t open = source.find('(', i);
            const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = source.find(close, open);
            literals.push_back({std::string(source.substr(open + 1, end - open - 1)), code});
            i = end + close.size();
        } else if (source[i] == '"' || (source[i] == '\'' && (i == 0 || !std::isxdigit(source[i - 1])))) {
            const char quote = source[i];
            std::size_t end = i + 1;
            // An escape is stepped over as a pair, so \" does not end the literal. `end` can then
            // pass the end of the source by one, which substr and the loop's condition both allow
            // for.
            while (end < source.size() && source[end] != quote && source[end] != '\n')
                end += source[end] == '\\' ? 2 : 1;
            // Character literals are read but not kept; without reading them, the quote in '"'
            // would open a string.
            if (quote == '"')
                literals.push_back({std::string(source.substr(i + 1, end - i - 1)), code});
            i = end + 1;
        } else {
            if (source[i] == '\n')
                code.clear();
            else
                code += source[i];
            ++i;
        }
    }
    return literals;
}

} // namespace

void CollectKeysInMarkup(std::string_view markup, std::set<std::string>& keys) {
    // The key ends at } or at the colon before its arguments, so ${Count:3} gives Count. In
    // ${A:${B}} the first match ends at the colon, and the search goes on from there to find B.
    static const std::regex k_markupKey(R"(\$\{([^{}:"$\\]+)[}:])");
    static const std::regex k_embeddedKey(R"(\$\[([^\]"$\\]+)\])");
    for (const std::regex* pattern : {&k_markupKey, &k_embeddedKey}) {
        for (std::cregex_iterator match(markup.data(), markup.data() + markup.size(), *pattern), end; match != end;
             ++match)
            keys.insert((*match)[1]);
    }
}

void CollectTutorialScriptKeys(std::set<std::string>& keys) {
    // Entry 13's texts are plain words rather than markup, so they name no key.
    for (const TutorialScriptTable* table :
         {&TutorialSteps0::m_TutorialSteps, &TutorialSteps1::m_TutorialSteps, &TutorialSteps2::m_TutorialSteps,
          &TutorialSteps3::m_TutorialSteps, &TutorialSteps_StrategyUS3::m_TutorialSteps}) {
        for (const TutorialStep& step : table->Steps()) {
            CollectKeysInMarkup(step.m_TutorialText, keys);
            CollectKeysInMarkup(step.m_TutorialPrompt, keys);
        }
    }
}

void CollectKeysInSource(std::string_view source, std::set<std::string>& keys) {
    for (const Literal& literal : FindLiterals(source)) {
        CollectKeysInMarkup(literal.text, keys);
        // Text with ${ in it is markup, whose keys have just been collected, so the whole is not
        // taken as a key.
        if (literal.text.empty() || literal.text.find("${") != std::string::npos)
            continue;
        std::string before = literal.before;
        // Trims `label.SetKeyText(` to `label.SetKeyText`, which ends with a taker. For a second
        // argument a comma remains at the end, so it does not match.
        while (!before.empty() && (before.back() == ' ' || before.back() == '('))
            before.pop_back();
        for (const std::string_view taker : k_keyTakers) {
            if (std::string_view(before).ends_with(taker))
                keys.insert(literal.text);
        }
    }
}

void CollectSourceKeys(const fs::path& folder, std::set<std::string>& keys) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        const auto bytes = engine::ReadFile(path);
        // A fatal assertion leaves just this function, so the keys found before an unreadable file
        // stay in the set.
        ASSERT_TRUE(bytes) << path;
        CollectKeysInSource(engine::AsText(*bytes), keys);
    }
}

} // namespace kestrovan::test
