#pragma once

namespace kestrovan::test {

/// Whether this build runs under AddressSanitizer, where a test may play fewer games or skip what the X libraries leak.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool k_bSanitized = true;
#elif defined(__has_feature)
inline constexpr bool k_bSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool k_bSanitized = false;
#endif

} // namespace kestrovan::test
