#pragma once
// Whether this test binary is built with the address sanitizer (clang names it a feature, gcc
// defines a macro).

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ORVANE_TEST_SANITIZED)
#define ORVANE_TEST_SANITIZED 1
#endif

namespace support {

#ifdef ORVANE_TEST_SANITIZED
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif

}  // namespace support
