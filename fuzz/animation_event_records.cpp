// Arbitrary text through the reader of a skill animation event's record: it never throws, and a
// record it gives holds a finite value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/info/status/AnimationEventRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto record = orvane::AnimationEventRecord::FromJson(text);
  if (record && !std::isfinite(record->Value)) __builtin_trap();
  return 0;
}
