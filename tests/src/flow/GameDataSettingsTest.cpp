/*
 * Checks the static registration of the settings asset: an empty reference throws and leaves no
 * instance, the first asset stays, and a second one only logs a warning. Nothing in the process
 * may register an asset before this test.
 */
#include "flow/GameDataSettings.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using orvane::GameDataSettings;

TEST(GameDataSettingsTest, TheFirstRegisteredAssetIsKeptAndNoneIsRefused) {
    EXPECT_THROW(GameDataSettings::Register({}), std::invalid_argument);
    EXPECT_FALSE(GameDataSettings::Instance());
    auto first = engine::ScriptableObject::CreateInstance<GameDataSettings>();
    auto second = engine::ScriptableObject::CreateInstance<GameDataSettings>();
    GameDataSettings::Register(first);
    GameDataSettings::Register(second);
    EXPECT_EQ(GameDataSettings::Instance().get(), first.get());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, GameDataSettings::AlreadyRegisteredLog));
}

}  // namespace
