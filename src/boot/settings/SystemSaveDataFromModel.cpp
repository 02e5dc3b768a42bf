/*
 * Copies the current value of each setting into a new save object. The copy shares no state with
 * the model's properties, so a worker can write it while the player goes on changing settings.
 */
#include "boot/settings/SystemSettingsModel.h"
#include "save/SystemSaveData.h"

#include <memory>
#include <optional>
#include <string>

namespace orvane {

// The save's snapshot of the settings model lives with the model it reads.
std::shared_ptr<SystemSaveData> SystemSaveData::FromSettingsModel(const SystemSettingsModel& model) {
  // An empty text is stored as absent; loading and comparing turn an absent text back into an
  // empty one, so the round trip shows no difference.
  auto text = [](const std::string& value) { return value.empty() ? std::nullopt : std::optional<std::string>(value); };
  auto data = std::make_shared<SystemSaveData>();
  data->Channel3Volume = model.Channel3Volume->Value();
  data->Channel2Volume = model.Channel2Volume->Value();
  data->Channel6Volume = model.Channel6Volume->Value();
  data->Channel8Volume = model.Channel8Volume->Value();
  data->Channel1Volume = model.Channel1Volume->Value();
  data->Channel9Volume = model.Channel9Volume->Value();
  data->SliderValue7 = model.ExtraLevel->Value();
  data->VibrationEnabled = model.RumbleEnabled->Value();
  data->DecalEffectsEnabled = model.EffectsEnabled->Value();
  data->LocaleCode = text(model.LocaleCode->Value());
  data->KeyBindingOverrides = text(model.KeyBindingOverrides->Value());
  data->ResolutionIndex = static_cast<std::int32_t>(model.Resolution->Value());
  // The version is passed on as it was loaded, or as 0 when nothing was loaded.
  data->FormatVersion = model.SaveVersion;
  data->FullScreen = model.FullScreen->Value();
  data->OptionChoice16 = static_cast<std::int32_t>(model.MessageSpeed->Value());
  data->GameCleared = model.GameCleared;
  data->TargetFrameRate = model.FrameRate->Value();
  data->VSyncEnabled = model.VSync->Value();
  return data;
}

}  // namespace orvane
