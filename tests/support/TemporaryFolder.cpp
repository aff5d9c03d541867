/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include "engine/core/Check.h"

#include <cstdlib>

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrovan-test-XXXXXX";
    // `mkdtemp` writes the final name into `pattern`, so the path is taken afterwards.
    engine::Check(mkdtemp(pattern.data()), "Cannot create a temporary folder.");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace test
