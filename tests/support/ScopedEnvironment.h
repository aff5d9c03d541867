#pragma once

#include <optional>
#include <string>

namespace test {

/// Sets an environment variable, or unsets it, and puts the old state back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Apply(m_previous); }

private:
    void Apply(const std::optional<std::string>& value) const;

    std::string m_name;
    std::optional<std::string> m_previous;
};

} // namespace test
