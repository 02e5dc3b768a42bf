/*
 * Converts the system settings between object form and the FlatBuffers root table. Pack writes the
 * two texts first and then passes every field to the generated create function; UnPackTo reads the
 * same fields back one by one, and UnPack wraps it around a new object. A field added to the
 * struct has to be added to both directions, or it is lost on a round trip.
 */
#include "save/format/SystemSaveDataBufferT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::SystemSaveDataBuffer> SystemSaveDataBufferT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const SystemSaveDataBufferT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto localeCode = PackString(builder, object->LocaleCode);
  const auto keyBindingOverrides = PackString(builder, object->KeyBindingOverrides);
  // Arguments are matched by position, and bool and integer convert to each other silently, so a
  // misplaced one compiles and stores a setting in the wrong field. The volume channels run 3, 2,
  // 6, 8, 1, 9 and must not be sorted.
  return save::CreateSystemSaveDataBuffer(builder,
      object->Reserved0,
      object->Channel3Volume,
      object->Channel2Volume,
      object->Channel6Volume,
      object->Channel8Volume,
      object->Channel1Volume,
      object->Channel9Volume,
      object->SliderValue7,
      object->VibrationEnabled,
      object->DecalEffectsEnabled,
      object->Value10,
      localeCode,
      keyBindingOverrides,
      object->ResolutionIndex,
      object->FormatVersion,
      object->FullScreen,
      object->OptionChoice16,
      object->GameCleared,
      object->TargetFrameRate,
      object->VSyncEnabled);
}

SystemSaveDataBufferT SystemSaveDataBufferT::UnPack(
    const save::SystemSaveDataBuffer& table, UnpackBudget* budget) {
  SystemSaveDataBufferT object;
  UnPackTo(table, object, budget);
  return object;
}

void SystemSaveDataBufferT::UnPackTo(
    const save::SystemSaveDataBuffer& table, SystemSaveDataBufferT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  // A scalar missing from the buffer reads as the schema's default, which replaces the member
  // initialiser of the object.
  target.Reserved0 = table.Reserved0();
  target.Channel3Volume = table.Channel3Volume();
  target.Channel2Volume = table.Channel2Volume();
  target.Channel6Volume = table.Channel6Volume();
  target.Channel8Volume = table.Channel8Volume();
  target.Channel1Volume = table.Channel1Volume();
  target.Channel9Volume = table.Channel9Volume();
  target.SliderValue7 = table.SliderValue7();
  target.VibrationEnabled = table.VibrationEnabled();
  target.DecalEffectsEnabled = table.DecalEffectsEnabled();
  target.Value10 = table.Value10();
  target.LocaleCode = UnPackString(table.LocaleCode(), budget);
  target.KeyBindingOverrides = UnPackString(table.KeyBindingOverrides(), budget);
  target.ResolutionIndex = table.ResolutionIndex();
  target.FormatVersion = table.FormatVersion();
  target.FullScreen = table.FullScreen();
  target.OptionChoice16 = table.OptionChoice16();
  target.GameCleared = table.GameCleared();
  target.TargetFrameRate = table.TargetFrameRate();
  target.VSyncEnabled = table.VSyncEnabled();
}

}  // namespace orvane
