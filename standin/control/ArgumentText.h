#pragma once

#include "standin/core/Contract.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How arguments are written in the call record. Tests name the arguments of a query in the same way.

namespace standin {

/// Takes the place of a password, an e-mail address or a device token, so that the value never reaches the record.
struct Redacted {};

inline std::string Describe(Redacted) {
    return "<redacted>";
}

/// Stands for a device token in the record by its length and a digest, so that a test can tell that the right bytes
/// arrived without the token being kept.
struct RedactedBytes {
    std::span<const char> bytes;
};

/// FNV-1a of 64 bits.
constexpr std::uint64_t DigestBytes(std::span<const char> bytes) {
    std::uint64_t digest = 14695981039346656037u;
    for (const char byte : bytes)
        digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return digest;
}

inline std::string Describe(RedactedBytes redacted) {
    if (!redacted.bytes.data())
        return "null";
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), DigestBytes(redacted.bytes), 16).ptr;
    return "<redacted " + std::to_string(redacted.bytes.size()) + " bytes " + std::string(digits.begin(), end) + ">";
}

template <class Number>
requires std::is_integral_v<Number> || std::is_enum_v<Number> std::string Describe(Number number) {
    return std::to_string(static_cast<std::int64_t>(number));
}

inline std::string Describe(SelectionHint hint) {
    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::uint16_t>(hint), 16).ptr;
    return "0x" + std::string(digits.begin(), end);
}

inline std::string Describe(std::string_view text) {
    return '"' + std::string(text) + '"';
}

inline std::string Describe(const char* text) {
    return text ? Describe(std::string_view(text)) : "null";
}

inline std::string Describe(const void* buffer) {
    return buffer ? "buffer" : "null";
}

template <class... Parameters>
std::string Describe(void (*callback)(Parameters...)) {
    return callback ? "callback" : "null";
}

template <class... Arguments>
std::vector<std::string> DescribeEach(const Arguments&... arguments);

inline std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

template <class... Fields>
std::string DescribeRecord(const Fields&... fields) {
    return '{' + Join(DescribeEach(fields...)) + '}';
}

inline std::string Describe(const GameParameters* parameters) {
    if (!parameters)
        return "null";
    return DescribeRecord(parameters->scenario, parameters->additionalCardFlags, parameters->chooseSidesMethod,
                          parameters->deckCount, parameters->jihadistIdeology, parameters->usResolve);
}

inline std::string Describe(const AppPlayerData& player) {
    return DescribeRecord(player.id, player.userAvatars[0], player.userAvatars[1], player.userRatings[0],
                          player.userRatings[1], player.playerType, player.aiDifficultyLevel, player.networkPlayerState,
                          player.networkPlayerTimer, player.name.GetText());
}

inline std::string Describe(const TutorialAIStep& step) {
    return DescribeRecord(step.selectionHint, step.selectionID, step.selectionOptionalData, step.selectionInstanceType,
                          step.selectionInstanceNameHash);
}

template <class Element>
std::string Describe(std::span<const Element> elements) {
    std::vector<std::string> parts;
    for (const Element& element : elements)
        parts.push_back(Describe(element));
    return '[' + Join(parts) + ']';
}

template <class... Arguments>
std::vector<std::string> DescribeEach(const Arguments&... arguments) {
    return {Describe(arguments)...};
}

} // namespace standin
