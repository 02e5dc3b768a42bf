#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "steam/SteamApi.h"
#include "steam/StoreClient.h"

namespace {

using namespace steam;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool LoggedError(const std::string& part) {
  for (const auto& entry : engine::Debug::Captured()) {
    if (entry.type == engine::LogType::Error && entry.message.find(part) != std::string::npos) return true;
  }
  return false;
}

class StoreClientFile : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orvane-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    StoreClient::ResetForTests();
  }
  fs::path dir;
};

TEST_F(StoreClientFile, AchievementsSurviveARestartThroughTheFile) {
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_TRUE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_03"));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_04"));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_StoreStats(SteamUserStats()));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_05"));  // never stored
  SteamAPI_Shutdown();
  ASSERT_TRUE(SteamAPI_Init());
  bool achieved = false;
  EXPECT_TRUE(SteamAPI_ISteamUserStats_GetAchievement(SteamUserStats(), "ACH_03", &achieved));
  EXPECT_TRUE(achieved);
  EXPECT_TRUE(StoreClient::IsAchieved("ACH_04"));
  EXPECT_FALSE(StoreClient::IsAchieved("ACH_05"));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_ClearAchievement(SteamUserStats(), "ACH_04"));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_ResetAllStats(SteamUserStats(), false));
  EXPECT_TRUE(StoreClient::IsAchieved("ACH_03"));
  EXPECT_TRUE(SteamAPI_ISteamUserStats_ResetAllStats(SteamUserStats(), true));
  EXPECT_FALSE(StoreClient::IsAchieved("ACH_03"));
}

TEST_F(StoreClientFile, SettingsAnswerTheUserApplicationAndDeviceQueries) {
  Write(dir / StoreClientSettings::FileName,
        R"({"steamId": 76561198000000001, "personaName": "Tester", "appId": 1234, "runningOnSteamDeck": true})");
  EXPECT_EQ(SteamAPI_ISteamUser_GetSteamID(SteamUser()), 0u);  // not started
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_EQ(SteamAPI_ISteamUser_GetSteamID(SteamUser()), 76561198000000001ull);
  EXPECT_STREQ(SteamAPI_ISteamFriends_GetPersonaName(SteamFriends()), "Tester");
  EXPECT_EQ(SteamAPI_ISteamUtils_GetAppID(SteamUtils()), 1234u);
  EXPECT_TRUE(SteamAPI_ISteamUtils_IsSteamRunningOnSteamDeck(SteamUtils()));
}

TEST_F(StoreClientFile, AFailingStartLeavesEveryInterfaceNull) {
  StoreClientSettings settings;
  settings.StartFails = true;
  StoreClient::Configure(settings);
  EXPECT_FALSE(SteamAPI_Init());
  EXPECT_FALSE(StoreClient::Started());
  EXPECT_EQ(SteamUserStats(), nullptr);
  EXPECT_FALSE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_01"));
  EXPECT_FALSE(SteamAPI_ISteamUserStats_StoreStats(SteamUserStats()));
  EXPECT_FALSE(SteamAPI_ISteamUtils_IsSteamRunningOnSteamDeck(SteamUtils()));
  EXPECT_STREQ(SteamAPI_ISteamFriends_GetPersonaName(SteamFriends()), "");
  EXPECT_FALSE(fs::exists(StoreClient::StatsFile()));
}

TEST_F(StoreClientFile, MalformedSettingsFallBackToTheDefaults) {
  Write(dir / StoreClientSettings::FileName, R"({"startFails": "yes")");
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_TRUE(LoggedError("store client settings"));
  EXPECT_EQ(StoreClient::Settings().PersonaName, StoreClientSettings{}.PersonaName);
  EXPECT_THROW(StoreClientSettings::Parse(R"({"appId": "x"})"), std::runtime_error);
  EXPECT_THROW(StoreClientSettings::Parse("[]"), std::runtime_error);
  EXPECT_THROW(StoreClientSettings::Parse(R"({"appId": 4294967296})"), std::runtime_error);
  EXPECT_THROW(StoreClientSettings::Parse(R"({"steamId": -1})"), std::runtime_error);
  EXPECT_THROW(StoreClientSettings::Parse("5e55555"), std::runtime_error);
  EXPECT_EQ(StoreClientSettings::Parse(R"({"appId": 4294967295})").AppId, 4294967295u);
}

TEST_F(StoreClientFile, AnUnreadableStatsFileIsKeptAsideAndTheClientStartsEmpty) {
  for (const std::string bad : {"{not json", R"({"achievements": {"ACH_01": 3}})", R"([1, 2])"}) {
    SCOPED_TRACE(bad);
    StoreClient::ResetForTests();
    fs::remove(StoreClient::StatsFile().string() + StoreClient::UnreadableSuffix);
    Write(StoreClient::StatsFile(), bad);
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_TRUE(LoggedError("cannot read"));
    EXPECT_FALSE(StoreClient::IsAchieved("ACH_01"));
    EXPECT_EQ(Read(StoreClient::StatsFile().string() + StoreClient::UnreadableSuffix), bad);
    EXPECT_TRUE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_02"));
    EXPECT_TRUE(SteamAPI_ISteamUserStats_StoreStats(SteamUserStats()));
    SteamAPI_Shutdown();
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_TRUE(StoreClient::IsAchieved("ACH_02"));
  }
}

TEST_F(StoreClientFile, AnUnreadableFileThatCannotBeCopiedIsNeverOverwritten) {
  Write(StoreClient::StatsFile(), "{broken");
  // A folder where the copy would go makes the copy fail.
  fs::create_directories(StoreClient::StatsFile().string() + StoreClient::UnreadableSuffix + "/x");
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_FALSE(StoreClient::CanWrite());
  EXPECT_TRUE(SteamAPI_ISteamUserStats_SetAchievement(SteamUserStats(), "ACH_02"));
  EXPECT_FALSE(SteamAPI_ISteamUserStats_StoreStats(SteamUserStats()));
  EXPECT_EQ(Read(StoreClient::StatsFile()), "{broken");
}

}  // namespace
