#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrovan {

/// A text on its way into the library: a NUL-terminated copy that lasts for the call, or null when it is absent.
class TextArgument {
public:
    TextArgument(std::nullopt_t) {}
    TextArgument(std::string text) : m_text(std::move(text)) {}
    TextArgument(std::string_view text) : m_text(text) {}
    TextArgument(const char* text) {
        if (text)
            m_text = text;
    }

    const char* Get() const { return m_text ? m_text->c_str() : nullptr; }

private:
    std::optional<std::string> m_text;
};

} // namespace kestrovan
