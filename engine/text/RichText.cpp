/*
 * Turns markup into a StyledText in one pass, and writes markup for callers that insert text or
 * colours. At each step the parser tries to read a tag, and if none is accepted it takes one code
 * point as text. An accepted tag pushes or pops a value on the stack of its kind, or appends a
 * character. Append gives each new character the innermost values, or else the base size and
 * style. A refused tag must leave all this state unchanged, because it is read again as text.
 */
#include "engine/text/RichText.h"

#include "engine/math/Scalar.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

#include <fmt/core.h>

namespace engine {

namespace {

/// The largest number in a size tag, which keeps every measure finite.
constexpr unsigned k_largestSize = 1000;

std::optional<Color> ParseColor(std::string_view value) {
    constexpr int k_hexadecimal = 16;
    const bool bHasAlpha = value.size() == std::string_view("#RRGGBBAA").size();
    if (!value.starts_with('#') || !(bHasAlpha || value.size() == std::string_view("#RRGGBB").size()))
        return std::nullopt;
    const auto digits = ParseInteger<std::uint32_t>(value.substr(1), k_hexadecimal);
    if (!digits)
        return std::nullopt;
    // Six digits are moved up and given full alpha, so that both forms share one layout: #FF8000
    // becomes FF8000FF, whose bytes are 255, 128, 0 and 255.
    const std::uint32_t rgba = bHasAlpha ? *digits : *digits << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

// A percentage is taken of the base size, not of an enclosing size tag: with a base of 24, 150%
// gives 36 at any depth. The limit applies to the number as written, so a percentage can reach ten
// times the base.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool bPercentage = value.ends_with('%');
    const auto number = ParseInteger<unsigned>(value.substr(0, value.size() - bPercentage));
    if (!number || *number == 0 || *number > k_largestSize)
        return std::nullopt;
    return bPercentage ? baseSize * static_cast<float>(*number) / 100 : static_cast<float>(*number);
}

// The second quote must be the last byte, so a lone quote or a quote inside the value is refused,
// while an empty pair gives an empty string.
std::optional<std::string_view> ParseQuoted(std::string_view value) {
    if (!value.starts_with('"') || value.find('"', 1) != value.size() - 1)
        return std::nullopt;
    return value.substr(1, value.size() - 2);
}

/// The values of the open tags of one kind. Each kind closes independently of the others.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value)
            m_values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        if (m_values.empty())
            return false;
        m_values.pop_back();
        return true;
    }

    std::optional<T> GetInnermost() const { return m_values.empty() ? std::nullopt : std::optional(m_values.back()); }

private:
    std::vector<T> m_values;
};

/// Reads one text. Each function that returns a bool says whether it accepted the tag.
class Parser {
public:
    Parser(float size, FontStyle style) : m_baseSize(size), m_baseStyle(style) {}

    StyledText Parse(std::string_view markup) && {
        // A character takes at least one byte of markup, so this is room enough for all of them.
        m_text.characters.reserve(markup.size());
        for (std::size_t offset = 0; offset < markup.size();) {
            if (!ReadTag(markup, offset))
                Append(ReadCodePoint(markup, offset));
        }
        return std::move(m_text);
    }

private:
    // On refusal the offset still points at the opening bracket, so Parse takes that one character
    // as text and goes on right behind it. A valid tag further on is thus still found.
    bool ReadTag(std::string_view markup, std::size_t& offset) {
        if (markup[offset] != '<')
            return false;
        // Giving up at the next '<' keeps the work linear however many tags are left unfinished.
        const std::size_t end = markup.find_first_of("<>", offset + 1);
        if (end == std::string_view::npos || markup[end] != '>' ||
            !ApplyTag(markup.substr(offset + 1, end - offset - 1)))
            return false;
        offset = end + 1;
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/'))
            return ApplyClosingTag(tag.substr(1));
        // The first equals sign splits the tag, so a link id may itself hold one.
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return ApplyBareTag(tag);
        return ApplyValueTag(tag.substr(0, equals), tag.substr(equals + 1));
    }

    // The name picks the stack, and Close refuses when that stack is empty. A closing b cannot
    // switch off a bold base style, because the base is on no stack.
    bool ApplyClosingTag(std::string_view name) {
        return (name == "b" && m_bold.Close()) || (name == "i" && m_italic.Close()) ||
               (name == "color" && m_colors.Close()) || (name == "size" && m_sizes.Close()) ||
               (name == "link" && m_links.Close());
    }

    bool ApplyBareTag(std::string_view name) {
        if (name == "b")
            m_bold.Open(true);
        else if (name == "i")
            m_italic.Open(true);
        else if (name == "br")
            Append(U'\n');
        else if (name == "lt")
            Append(U'<');
        else if (name == "gt")
            Append(U'>');
        else
            return false;
        return true;
    }

    bool ApplyValueTag(std::string_view name, std::string_view value) {
        if (name == "color")
            return m_colors.Open(ParseColor(value));
        if (name == "size")
            return m_sizes.Open(ParseSize(value, m_baseSize));

        const std::optional<std::string_view> quoted = ParseQuoted(value);
        if (quoted && name == "link")
            OpenLink(*quoted);
        else if (quoted && name == "sprite")
            AppendSprite(*quoted);
        else
            return false;
        return true;
    }

    void OpenLink(std::string_view id) {
        // The index is taken before the entry is added, so that it names the new one. Two links
        // with the same id get separate entries.
        m_links.Open(static_cast<std::uint32_t>(m_text.links.size()));
        m_text.links.push_back({.id = std::string(id)});
    }

    void AppendSprite(std::string_view name) {
        // Append must come first: back() is then the sprite's own character, which already carries
        // the size, colour and link of the open tags.
        Append(StyledText::k_spriteCodePoint);
        m_text.characters.back().sprite = static_cast<std::uint32_t>(m_text.sprites.size());
        m_text.sprites.emplace_back(name);
    }

    void Append(char32_t codePoint) {
        const std::optional<std::uint32_t> link = m_links.GetInnermost();
        m_text.characters.push_back({.codePoint = codePoint,
                                     .size = m_sizes.GetInnermost().value_or(m_baseSize),
                                     .style = {.bBold = m_bold.GetInnermost().value_or(m_baseStyle.bBold),
                                               .bItalic = m_italic.GetInnermost().value_or(m_baseStyle.bItalic)},
                                     .color = m_colors.GetInnermost(),
                                     .link = link});
        // With nested links, just the innermost one gathers the character. The placeholder of a
        // sprite is left out, but a line break is kept.
        if (link && codePoint != StyledText::k_spriteCodePoint)
            AppendCodePoint(m_text.links[*link].text, codePoint);
    }

    float m_baseSize;
    FontStyle m_baseStyle;
    OpenTags<bool> m_bold;
    OpenTags<bool> m_italic;
    OpenTags<Color> m_colors;
    OpenTags<float> m_sizes;
    OpenTags<std::uint32_t> m_links;
    StyledText m_text;
};

} // namespace

StyledText ParseRichText(std::string_view markup, float size, FontStyle style) {
    return Parser(size, style).Parse(markup);
}

// Working by bytes is enough, since in UTF-8 the bytes of a longer sequence are all 0x80 or above
// and cannot match a bracket.
std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        if (byte == '<')
            escaped += "<lt>";
        else if (byte == '>')
            escaped += "<gt>";
        else
            escaped += byte;
    }
    return escaped;
}

std::string MakeColorTag(Color color) {
    const auto toByte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}ff>", toByte(color.r), toByte(color.g), toByte(color.b));
}

} // namespace engine
