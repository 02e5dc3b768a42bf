#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class TitleMenu;

// The mode level's preset of three multipliers. The four presets come from the game settings
// (A, B, C, D in their order); levels 0, 1, 2, 3 use B, A, C, D. As a component, the menu's level
// buttons: each sets its level and asks the dialog owner to confirm with the level's notice.
class ModeLevelSettings : public engine::MonoBehaviour {
public:
  using Presets = std::array<engine::Vector3, 4>;

  static constexpr std::array<std::string_view, 4> LevelNames{"Normal", "Gentle", "Hard", "Brutal"};
  // The notice of each level, a key of the title's text table.
  static constexpr std::array<std::string_view, 4> NoticeKeys{"LevelNotice0", "LevelNotice1", "LevelNotice2",
                                                              "LevelNotice3"};
  static constexpr std::string_view LevelLog = "ModeLevelSettings: mode level ";

  // The settings' four presets; the current preset becomes the level-0 one (B).
  static void SetPresets(const Presets& presets);
  static const Presets& GetPresets() { return State().presets; }
  static engine::Vector3 GetPreset() { return State().current; }

  // The current preset from GameState::LocaleIndex (the saved mode level); a level outside 0..3
  // leaves it unchanged.
  static void ApplyPreset();
  // The current preset and the saved mode level (GameState::LocaleIndex); logged.
  static void SetLevel(const engine::Vector3& preset, std::int32_t level);

  // The menu that confirms a level; may be missing.
  engine::Ref<TitleMenu> DialogOwner;

  void SelectLevel0() { SelectLevel(0); }
  void SelectLevel1() { SelectLevel(1); }
  void SelectLevel2() { SelectLevel(2); }
  void SelectLevel3() { SelectLevel(3); }
  // Opens the owner's confirmation with the notice; nothing without an owner.
  void ShowNotice(const std::string& key);

  static void DescribeFields(engine::Fields<ModeLevelSettings>& f);
  static void RegisterMessages(engine::MessageTable<ModeLevelSettings>& m);

private:
  void SelectLevel(std::int32_t level);

  struct Data {
    Presets presets{engine::Vector3(1.0f, 1.0f, 1.0f), engine::Vector3(1.0f, 1.0f, 1.0f),
                    engine::Vector3(1.0f, 1.0f, 1.0f), engine::Vector3(1.0f, 1.0f, 1.0f)};
    engine::Vector3 current{1.0f, 1.0f, 1.0f};
  };
  static Data& State();
};

}  // namespace orvane
