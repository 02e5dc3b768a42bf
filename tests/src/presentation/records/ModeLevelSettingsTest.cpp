/*
 * Checks how a mode level picks one of the four difficulty vectors of the settings asset, and how
 * the level gets its label. The level is kept in GameState::LocaleIndex and the chosen vector in
 * ModeLevelSettings, so selecting a level, applying the stored one and loading a save must all
 * leave the two in agreement. Levels outside 0 to 3 have no preset and no label. The last test
 * covers the separate start-phase values read when a stage is built.
 */
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/state/GameState.h"
#include "presentation/records/BattleSetupStatics.h"
#include "presentation/records/ModeLevelSettings.h"
#include "presentation/localization/StringTableCache.h"
#include "save/GameSaveData.h"

#include "engine/Engine.h"
#include "engine/serialization/Serialization.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

using engine::Vector3;

// Difficulty sets A..D of a settings asset, told apart.
const Vector3 A(1, 1, 1), B(2, 2, 2), C(3, 3, 3), D(4, 4, 4);

// Gives each set its own vector, so a test can tell which one was chosen. A failed assertion
// leaves only this helper, before anything is registered; the calling test goes on.
void RegisterDistinctSettings() {
    auto settings = engine::ScriptableObject::CreateInstance<GameSettingsAsset>();
    engine::ReadContext context;
    engine::Serialization::ReadFields(*settings, engine::Json::parse(R"({"DifficultyValues0": [1, 1, 1],
        "DifficultyValues1": [2, 2, 2], "DifficultyValues2": [3, 3, 3], "DifficultyValues3": [4, 4, 4]})"),
                                      context);
    ASSERT_TRUE(context.errors.empty());
    GameSettingsAsset::Register(settings);
}

TEST(ModeLevelSettingsTest, LevelsSelectPresetsBACDAndAnotherLevelKeepsTheCurrentOne) {
    RegisterDistinctSettings();
    EXPECT_EQ(ModeLevelSettings::GetPreset(), B) << "before any selection: the level-0 preset";
    const struct {
        int32_t level;
        Vector3 preset;
        bool atLeastTwo;
    } cases[] = {{1, A, false}, {2, C, true}, {3, D, true}, {0, B, false}};
    for (const auto& c : cases) {
        ModeLevelSettings::SetLevel(*ModeLevelSettings::PresetOfLevel(c.level), c.level);
        EXPECT_EQ(GameState::LocaleIndex, c.level);
        EXPECT_EQ(ModeLevelSettings::GetPreset(), c.preset) << c.level;
        EXPECT_EQ(ModeLevelSettings::IsAtLeastTwo(GameState::LocaleIndex), c.atLeastTwo) << c.level;
        // Overwrites the preset with a vector that no set contains, so ApplyPreset has to bring
        // the right one back. SetLevel also writes level 0 to the game state, so the level must be
        // stored again after this call.
        ModeLevelSettings::SetLevel(Vector3(9, 9, 9), 0);
        GameState::LocaleIndex = c.level;
        ModeLevelSettings::ApplyPreset();
        EXPECT_EQ(ModeLevelSettings::GetPreset(), c.preset) << "applied from the game state: " << c.level;
    }
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "ModeLevelSettings: mode level Hard selected"));

    // Starts from C so that a kept preset can be told from a fall back to level 0, which would
    // give B.
    ModeLevelSettings::SetLevel(C, 2);
    for (int32_t level : {7, -1}) {
        GameState::LocaleIndex = level;
        ModeLevelSettings::ApplyPreset();
        EXPECT_EQ(ModeLevelSettings::GetPreset(), C) << level;
    }
}

TEST(ModeLevelSettingsTest, ALoadedSaveRestoresThePresetOfItsLevel) {
    RegisterDistinctSettings();
    auto save = std::make_shared<GameSaveData>(0);
    save->ModeLevel = 3;
    // Applying the save is enough: it stores level 3 and selects D without a separate call to
    // ApplyPreset.
    GameState::ApplySave(save);
    EXPECT_EQ(GameState::LocaleIndex, 3);
    EXPECT_EQ(ModeLevelSettings::GetPreset(), D);
}

TEST(ModeLevelSettingsTest, WithoutRegisteredSettingsTheSetsOfANewAssetStandIn) {
    EXPECT_EQ(ModeLevelSettings::GetPreset(), Vector3(1.0f, 1.0f, 1.0f));
    GameState::LocaleIndex = 1;
    ModeLevelSettings::ApplyPreset();
    EXPECT_EQ(ModeLevelSettings::GetPreset(), Vector3(1.0f, 0.5f, 0.5f));
    // Level 4 is the first one past the last preset, and the result is empty.
    EXPECT_FALSE(ModeLevelSettings::PresetOfLevel(4));
}

TEST(ModeLevelSettingsTest, LabelsFollowTheLocaleAndALevelFromADamagedSaveHasNone) {
    // Must come before localization is initialized, which is then waited for because the labels
    // are read immediately.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    using localization::LocalizationSettings;
    LocalizationSettings::InitializationOperation().WaitForCompletion();
    EXPECT_EQ(ModeLevelSettings::GetLabel(0), "Normal");
    EXPECT_EQ(ModeLevelSettings::GetLabel(3), "Expert");
    for (int32_t level : {4, -1, 7}) EXPECT_EQ(ModeLevelSettings::GetLabel(level), "") << level;
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no label for mode level 7"));

    // The locale change releases the tables; the labels come from the new locale's table.
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
    // Drops the cached tables, so the label has to be looked up again in the newly selected
    // locale.
    StringTableCache::ReleaseAll();
    EXPECT_EQ(ModeLevelSettings::GetLabel(2), "ハード");
}

TEST(BattleSetupStaticsTest, TheStageBuildReadsTheStartPhaseAndResetsTheFlagAndThePendingValue) {
    EXPECT_EQ(BattleSetupStatics::TakeStartPhase(), 0);
    BattleSetupStatics::PhaseIndex = 3;
    BattleSetupStatics::PendingValue = 5;
    EXPECT_EQ(BattleSetupStatics::TakeStartPhase(), 3);
    EXPECT_EQ(BattleSetupStatics::PendingValue, 0);
    // The flag wins over the stored index once: with index 3 the result is 1, the flag is cleared,
    // and the next call returns 3 again.
    BattleSetupStatics::UseFirstPhase = true;
    EXPECT_EQ(BattleSetupStatics::TakeStartPhase(), 1);
    EXPECT_FALSE(BattleSetupStatics::UseFirstPhase);
    EXPECT_EQ(BattleSetupStatics::PhaseIndex, 3) << "the phase index is kept";
    EXPECT_EQ(BattleSetupStatics::TakeStartPhase(), 3);
}

}  // namespace
}  // namespace orvane
