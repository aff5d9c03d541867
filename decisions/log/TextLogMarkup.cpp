#include "decisions/log/TextLogMarkup.h"

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "framework/localization/OutsideText.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

constexpr std::string_view k_cardOpen = "<Card id=\"";
constexpr std::string_view k_countryOpen = "<Country id=\"";
constexpr std::string_view k_cardClose = "</Card>";
constexpr std::string_view k_countryClose = "</Country>";
constexpr std::string_view k_linkClose = "</link></color>";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The id of an opening tag at the start of `text`, up to the quote that the tag's ">" follows; empty when there is
/// none or the id is empty. `length` is the length of the whole tag.
std::string_view ReadTagID(std::string_view text, std::string_view open, std::size_t& length) {
    const std::size_t end = text.find("\">", open.size());
    if (end == std::string_view::npos || end == open.size())
        return {};
    const std::string_view id = text.substr(open.size(), end - open.size());
    // A quote in the id would end the link's id early and leave the rest inside the tag.
    if (id.find('"') != std::string_view::npos)
        return {};
    length = end + 2;
    return id;
}

} // namespace

std::string TextLogMarkup::ReadMessage(std::string_view field) {
    return engine::EncodeUtf8(engine::DecodeUtf8(field.substr(0, field.find('\0'))));
}

std::string TextLogMarkup::ConvertLinks(std::string_view message, std::string_view cardColorTag,
                                        std::string_view countryColorTag) {
    std::string text = ReplaceAll(std::string(message), "\t", "   ");
    text = ReplaceAll(ReplaceAll(ReplaceAll(std::move(text), "<br>", ""), "\r", ""), "\n", "");

    // At most one link is open at a time, and every link that opens is closed, so that no tag of the library can
    // close what the line did not open or leave the rest of the log in a link's colour.
    std::string result;
    bool bLinkOpen = false;
    std::size_t plainStart = 0;
    const auto flushPlain = [&](std::size_t end) {
        const std::string_view plain = std::string_view(text).substr(plainStart, end - plainStart);
        // A link holds the name of a card or a country, which shows as it stands even when the line's keys are
        // expanded.
        result += bLinkOpen ? EscapeOutsideText(plain) : engine::EscapeRichText(plain);
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        std::string markup;
        std::size_t length = 0;
        bool bOpens = false;
        if (rest.starts_with(k_cardOpen)) {
            if (const std::string_view id = ReadTagID(rest, k_cardOpen, length); !id.empty()) {
                markup = fmt::format("{}<link=\"{}\">", cardColorTag, engine::EscapeRichText(id));
                bOpens = true;
            }
        } else if (rest.starts_with(k_countryOpen)) {
            if (const std::string_view id = ReadTagID(rest, k_countryOpen, length); !id.empty()) {
                markup = fmt::format("{}<link=\"c{}\">", countryColorTag, engine::EscapeRichText(id));
                bOpens = true;
            }
        } else if (bLinkOpen && (rest.starts_with(k_cardClose) || rest.starts_with(k_countryClose))) {
            length = rest.starts_with(k_cardClose) ? k_cardClose.size() : k_countryClose.size();
            markup = k_linkClose;
        }
        if (markup.empty()) {
            ++at;
            continue;
        }
        flushPlain(at);
        if (bOpens && bLinkOpen)
            result += k_linkClose;
        result += markup;
        bLinkOpen = bOpens;
        at += length;
        plainStart = at;
    }
    flushPlain(text.size());
    if (bLinkOpen)
        result += k_linkClose;
    return result;
}

} // namespace kestrovan
