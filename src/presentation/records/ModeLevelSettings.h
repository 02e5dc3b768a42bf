#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class TitleMenu;

// The four mode levels the player chooses from (saved with the game as GameState::LocaleIndex).
enum class ModeLevel : std::int32_t { Normal = 0, Easy = 1, Hard = 2, Expert = 3 };

// The mode level's preset of three multipliers, read by the character code as factors for the
// characters without the player tag, and the levels' labels. The presets come from the game
// settings asset (difficulty sets A, B, C, D in its order); levels 0, 1, 2, 3 use B, A, C, D. Until
// the asset is registered the sets a new asset holds stand in for it. As a component, the menu's
// level buttons: each sets its level and asks the dialog owner to confirm with the level's notice.
class ModeLevelSettings : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LabelTable = "ModeLevel";
    static constexpr std::array<std::string_view, 4> LabelKeys{"Level0", "Level1", "Level2", "Level3"};
    // The notice of each level, a key of the title's text table.
    static constexpr std::array<std::string_view, 4> NoticeKeys{"LevelNotice0", "LevelNotice1", "LevelNotice2",
                                                                "LevelNotice3"};
    static constexpr std::string_view SetLevelLogStart = "ModeLevelSettings: mode level ";
    static constexpr std::string_view SetLevelLogEnd = " selected";
    static constexpr std::string_view NoLabelLog = "ModeLevelSettings: no label for mode level ";

    // The localized label of a level, from the label table of the selected locale. A level outside
    // 0..3 (a damaged save) gives an empty text and a warning; a missing table or entry an empty text.
    static std::string GetLabel(std::int32_t index);
    static bool IsAtLeastTwo(std::int32_t level) { return level >= 2; }

    // The current preset: the last one set or applied, else the level-0 preset.
    static engine::Vector3 GetPreset();
    // Current preset = preset; GameState::LocaleIndex = level; logged with the level's name.
    static void SetLevel(const engine::Vector3& preset, std::int32_t level);
    // No preset set or applied, as in a fresh process.
    static void ResetForTests() { Current().reset(); }
    // The current preset from GameState::LocaleIndex (after a save is loaded); a level outside 0..3
    // leaves it unchanged.
    static void ApplyPreset();

    // The preset of a level, none outside 0..3.
    static std::optional<engine::Vector3> PresetOfLevel(std::int32_t level);
    // The name of a level for the log (its number outside 0..3).
    static std::string LevelName(std::int32_t level);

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
    static std::optional<engine::Vector3>& Current();
};

}  // namespace orvane
