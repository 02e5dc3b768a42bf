/*
 * Keeps one program-wide state, the four presets and the current one, which the title menu's
 * buttons change. Until SetPresets has run, each preset is (1, 1, 1), so choosing a level changes
 * only the saved index. A button message goes through SelectLevel, which sets the preset, saves
 * and logs the level and then opens the confirmation. ApplyPreset goes the other way, from the
 * saved level to the current preset.
 */
#include "presentation/ModeLevelSettings.h"

#include "boot/TitleMenu.h"
#include "foundation/gamestate/GameState.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

namespace {

// Preset index (A 0, B 1, C 2, D 3) of each level.
constexpr std::array<std::size_t, 4> kPresetOfLevel{1, 0, 2, 3};

}  // namespace

ModeLevelSettings::Data& ModeLevelSettings::State() {
  static Data data;
  return data;
}

void ModeLevelSettings::SetPresets(const Presets& presets) {
  State().presets = presets;
  // Level 0 maps to index 1, so this is the second preset, whatever level is saved; ApplyPreset
  // has to follow to bring a saved level back.
  State().current = presets[kPresetOfLevel[0]];
}

void ModeLevelSettings::ApplyPreset() {
  const std::int32_t level = GameState::LocaleIndex;
  if (level < 0 || level >= static_cast<std::int32_t>(kPresetOfLevel.size())) return;
  State().current = State().presets[kPresetOfLevel[static_cast<std::size_t>(level)]];
}

void ModeLevelSettings::SetLevel(const engine::Vector3& preset, std::int32_t level) {
  State().current = preset;
  GameState::LocaleIndex = level;
  // Only the log text depends on this: a level outside the names, such as 7, is still saved and is
  // logged as its number.
  const bool named = level >= 0 && level < static_cast<std::int32_t>(LevelNames.size());
  engine::Debug::Log(std::string(LevelLog) +
                     (named ? std::string(LevelNames[static_cast<std::size_t>(level)]) : std::to_string(level)) +
                     " selected");
}

void ModeLevelSettings::SelectLevel(std::int32_t level) {
  // The index isn't checked, so callers must pass 0 to 3, as SelectLevel0 to SelectLevel3 do.
  const auto index = static_cast<std::size_t>(level);
  SetLevel(State().presets[kPresetOfLevel[index]], level);
  ShowNotice(std::string(NoticeKeys[index]));
}

void ModeLevelSettings::ShowNotice(const std::string& key) {
  if (DialogOwner) TitleMenu::OpenNewGameConfirm(DialogOwner, key);
}

void ModeLevelSettings::DescribeFields(engine::Fields<ModeLevelSettings>& f) {
  f("DialogOwner", &ModeLevelSettings::DialogOwner);
}

void ModeLevelSettings::RegisterMessages(engine::MessageTable<ModeLevelSettings>& m) {
  m.Add("SelectLevel0", &ModeLevelSettings::SelectLevel0)
      .Add("SelectLevel1", &ModeLevelSettings::SelectLevel1)
      .Add("SelectLevel2", &ModeLevelSettings::SelectLevel2)
      .Add("SelectLevel3", &ModeLevelSettings::SelectLevel3);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ModeLevelSettings, ModeLevelSettings)
