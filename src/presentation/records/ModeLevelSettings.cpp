/*
 * Keeps the chosen difficulty preset and applies, names and labels the four levels. SelectLevel
 * fetches a preset, stores it with its level through SetLevel and then opens a notice. The preset
 * lives in one static shared by all instances and the level in GameState::LocaleIndex, from which
 * ApplyPreset can derive the preset again.
 */
#include "presentation/records/ModeLevelSettings.h"

#include "boot/title/TitleMenu.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/state/GameState.h"
#include "presentation/localization/StringTableCache.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"

namespace orvane {

namespace {

// Difficulty position (A 0, B 1, C 2, D 3) of each level.
constexpr std::array<std::int32_t, 4> kPositionOfLevel{1, 0, 2, 3};
// Indexed by level, not by position: level 0 is "Normal", whose values lie at position 1.
constexpr std::array<std::string_view, 4> kLevelNames{"Normal", "Easy", "Hard", "Expert"};

bool IsLevel(std::int32_t level) { return level >= 0 && level < static_cast<std::int32_t>(kPositionOfLevel.size()); }

}  // namespace

// Empty until a preset is set; returned by reference so that callers can assign to it.
std::optional<engine::Vector3>& ModeLevelSettings::Current() {
    static std::optional<engine::Vector3> current;
    return current;
}

// Level 1 maps to position 0, for example. Without a settings object the built-in defaults are
// used, and a level outside 0 to 3 gives nullopt.
std::optional<engine::Vector3> ModeLevelSettings::PresetOfLevel(std::int32_t level) {
    if (!IsLevel(level)) return std::nullopt;
    const std::int32_t position = kPositionOfLevel[static_cast<std::size_t>(level)];
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    return settings ? settings->DifficultyValues(position) : IGameSettings::DefaultDifficulty(position);
}

// A level out of range appears as its number, so 7 gives "7".
std::string ModeLevelSettings::LevelName(std::int32_t level) {
    return IsLevel(level) ? std::string(kLevelNames[static_cast<std::size_t>(level)]) : std::to_string(level);
}

// A bad index logs a warning; a missing table or entry gives an empty string without one.
std::string ModeLevelSettings::GetLabel(std::int32_t index) {
    if (!IsLevel(index)) {
        engine::Debug::LogWarning(std::string(NoLabelLog) + std::to_string(index));
        return {};
    }
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(std::string(LabelTable));
    if (!table) return {};
    const localization::StringTableEntry* entry =
        table->GetEntry(std::string(LabelKeys[static_cast<std::size_t>(index)]));
    return entry ? entry->GetLocalizedString() : std::string();
}

// Falls back to level 0 while no preset has been set, without storing it.
engine::Vector3 ModeLevelSettings::GetPreset() {
    if (const auto& current = Current()) return *current;
    return *PresetOfLevel(0);
}

void ModeLevelSettings::SetLevel(const engine::Vector3& preset, std::int32_t level) {
    Current() = preset;
    GameState::LocaleIndex = level;
    engine::Debug::Log(std::string(SetLevelLogStart) + LevelName(level) + std::string(SetLevelLogEnd));
}

// An out-of-range stored level leaves the current preset unchanged.
void ModeLevelSettings::ApplyPreset() {
    if (const auto preset = PresetOfLevel(GameState::LocaleIndex)) Current() = *preset;
}

// The level must be 0 to 3, as both the dereference and the key index rely on it.
void ModeLevelSettings::SelectLevel(std::int32_t level) {
    SetLevel(*PresetOfLevel(level), level);
    ShowNotice(std::string(NoticeKeys[static_cast<std::size_t>(level)]));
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
