/*
 * Saves a variable's state before changing it, and restores it through the same `Apply`.
 */
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

namespace test {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name)) {
    // The text is copied, since `setenv` may invalidate the pointer that `getenv` returned.
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    Apply(value);
}

void ScopedEnvironment::Apply(const std::optional<std::string>& value) const {
    if (value)
        setenv(m_name.c_str(), value->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

} // namespace test
