#include "save/format/SaveBufferReader.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <flatbuffers/flatbuffers.h>

namespace orvane {

namespace {

constexpr std::size_t kAlignment = alignof(flatbuffers::largest_scalar_t);

bool IsAligned(std::span<const std::uint8_t> bytes) {
  return reinterpret_cast<std::uintptr_t>(bytes.data()) % kAlignment == 0;
}

template <typename Table>
const Table* VerifiedRoot(std::span<const std::uint8_t> bytes) {
  // FlatBuffers reads tables and vectors in place, so they must sit on their natural alignment.
  if (!IsAligned(bytes)) throw std::invalid_argument("save buffer is not aligned to 8 bytes");
  // The verifier asserts on buffers of 2 GiB or more; no save comes near that.
  if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) return nullptr;
  flatbuffers::Verifier verifier(bytes.data(), bytes.size());
  if (!verifier.VerifyBuffer<Table>(nullptr)) return nullptr;
  return flatbuffers::GetRoot<Table>(bytes.data());
}

// Runs read on the bytes, or on an aligned copy of them.
template <typename Read>
auto ReadAligned(std::span<const std::uint8_t> bytes, Read read) {
  if (IsAligned(bytes)) return read(bytes);
  const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  return read(std::span<const std::uint8_t>(copy));
}

std::optional<SaveDataBufferT> ReadSave(std::span<const std::uint8_t> bytes) {
  const auto* root = VerifiedRoot<save::SaveDataBuffer>(bytes);
  if (root == nullptr) return std::nullopt;
  UnpackBudget budget(bytes.size());
  try {
    return SaveDataBufferT::UnPack(*root, &budget);
  } catch (const UnpackBudget::Exceeded&) {
    return std::nullopt;
  }
}

std::optional<SystemSaveDataBufferT> ReadSystemSave(std::span<const std::uint8_t> bytes) {
  const auto* root = VerifiedRoot<save::SystemSaveDataBuffer>(bytes);
  if (root == nullptr) return std::nullopt;
  // One table and two texts: nothing can be shared, so no budget is needed.
  return SystemSaveDataBufferT::UnPack(*root);
}

}  // namespace

const save::SaveDataBuffer* SaveBufferReader::GetRootAsSaveDataBuffer(
    std::span<const std::uint8_t> bytes) {
  return VerifiedRoot<save::SaveDataBuffer>(bytes);
}

const save::SystemSaveDataBuffer* SaveBufferReader::GetRootAsSystemSaveDataBuffer(
    std::span<const std::uint8_t> bytes) {
  return VerifiedRoot<save::SystemSaveDataBuffer>(bytes);
}

std::optional<SaveDataBufferT> SaveBufferReader::ReadSaveDataBuffer(
    std::span<const std::uint8_t> bytes) {
  return ReadAligned(bytes, ReadSave);
}

std::optional<SystemSaveDataBufferT> SaveBufferReader::ReadSystemSaveDataBuffer(
    std::span<const std::uint8_t> bytes) {
  return ReadAligned(bytes, ReadSystemSave);
}

}  // namespace orvane
