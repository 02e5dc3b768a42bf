// Arbitrary text through the reader of the animation events' cue records: it never throws, and
// gives either a record or a reason, never both.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "character/animation/CueReader.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"

namespace {

template <class Cue>
void Read(std::string_view text) {
  std::string error;
  const auto cue = orvane::CueReader::Read<Cue>(text, error);
  if (static_cast<bool>(cue) == !error.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<orvane::HitDefinition>(text);
  Read<orvane::EventRecordB>(text);
  Read<orvane::EventRecordC>(text);
  Read<orvane::EventRecordD>(text);
  return 0;
}
