#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "save/SystemSaveDataBuffer_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Object form of the root table of the system save (settings). Texts are empty
// optionals when absent. (Not flatc's save::SystemSaveDataBufferT, which packs an empty text as absent.)
struct SystemSaveDataBufferT {
  using TableType = save::SystemSaveDataBuffer;

  std::int32_t Reserved0 = -1;
  std::int32_t Channel3Volume = 0;
  std::int32_t Channel2Volume = 0;
  std::int32_t Channel6Volume = 0;
  std::int32_t Channel8Volume = 0;
  std::int32_t Channel1Volume = 0;
  std::int32_t Channel9Volume = 0;
  std::int32_t SliderValue7 = 0;
  bool VibrationEnabled = false;
  bool DecalEffectsEnabled = false;
  std::int32_t Value10 = 0;
  std::optional<std::string> LocaleCode;
  std::optional<std::string> KeyBindingOverrides;
  std::int32_t ResolutionIndex = 0;
  std::int32_t FormatVersion = 0;
  bool FullScreen = false;
  std::int32_t OptionChoice16 = 0;
  bool GameCleared = false;
  std::int32_t TargetFrameRate = 0;
  bool VSyncEnabled = false;

  bool operator==(const SystemSaveDataBufferT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::SystemSaveDataBuffer> Pack(
      flatbuffers::FlatBufferBuilder& builder, const SystemSaveDataBufferT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static SystemSaveDataBufferT UnPack(
      const save::SystemSaveDataBuffer& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::SystemSaveDataBuffer& table, SystemSaveDataBufferT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
