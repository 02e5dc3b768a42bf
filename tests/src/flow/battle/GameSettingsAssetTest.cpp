/*
 * Checks two sides of GameSettingsAsset: the process-wide registration, where the first asset
 * stays and an empty or destroyed one is refused, and the difficulty values, which a fresh asset
 * holds and the bundled one is compared with. The first test clears the registration before and
 * after itself, because the slot is shared by the whole process.
 */
#include "flow/battle/GameSettingsAsset.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Vector3;
using orvane::GameSettingsAsset;

TEST(GameSettingsAssetTest, TheFirstRegisteredAssetIsKeptAndNoneIsRefused) {
    GameSettingsAsset::SetInstance({});  // the registration is process-wide: none from an earlier test
    EXPECT_THROW(GameSettingsAsset::Register({}), std::invalid_argument);
    // The reference is still held while its object is already destroyed, so this is a second form
    // of "no asset" beside the empty reference above. Neither attempt may leave anything
    // registered.
    auto destroyed = engine::ScriptableObject::CreateInstance<GameSettingsAsset>();
    engine::Object::DestroyImmediate(destroyed.get());
    EXPECT_THROW(GameSettingsAsset::Register(destroyed), std::invalid_argument);
    EXPECT_FALSE(GameSettingsAsset::Instance());
    auto first = engine::ScriptableObject::CreateInstance<GameSettingsAsset>();
    auto second = engine::ScriptableObject::CreateInstance<GameSettingsAsset>();
    GameSettingsAsset::Register(first);
    GameSettingsAsset::Register(second);
    EXPECT_EQ(GameSettingsAsset::Instance().get(), first.get());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, GameSettingsAsset::AlreadyRegisteredLog));
    GameSettingsAsset::SetInstance({});
}

TEST(GameSettingsAssetTest, ANewAssetHoldsTheFourDifficultySetsAndTheBundledOneReadsThem) {
    auto fresh = engine::ScriptableObject::CreateInstance<GameSettingsAsset>();
    const Vector3 expected[] = {{1.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 1.5f}, {1.0f, 2.0f, 2.0f}};
    for (int32_t position = 0; position < 4; ++position)
        EXPECT_EQ(fresh->DifficultyValues(position), expected[position]) << position;
    // Set 2 can also be read through an accessor of its own, and both ways must agree. Position 4
    // is the first one past the four sets.
    EXPECT_EQ(fresh->DifficultyValues2(), expected[2]);
    EXPECT_THROW(fresh->DifficultyValues(4), std::out_of_range);
    // The regeneration factors of the active body and of the other characters.
    EXPECT_FLOAT_EQ(fresh->PlayerFlagTime(), 0.5f);
    EXPECT_FLOAT_EQ(fresh->OtherFlagTime(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->Spare(), 0.5f);
    EXPECT_THROW(GameSettingsAsset::DefaultDifficulty(-1), std::out_of_range);

    // The data path has to point at the test content before the load below.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    auto bundled = engine::Resources::Load<GameSettingsAsset>("Boot/GameSettings");
    ASSERT_TRUE(bundled);
    EXPECT_EQ(bundled->DifficultyValues0(), expected[0]);
    EXPECT_EQ(bundled->DifficultyValues3(), expected[3]);
}

}  // namespace
