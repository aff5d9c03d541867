/*
 * Sends a line to standard error first, then to the callback if set.
 */
#include "standin/core/Diagnostics.h"

#include <cstdio>

namespace standin {

void Diagnostics::Report(const std::string& line) const {
    std::fprintf(stderr, "KestrovanLib: %s\n", line.c_str());
    if (m_callback)
        m_callback(line.c_str());
}

} // namespace standin
