#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "save/SaveDataBuffer_generated.h"
#include "save/SystemSaveDataBuffer_generated.h"
#include "save/format/SaveDataBufferT.h"
#include "save/format/SystemSaveDataBufferT.h"

namespace orvane {

// Entry points for save payloads read from outside (deciphered file bytes). Every buffer goes
// through the FlatBuffers verifier first; one that fails is unreadable and nothing of it is read.
class SaveBufferReader {
public:
  // The root view of the payload, or nullptr when the bytes do not verify. The view points into
  // the given bytes, which must start on an 8-byte boundary (std::invalid_argument otherwise).
  // Its fields read safely; to unpack it, pass an UnpackBudget of the payload's size to
  // SaveDataBufferT::UnPack, or use ReadSaveDataBuffer.
  static const save::SaveDataBuffer* GetRootAsSaveDataBuffer(std::span<const std::uint8_t> bytes);
  static const save::SystemSaveDataBuffer* GetRootAsSystemSaveDataBuffer(
      std::span<const std::uint8_t> bytes);

  // The verified payload in object form, or nullopt when it is unreadable: it fails the verifier,
  // or its offsets share data so that it would unpack into more than it holds. Any address.
  static std::optional<SaveDataBufferT> ReadSaveDataBuffer(std::span<const std::uint8_t> bytes);
  static std::optional<SystemSaveDataBufferT> ReadSystemSaveDataBuffer(
      std::span<const std::uint8_t> bytes);
};

}  // namespace orvane
