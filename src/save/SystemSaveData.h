#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "save/ISaveBuffer.h"
#include "task/Task.h"
#include "task/TaskCompletionSource.h"
#include "save/format/SystemSaveDataBufferT.h"

namespace orvane {

class SystemSettingsModel;

// The system (settings) save in memory. Its fields are those of SystemSaveDataBufferT
// (Reserved0 is always -1 and never read).
class SystemSaveData : public SystemSaveDataBufferT, public ISaveBuffer {
public:
  static constexpr std::int32_t CurrentFormatVersion = 8;

  // Versions 8, every setting 0, false or null.
  SystemSaveData();
  // From a verified root view over buffer.
  SystemSaveData(const save::SystemSaveDataBuffer& root, SaveBufferPtr buffer);

  // From a plain (deciphered) payload; nullptr when the bytes are not a readable system save.
  static std::shared_ptr<SystemSaveData> FromBytes(std::span<const std::uint8_t> bytes);
  // The settings of a first start.
  static task::Task<std::shared_ptr<SystemSaveData>> CreateDefaultAsync();

  // First-start display defaults, asked once: a handheld device gets resolution 2 with v-sync.
  static std::int32_t DefaultResolutionIndex();
  static bool DefaultVSync();
  // The platform is asked again, as in a fresh process.
  static void ResetForTests();
  static bool DefaultFullScreen() { return true; }
  // The same defaults, asking the platform again on every call.
  static std::int32_t CurrentDefaultResolutionIndex();
  static bool CurrentDefaultVSync();
  static bool CurrentDefaultFullScreen() { return true; }

  // A new save (versions 8) holding the model's current settings and its SaveVersion as FormatVersion.
  // The model's texts are never null; an empty one is stored as absent, as a first start stores it.
  static std::shared_ptr<SystemSaveData> FromSettingsModel(const SystemSettingsModel& model);

  // Copies the settings into target (frame rate clamped to 30..240); target's FormatVersion
  // becomes its own DataVersion. Returns target.
  SystemSaveData& CopyTo(SystemSaveData& target) const;

  const SaveBufferPtr& Buffer() const override { return buffer_; }
  void SetBuffer(SaveBufferPtr buffer) override { buffer_ = std::move(buffer); }
  void Serialize() override;
  void StampFormatVersion(SystemSaveDataBufferT& target);

  std::int32_t DataVersion() const { return dataVersion_; }
  void SetDataVersion(std::int32_t version) { dataVersion_ = version; }
  // The system save belongs to no slot.
  std::int32_t Slot() const { return -1; }

private:
  void ReconcileFormatVersion(bool loaded);

  SaveBufferPtr buffer_;
  std::int32_t dataVersion_ = CurrentFormatVersion;
};

}  // namespace orvane
