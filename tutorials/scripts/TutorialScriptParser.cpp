/*
 * Turns the text of a tutorial script into a list of steps, or into an error at the first thing it
 * cannot read. Parse cuts the text into lines and hands them one by one to a reader, which skips
 * blank and comment lines, takes the header first and then the steps. A step line is split into
 * tokens, gathered field by field, and only then turned into one step or a whole range of them,
 * each with its source. After the last line the header's numbers are checked against the steps
 * that were read.
 */
#include "tutorials/scripts/TutorialScriptParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace kestrovan {
namespace {

// AddSteps gives this to a text popup whose line has no prompt field. A line that says prompt ""
// keeps its empty prompt.
constexpr std::string_view k_DefaultTextPopupPrompt = "${Tutorial_Prompt_ContinueMobile}";

struct NamedStepType {
    std::string_view name;
    TutorialStepType type;
};

// Names are compared whole and with their case, so a line must spell a type exactly as it stands
// here.
constexpr std::array k_StepTypes{
    NamedStepType{"Empty", TutorialStepType::Empty},
    NamedStepType{"TextPopup", TutorialStepType::TextPopup},
    NamedStepType{"UserAction", TutorialStepType::UserAction},
    NamedStepType{"OpponentAction", TutorialStepType::OpponentAction},
    NamedStepType{"DieRollResult", TutorialStepType::DieRollResult},
    NamedStepType{"DrawCardFromDeck", TutorialStepType::DrawCardFromDeck},
    NamedStepType{"SetupAction", TutorialStepType::SetupAction},
    NamedStepType{"ScenarioParameters", TutorialStepType::ScenarioParameters},
    NamedStepType{"Wait", TutorialStepType::Wait},
    NamedStepType{"OperationsOverlay", TutorialStepType::OperationsOverlay},
    NamedStepType{"ExitTutorial", TutorialStepType::ExitTutorial},
};

struct NamedFlag {
    std::string_view name;
    std::uint32_t bit;
};

// In ascending bit order, the order in which a line must name them.
constexpr std::array k_Flags{
    NamedFlag{"HideTutorialButtonCheck", TutorialStep::HideTutorialButtonCheck},
    NamedFlag{"ShowTutorialPreviousButton", TutorialStep::ShowTutorialPreviousButton},
    NamedFlag{"MagnifyUseTutorialLocator", TutorialStep::MagnifyUseTutorialLocator},
    NamedFlag{"DismissCurrentPopup", TutorialStep::DismissCurrentPopup},
    NamedFlag{"HidePopupButtonCancel", TutorialStep::HidePopupButtonCancel},
    NamedFlag{"HidePopupButtonCheck", TutorialStep::HidePopupButtonCheck},
    NamedFlag{"HidePopupButtonCommit", TutorialStep::HidePopupButtonCommit},
    NamedFlag{"HidePopupButtonRoll", TutorialStep::HidePopupButtonRoll},
    NamedFlag{"EnablePopupButtonCancel", TutorialStep::EnablePopupButtonCancel},
    NamedFlag{"EnablePopupButtonCheck", TutorialStep::EnablePopupButtonCheck},
    NamedFlag{"EnablePopupButtonCommit", TutorialStep::EnablePopupButtonCommit},
    NamedFlag{"EnablePopupButtonRoll", TutorialStep::EnablePopupButtonRoll},
    NamedFlag{"WaitForAIAction", TutorialStep::WaitForAIAction},
    NamedFlag{"WaitForAnimation", TutorialStep::WaitForAnimation},
    NamedFlag{"WaitForPopup", TutorialStep::WaitForPopup},
    NamedFlag{"WaitForAvailableOptions", TutorialStep::WaitForAvailableOptions},
    NamedFlag{"WaitForAnimationSync", TutorialStep::WaitForAnimationSync},
    NamedFlag{"WaitForEvent", TutorialStep::WaitForEvent},
    NamedFlag{"WaitForActionRound", TutorialStep::WaitForActionRound},
    NamedFlag{"PauseSimulation", TutorialStep::PauseSimulation},
    NamedFlag{"MagnifyCard", TutorialStep::MagnifyCard},
    NamedFlag{"UnmagnifyCard", TutorialStep::UnmagnifyCard},
    NamedFlag{"WaitForMagnify", TutorialStep::WaitForMagnify},
    NamedFlag{"WaitForUnmagnify", TutorialStep::WaitForUnmagnify},
    NamedFlag{"MapZoomIn", TutorialStep::MapZoomIn},
    NamedFlag{"MapZoomOut", TutorialStep::MapZoomOut},
    NamedFlag{"MapZoomPercentage", TutorialStep::MapZoomPercentage},
    NamedFlag{"WarOfIdeasPrediction", TutorialStep::WarOfIdeasPrediction},
    NamedFlag{"ScenarioPlayer", TutorialStep::ScenarioPlayer},
};

// The field words in the one order in which a line may give them.
enum class Field { Hint, Id, Data, Instance, Text, Prompt, Layout, Zoom, Flags, Callouts, Count };
// Must stand in the order of Field, because FindField turns a word's index straight into a Field.
// The array is sized by Field::Count, so a forgotten word would still compile and leave an empty
// entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Field::Count)> k_FieldWords{
    "hint", "id", "data", "instance", "text", "prompt", "layout", "zoom", "flags", "callouts"};

std::optional<Field> FindField(std::string_view word) {
    for (std::size_t i = 0; i < k_FieldWords.size(); ++i)
        if (k_FieldWords[i] == word)
            return static_cast<Field>(i);
    return std::nullopt;
}

// The views of a token from Tokens point into the line, not into a copy. The exception is the raw
// of End, a fixed phrase that lets a message say what was found where the line ran out.
struct Token {
    enum class Kind { End, Word, Quoted, Unterminated, Open, Close, Comma };
    Kind kind = Kind::End;
    /// A quoted text without its quotes.
    std::string_view text;
    /// As written, for the messages.
    std::string_view raw;
};

/// The words of one line: bare words, texts in double quotes (which hold no quote), and the marks ( ) and ,.
class Tokens {
public:
    explicit Tokens(std::string_view line) : m_rest(line) {}

    // Reads from a copy, so the position here does not move and the following Next gives the same
    // token again.
    Token Peek() const { return Tokens(*this).Next(); }

    // Cuts one token off the front of m_rest. Only the space separates words; a tab becomes part
    // of a word. The marks need no spaces around them: (1 2 3 "A") gives Open, three words, a
    // quoted A and Close.
    Token Next() {
        const std::size_t start = m_rest.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            // With m_rest emptied, further calls keep giving End.
            m_rest = {};
            return {Token::Kind::End, {}, "the end of the line"};
        }
        m_rest.remove_prefix(start);
        const char first = m_rest.front();
        if (first == '(' || first == ')' || first == ',') {
            const std::string_view raw = m_rest.substr(0, 1);
            m_rest.remove_prefix(1);
            const auto kind = first == '(' ? Token::Kind::Open : first == ')' ? Token::Kind::Close : Token::Kind::Comma;
            return {kind, raw, raw};
        }
        if (first == '"') {
            // The search starts behind the opening quote. There is no escape, so the very next
            // quote ends the text, even after a backslash.
            const std::size_t close = m_rest.find('"', 1);
            if (close == std::string_view::npos) {
                const std::string_view raw = m_rest;
                m_rest = {};
                return {Token::Kind::Unterminated, raw, raw};
            }
            const std::string_view raw = m_rest.substr(0, close + 1);
            m_rest.remove_prefix(close + 1);
            // The raw form "USA" has five characters, of which the middle three are the text. For
            // "" the length is 0, which is a valid empty text.
            return {Token::Kind::Quoted, raw.substr(1, raw.size() - 2), raw};
        }
        // The first character is none of these, so a word has at least one character and the
        // reader always moves on. If none follows, the word runs to the end of the line.
        const std::size_t end = m_rest.find_first_of(" (),\"");
        const std::string_view raw = m_rest.substr(0, end);
        m_rest.remove_prefix(raw.size());
        return {Token::Kind::Word, raw, raw};
    }

private:
    std::string_view m_rest;
};

/// A decimal or 0x-hexadecimal number no larger than `max`.
std::optional<std::uint64_t> ReadNumber(std::string_view word, std::uint64_t max) {
    int base = 10;
    // from_chars does not take the 0x prefix itself, so it is cut off here: 0xA044 is read as A044
    // in base 16, which is 41028. A bare 0x stays decimal and fails at the x. A leading zero alone
    // does not change the base, so 010 is ten.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // The whole word must be used up, so 12a fails although its start is a number. A sign fails
    // too, since the value is unsigned, and a number too large for 64 bits comes back as an error.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value > max)
        return std::nullopt;
    return value;
}

/// What one step line gives; the defaults are those of a line that leaves a field out.
struct StepFields {
    // Empty if the line has no hint field; otherwise it needs one value for each step of the line,
    // which AddSteps checks. The same holds for ids.
    std::vector<std::uint16_t> hints;
    std::vector<std::uint16_t> ids;
    std::uint32_t data = 0;
    std::int32_t instanceType = 0;
    std::string_view instanceName;
    std::string_view text;
    // Set only by a text with "to", which asks for a run of keys from text up to this one.
    std::optional<std::string_view> lastText;
    // Optional, so that a prompt left out can be told from one written as empty.
    std::optional<std::string_view> prompt;
    std::int32_t layout = 0;
    std::int32_t zoom = 0;
    std::uint32_t flags = 0;
    std::vector<TutorialCallout> callouts;
};

// Takes the lines in order through ReadLine and then one call of Finish. It writes into the
// caller's script as it goes, so after a failure that script is incomplete. A false from any of
// the reading methods means that m_error has been set.
class ScriptReader {
public:
    ScriptReader(std::string_view file, ParsedTutorialScript& script) : m_file(file), m_script(script) {}

    bool ReadLine(std::int32_t line, std::string_view text) {
        m_line = line;
        // The text is cut at the line feed alone, so a file with Windows line ends leaves a
        // carriage return here, which would otherwise stick to the last word.
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        // A # opens a comment only as the first character of a line after spaces. Behind a step it
        // is read as a field word and fails.
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos || text[start] == '#')
            return true;
        Tokens tokens(text);
        const Token first = tokens.Next();
        if (first.raw == "tutorial")
            return ReadHeader(tokens, first);
        // The dash must stand apart from the number: "- 7" starts a step, while "-7" is a single
        // word and matches nothing here.
        if (first.raw == "-")
            return ReadStep(tokens);
        return Fail(first,
                    "a line is a step (\"- N Type ...\"), a comment (\"# ...\") or the header (\"tutorial ...\")");
    }

    // Runs after the last line, since the totals can be judged only when all steps are known. A
    // wrong total is reported on the header's line, where the number stands.
    bool Finish() {
        if (!m_headerLine)
            return FailAt(m_line, "",
                          "the script has no header line (\"tutorial entry N gametype N steps N "
                          "firstinteractive N\")");
        const std::int32_t count = static_cast<std::int32_t>(m_script.steps.size());
        if (count != m_headerSteps)
            return FailAt(*m_headerLine, std::to_string(m_headerSteps),
                          fmt::format("the header names {} steps, the script has {}", m_headerSteps, count));
        // Counts the data-only steps at the front. If steps 0 to 4 are data only and step 5 is
        // not, the header must say 5; if all steps are data only, it must give the number of
        // steps.
        std::int32_t first = 0;
        while (first < count && m_script.steps[static_cast<std::size_t>(first)].IsDataOnly())
            ++first;
        if (first != m_script.firstInteractiveStep)
            return FailAt(*m_headerLine, std::to_string(m_script.firstInteractiveStep),
                          fmt::format("the header names {} as the first interactive step, the script's is {}",
                                      m_script.firstInteractiveStep, first));
        return CheckLibraryArrays();
    }

    const std::optional<engine::Error>& GetError() const { return m_error; }

private:
    bool Fail(const Token& token, std::string_view what) { return FailAt(m_line, token.raw, what); }

    bool FailAt(std::int32_t line, std::string_view word, std::string_view what) {
        m_error = engine::Error{word.empty() ? fmt::format("{}:{}: {}", m_file, line, what)
                                             : fmt::format("{}:{}: \"{}\": {}", m_file, line, word, what)};
        return false;
    }

    bool ReadHeader(Tokens& tokens, const Token& first) {
        if (m_headerLine)
            return Fail(first, fmt::format("a second header; the first is on line {}", *m_headerLine));
        if (!m_script.steps.empty())
            return Fail(first, "the header comes before the first step");
        std::uint64_t values[4] = {};
        constexpr std::string_view k_words[4] = {"entry", "gametype", "steps", "firstinteractive"};
        // Each limit is the largest value of the type that the number is cast to below, so those
        // casts lose nothing.
        constexpr std::uint64_t k_max[4] = {
            std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::uint16_t>::max(),
            std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
        for (int i = 0; i < 4; ++i) {
            const Token word = tokens.Next();
            if (word.raw != k_words[i])
                return Fail(word, fmt::format("the header gives entry, gametype, steps and firstinteractive in this "
                                              "order, and \"{}\" here",
                                              k_words[i]));
            const Token number = tokens.Next();
            const auto value = ReadNumber(number.raw, k_max[i]);
            if (number.kind != Token::Kind::Word || !value)
                return Fail(number, fmt::format("\"{}\" takes a number", k_words[i]));
            values[i] = *value;
        }
        if (const Token rest = tokens.Next(); rest.kind != Token::Kind::End)
            return Fail(rest, "the header ends after firstinteractive");
        // Set only once the whole header has been read. ReadStep takes it as the sign that steps
        // may follow, and Finish reads the line number from it.
        m_headerLine = m_line;
        m_script.entry = static_cast<std::int32_t>(values[0]);
        m_script.gameType = static_cast<std::uint16_t>(values[1]);
        m_headerSteps = static_cast<std::int32_t>(values[2]);
        m_script.firstInteractiveStep = static_cast<std::int32_t>(values[3]);
        return true;
    }

    bool ReadStep(Tokens& tokens) {
        if (!m_headerLine)
            return FailAt(m_line, "-", "the header (\"tutorial ...\") comes before the first step");
        const Token numbers = tokens.Next();
        // Steps are numbered from 0 without gaps, so the number on a line equals the step's index
        // in the list. After a line for 3-5 there are six steps, and the next line must start with
        // 6.
        const std::int32_t expected = static_cast<std::int32_t>(m_script.steps.size());
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (!ReadStepNumbers(numbers, first, last))
            return false;
        if (first != expected)
            return Fail(numbers, fmt::format("the next step is {}", expected));
        const Token typeName = tokens.Next();
        const auto type = std::find_if(k_StepTypes.begin(), k_StepTypes.end(),
                                       [&](const NamedStepType& named) { return named.name == typeName.raw; });
        if (typeName.kind != Token::Kind::Word || type == k_StepTypes.end())
            return Fail(typeName, "not a step type");

        // Made anew for each line, so no field carries over from the step before.
        StepFields fields;
        // The lowest field index still allowed. After id, which is 1, it becomes 2, so both a
        // second id and a late hint, which is 0, are refused.
        int nextField = 0;
        for (Token word = tokens.Next(); word.kind != Token::Kind::End; word = tokens.Next()) {
            // Only a bare word can name a field; a quoted "hint" or a stray comma ends up as an
            // error.
            const auto field = word.kind == Token::Kind::Word ? FindField(word.raw) : std::nullopt;
            if (!field)
                return Fail(word, "not a field word (hint, id, data, instance, text, prompt, layout, zoom, flags, "
                                  "callouts)");
            const int index = static_cast<int>(*field);
            if (index < nextField)
                return Fail(word, "the fields come once each, in the order hint, id, data, instance, text, prompt, "
                                  "layout, zoom, flags, callouts");
            nextField = index + 1;
            if (!ReadField(tokens, word, *field, fields))
                return false;
        }
        return AddSteps(numbers, type->type, first, last, fields);
    }

    // Reads "7" or "3-5", which must be one word without spaces. Without a dash both ends are the
    // same number, which makes a range of one step. A word that starts with a dash fails because
    // its first number is empty.
    bool ReadStepNumbers(const Token& token, std::int32_t& first, std::int32_t& last) {
        constexpr std::uint64_t k_max = std::numeric_limits<std::int32_t>::max();
        const std::size_t dash = token.raw.find('-');
        const auto from = ReadNumber(token.raw.substr(0, dash), k_max);
        const auto to = dash == std::string_view::npos ? from : ReadNumber(token.raw.substr(dash + 1), k_max);
        if (token.kind != Token::Kind::Word || !from || !to)
            return Fail(token, "a step's number, or a range of them as \"first-last\"");
        // 5-5 is refused as well as 5-3, so a single step has only one way to be written.
        if (dash != std::string_view::npos && *to <= *from)
            return Fail(token, "a range runs from a step to a later one");
        first = static_cast<std::int32_t>(*from);
        last = static_cast<std::int32_t>(*to);
        return true;
    }

    bool ReadField(Tokens& tokens, const Token& word, Field field, StepFields& fields) {
        switch (field) {
        case Field::Hint: return ReadList(tokens, word, fields.hints);
        case Field::Id: return ReadList(tokens, word, fields.ids);
        case Field::Data: return ReadValue(tokens, word, fields.data);
        case Field::Instance:
            // The type number comes first and the name is required after it, as in instance 2
            // "Afghanistan".
            return ReadValue(tokens, word, fields.instanceType) && ReadText(tokens, word, fields.instanceName);
        case Field::Text: {
            if (!ReadText(tokens, word, fields.text))
                return false;
            // Only peeked at, because any other word here is the next field and must stay for the
            // loop in ReadStep.
            if (tokens.Peek().raw != "to")
                return true;
            const Token to = tokens.Next();
            std::string_view lastText;
            if (!ReadText(tokens, to, lastText))
                return false;
            fields.lastText = lastText;
            return true;
        }
        case Field::Prompt: {
            std::string_view prompt;
            if (!ReadText(tokens, word, prompt))
                return false;
            fields.prompt = prompt;
            return true;
        }
        case Field::Layout: return ReadValue(tokens, word, fields.layout);
        case Field::Zoom: return ReadValue(tokens, word, fields.zoom);
        case Field::Flags: return ReadFlags(tokens, fields.flags);
        case Field::Callouts: return ReadCallouts(tokens, fields.callouts);
        case Field::Count: break;
        }
        return Fail(word, "not a field word");
    }

    // The type of value sets the limit: 65535 for a hint or an id, 2147483647 for a layout or a
    // callout's number. Negative numbers are refused for signed fields too.
    template <class T>
    bool ReadValue(Tokens& tokens, const Token& after, T& value) {
        const Token token = tokens.Next();
        const auto number = token.kind == Token::Kind::Word
                                ? ReadNumber(token.raw, static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                                : std::nullopt;
        if (!number)
            return Fail(token, fmt::format("\"{}\" takes a number from 0 to {}, decimal or 0x", after.raw,
                                           std::numeric_limits<T>::max()));
        value = static_cast<T>(*number);
        return true;
    }

    bool ReadList(Tokens& tokens, const Token& after, std::vector<std::uint16_t>& values) {
        do {
            // Adds a zero to the list and lets ReadValue fill it in place.
            if (!ReadValue(tokens, after, values.emplace_back()))
                return false;
        } while (tokens.Peek().kind == Token::Kind::Comma && tokens.Next().kind == Token::Kind::Comma);
        return true;
    }

    bool ReadText(Tokens& tokens, const Token& after, std::string_view& text) {
        const Token token = tokens.Next();
        // Told apart from other wrong tokens so that the message points to the missing quote.
        if (token.kind == Token::Kind::Unterminated)
            return Fail(token, "a text that runs to the end of the line without its closing quote");
        if (token.kind != Token::Kind::Quoted)
            return Fail(token, fmt::format("\"{}\" takes a text in double quotes", after.raw));
        text = token.text;
        return true;
    }

    // The names form one word, as in WaitForPopup+PauseSimulation. A space beside a + cuts the
    // word short, and the line then fails.
    bool ReadFlags(Tokens& tokens, std::uint32_t& flags) {
        const Token token = tokens.Next();
        if (token.kind != Token::Kind::Word)
            return Fail(token, "\"flags\" takes flag names joined by +");
        std::size_t next = 0;
        std::string_view rest = token.raw;
        while (true) {
            const std::size_t plus = rest.find('+');
            const std::string_view name = rest.substr(0, plus);
            const auto found =
                std::find_if(k_Flags.begin(), k_Flags.end(), [&](const NamedFlag& flag) { return flag.name == name; });
            // The name is empty if a + stands at either end or two stand together; the message
            // then shows the whole word, since there is no name to quote.
            if (found == k_Flags.end())
                return FailAt(m_line, name.empty() ? token.raw : name, "not a flag's name");
            const std::size_t index = static_cast<std::size_t>(found - k_Flags.begin());
            // Works like the field order in ReadStep: next is one past the last flag found, so a
            // repeated or earlier name has a smaller index and is refused.
            if (index < next)
                return FailAt(m_line, name, "the flags come once each, in the order of their bits");
            next = index + 1;
            flags |= found->bit;
            if (plus == std::string_view::npos)
                return true;
            rest.remove_prefix(plus + 1);
        }
    }

    // Several names in one pair of brackets make several callouts with the same numbers: (1 2 3
    // "A", "B") gives one callout named A and one named B. A comma inside the brackets leads to
    // another name, a comma after them to another bracket.
    bool ReadCallouts(Tokens& tokens, std::vector<TutorialCallout>& callouts) {
        do {
            const Token open = tokens.Next();
            if (open.kind != Token::Kind::Open)
                return Fail(open, "a callout is written (type index instance-type [\"name\", ...])");
            // Not read from the line; it only supplies the word that ReadValue and ReadText quote
            // in their messages.
            const Token word{Token::Kind::Word, "callout", "callout"};
            std::int32_t values[3] = {};
            for (std::int32_t& value : values)
                if (!ReadValue(tokens, word, value))
                    return false;
            // An unterminated text goes to the other branch, where ReadText reports the missing
            // quote instead of a missing bracket. With no name at all there is still one callout,
            // with an empty name.
            if (tokens.Peek().kind != Token::Kind::Quoted && tokens.Peek().kind != Token::Kind::Unterminated) {
                callouts.emplace_back(values[0], values[1], values[2], std::string());
            } else {
                do {
                    std::string_view name;
                    if (!ReadText(tokens, word, name))
                        return false;
                    callouts.emplace_back(values[0], values[1], values[2], std::string(name));
                } while (tokens.Peek().kind == Token::Kind::Comma && tokens.Next().kind == Token::Kind::Comma);
            }
            const Token close = tokens.Next();
            if (close.kind != Token::Kind::Close)
                return Fail(close, "a callout's three numbers and names end with )");
        } while (tokens.Peek().kind == Token::Kind::Comma && tokens.Next().kind == Token::Kind::Comma);
        return true;
    }

    /// The keys of a range: the first key's last number counts up, with the first key's zero padding, and must end on
    /// the last key.
    bool ExpandTexts(const Token& range, std::string_view first, std::string_view last, std::int32_t count,
                     std::vector<std::string>& texts) {
        // Takes the last run of digits in the key. For Step_09b, end is 6 and start is 5, which
        // gives the prefix Step_, the number 9 at width 2 and the suffix b. Three steps then
        // become Step_09b, Step_10b and Step_11b.
        const std::size_t end = first.find_last_of("0123456789");
        if (end == std::string_view::npos)
            return FailAt(m_line, first, "a range's first key needs a running number");
        // If the key has no other character before the digits, the search gives npos, and adding 1
        // wraps it to 0, the start of the key.
        const std::size_t start = first.find_last_not_of("0123456789", end) + 1;
        const std::string_view prefix = first.substr(0, start);
        const std::string_view suffix = first.substr(end + 1);
        const std::size_t width = end + 1 - start;
        const auto from = ReadNumber(first.substr(start, width), std::numeric_limits<std::uint32_t>::max());
        // The part holds nothing but digits, so only its size can make it fail.
        if (!from)
            return FailAt(m_line, first, "a range's running number is too large");
        for (std::int32_t i = 0; i < count; ++i)
            texts.push_back(fmt::format("{}{:0{}}{}", prefix, *from + static_cast<std::uint64_t>(i), width, suffix));
        // Catches a range whose step numbers and keys disagree: T_01 to T_05 for three steps ends
        // on T_03 and fails. The list is not empty here, since AddSteps calls this only for more
        // than one step.
        if (texts.back() != last)
            return Fail(range, fmt::format("the range names {} steps, whose last key would be \"{}\", not \"{}\"",
                                           count, texts.back(), last));
        return true;
    }

    // A single value is not spread over a range; a list has to name the value of each step.
    bool CheckListLength(const Token& range, std::string_view field, std::size_t length, std::int32_t count) {
        if (length == static_cast<std::size_t>(count))
            return true;
        if (count == 1)
            return Fail(range, fmt::format("one step takes one {} value, not {}", field, length));
        return Fail(range, fmt::format("the range's {} list has {} values for {} steps", field, length, count));
    }

    // Makes all checks before it adds the first step, so a line adds either all of its steps or
    // none. The hints, ids and texts go to the steps by position, while the other fields are the
    // same for the whole range.
    bool AddSteps(const Token& range, TutorialStepType type, std::int32_t first, std::int32_t last,
                  const StepFields& fields) {
        const std::int32_t count = last - first + 1;
        if (!fields.hints.empty() && !CheckListLength(range, "hint", fields.hints.size(), count))
            return false;
        if (!fields.ids.empty() && !CheckListLength(range, "id", fields.ids.size(), count))
            return false;
        // Without one of these the range would be the same step repeated.
        if (count > 1 && fields.hints.empty() && fields.ids.empty() && !fields.lastText)
            return Fail(range, "the steps of a range differ by a hint or id list or by a text \"to\" a last key");
        std::vector<std::string> texts;
        if (fields.lastText) {
            if (count == 1)
                return Fail(range, "a text \"to\" a last key needs a range of steps");
            if (!ExpandTexts(range, fields.text, *fields.lastText, count, texts))
                return false;
        }
        const std::string_view prompt = fields.prompt                         ? *fields.prompt
                                        : type == TutorialStepType::TextPopup ? k_DefaultTextPopupPrompt
                                                                              : "";
        for (std::int32_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            m_script.steps.emplace_back(type, fields.flags, fields.hints.empty() ? std::uint16_t{0} : fields.hints[at],
                                        fields.ids.empty() ? std::uint16_t{0} : fields.ids[at], fields.data,
                                        fields.instanceType, std::string(fields.instanceName),
                                        texts.empty() ? std::string(fields.text) : std::move(texts[at]),
                                        std::string(prompt), fields.layout, fields.zoom, fields.callouts);
            // One source for each step, so that both lists keep the same indices, which
            // CheckLibraryArrays relies on. The steps of a range share their line.
            m_script.sources.push_back({m_file, m_line});
        }
        return true;
    }

    /// The library's tutorial start takes the dice and the draws in arrays of a fixed size.
    bool CheckLibraryArrays() {
        int dice = 0;
        int draws = 0;
        for (std::size_t i = 0; i < m_script.steps.size(); ++i) {
            const TutorialStep& step = m_script.steps[i];
            // A die step counts as two values if its m_SelectionID is from 1 to 6 and as one
            // otherwise. With the first kind alone, 128 steps fill the limit of 256 and the next
            // one fails.
            if (step.m_StepType == TutorialStepType::DieRollResult)
                dice += step.m_SelectionID >= 1 && step.m_SelectionID <= 6 ? 2 : 1;
            else if (step.m_StepType == TutorialStepType::DrawCardFromDeck)
                ++draws;
            const std::string number = std::to_string(i);
            // Tested inside the loop, so that the message names the line and index of the very
            // step that goes over the limit.
            if (dice > TutorialScriptParser::k_MaxDice)
                return FailAt(m_script.sources[i].line, number,
                              fmt::format("more than {} die values, which the library's tutorial start cannot take",
                                          TutorialScriptParser::k_MaxDice));
            if (draws > TutorialScriptParser::k_MaxDraws)
                return FailAt(m_script.sources[i].line, number,
                              fmt::format("more than {} draws, which the library's tutorial start cannot take",
                                          TutorialScriptParser::k_MaxDraws));
        }
        return true;
    }

    std::string_view m_file;
    ParsedTutorialScript& m_script;
    std::int32_t m_line = 0;
    std::optional<std::int32_t> m_headerLine;
    // Kept here only for the check in Finish, as the parsed script has no field for it.
    std::int32_t m_headerSteps = 0;
    std::optional<engine::Error> m_error;
};

} // namespace

engine::Result<ParsedTutorialScript> TutorialScriptParser::Parse(std::string_view file, std::string_view text) {
    ParsedTutorialScript script;
    ScriptReader reader(file, script);
    std::int32_t line = 0;
    // Stops as soon as nothing is left, so a line feed at the end of the text does not start
    // another line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!reader.ReadLine(++line, text.substr(0, end)))
            return *reader.GetError();
        // A last line without a line feed has to be handled apart: npos + 1 would wrap to 0 and
        // remove nothing.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (!reader.Finish())
        return *reader.GetError();
    return script;
}

} // namespace kestrovan
