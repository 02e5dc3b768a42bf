// Arbitrary bytes through verification and conversion of both save payloads. A buffer that
// reads must convert, read back, and come out byte for byte the same a second time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/format/SaveBufferReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename ObjectT>
Bytes Pack(const ObjectT& object) {
  flatbuffers::FlatBufferBuilder builder(1);
  builder.Finish(ObjectT::Pack(builder, &object));
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

template <typename ObjectT, typename Read>
void RoundTrip(std::span<const std::uint8_t> input, Read read) {
  const auto object = read(input);
  if (!object) return;
  const Bytes first = Pack(*object);
  const auto again = read(first);
  if (!again) __builtin_trap();
  if (Pack(*again) != first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  RoundTrip<orvane::SaveDataBufferT>(input, &orvane::SaveBufferReader::ReadSaveDataBuffer);
  RoundTrip<orvane::SystemSaveDataBufferT>(input, &orvane::SaveBufferReader::ReadSystemSaveDataBuffer);
  return 0;
}
