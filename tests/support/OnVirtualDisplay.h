#pragma once

#include "tests/support/Sanitized.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

/// A fixture whose tests share one virtual X display, which outlives each test's engine. Its tests skip where the
/// display does not start, and under the leak checker, as the X libraries that SDL loads leak a few bytes that it
/// cannot name.
template <class Base>
class OnVirtualDisplay : public Base {
protected:
    static void SetUpTestSuite() { s_display = std::make_unique<VirtualDisplay>(); }
    static void TearDownTestSuite() { s_display.reset(); }

    void SetUp() override {
        if (kestrovan::test::k_bSanitized)
            GTEST_SKIP() << "The X libraries that SDL loads leak a few bytes that the leak checker cannot name.";
        if (!s_display->IsStarted())
            GTEST_SKIP() << s_display->GetFailure();
    }

    static inline std::unique_ptr<VirtualDisplay> s_display;
};

} // namespace test
