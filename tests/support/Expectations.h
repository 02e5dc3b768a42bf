#pragma once
// Small expectations that tests of several folders share.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"

namespace support {

// How many captured log entries of this type contain the text.
inline size_t CountLogged(engine::LogType type, std::string_view text) {
  size_t count = 0;
  for (const auto& entry : engine::Debug::Captured())
    count += entry.type == type && entry.message.find(text) != std::string::npos;
  return count;
}
inline size_t Errors(std::string_view text) { return CountLogged(engine::LogType::Error, text); }

// Each channel of the colour within the tolerance.
inline void ExpectColor(const engine::Color& actual, const engine::Color& expected, const std::string& what,
                        float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

}  // namespace support
