/*
 * These tests take callbacks from the store client by hand and pass messages to the dispatcher's
 * handlers. StoreClient plays the store's side: it raises a callback, RunFrame makes it ready,
 * GetNextCallback hands it out, and FreeLastCallback gives it back before the next is taken. None
 * of this works before SteamAPI_Init, and Shutdown discards what is waiting. The client and the
 * dispatcher are reached through static functions, so their state is shared between tests: the
 * fixture resets the client before each one, and the tests dispose their own handlers.
 */
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "steam/CallbackDispatcher.h"
#include "steam/Packsize.h"
#include "steam/SteamApi.h"
#include "steam/StoreClient.h"

namespace {

using namespace steam;

class ManualDispatch : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("orvane-dispatch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    // Resetting before each test, not after, also clears what a test left behind when it stopped
    // early, such as a started client or the packing mismatch.
    StoreClient::ResetForTests();
  }

  // Takes every ready callback as a pump does: type and active byte of each.
  static std::vector<std::pair<int, int>> Drain() {
    std::vector<std::pair<int, int>> taken;
    CallbackMsg_t msg;
    while (SteamAPI_ManualDispatch_GetNextCallback(SteamAPI_GetHSteamPipe(), &msg)) {
      // The payload is read before the callback is freed, as it belongs to the client. A callback
      // without payload is noted as -1, which no real byte can be.
      taken.emplace_back(msg.m_iCallback, msg.m_cubParam > 0 ? msg.m_pubParam[0] : -1);
      SteamAPI_ManualDispatch_FreeLastCallback(SteamAPI_GetHSteamPipe());
    }
    return taken;
  }
};

TEST_F(ManualDispatch, OverlayChangesArriveAfterTheNextRunFrameInOrder) {
  EXPECT_FALSE(StoreClient::RaiseOverlayChange(true));  // not started: nothing raised
  EXPECT_EQ(SteamAPI_GetHSteamPipe(), 0);
  ASSERT_TRUE(SteamAPI_Init());
  const HSteamPipe pipe = SteamAPI_GetHSteamPipe();
  ASSERT_NE(pipe, 0);
  ASSERT_TRUE(StoreClient::RaiseOverlayChange(true));
  ASSERT_TRUE(StoreClient::RaiseOverlayChange(false));
  EXPECT_TRUE(Drain().empty());  // raised, not yet made ready
  // The empty Drain above did not lose the two raised callbacks; this call makes both of them
  // ready.
  SteamAPI_ManualDispatch_RunFrame(pipe);
  CallbackMsg_t msg;
  ASSERT_TRUE(SteamAPI_ManualDispatch_GetNextCallback(pipe, &msg));
  EXPECT_EQ(msg.m_iCallback, GameOverlayActivated_t::k_iCallback);
  ASSERT_EQ(msg.m_cubParam, 8);
  GameOverlayActivated_t notification;
  // The payload is a plain byte pointer, so it is copied into a struct instead of being read
  // through a cast, and its length is checked first.
  std::memcpy(&notification, msg.m_pubParam, sizeof notification);
  EXPECT_EQ(notification.m_bActive, 1);
  EXPECT_EQ(notification.m_nAppID, StoreClient::Settings().AppId);
  EXPECT_TRUE(StoreClient::HoldsCallback());
  SteamAPI_ManualDispatch_FreeLastCallback(pipe);
  EXPECT_FALSE(StoreClient::HoldsCallback());
  EXPECT_EQ(Drain(), (std::vector<std::pair<int, int>>{{GameOverlayActivated_t::k_iCallback, 0}}));
  EXPECT_EQ(StoreClient::RunFrameCount(), 1);
}

TEST_F(ManualDispatch, ShutdownDropsCallbacksNotYetTaken) {
  ASSERT_TRUE(SteamAPI_Init());
  StoreClient::RaiseOverlayChange(true);
  SteamAPI_Shutdown();
  EXPECT_EQ(StoreClient::PendingCallbackCount(), 0u);
  ASSERT_TRUE(SteamAPI_Init());
  // Starting again and running a frame shows that the dropped callback does not come back in the
  // next session.
  SteamAPI_ManualDispatch_RunFrame(SteamAPI_GetHSteamPipe());
  EXPECT_TRUE(Drain().empty());
}

TEST_F(ManualDispatch, WarningsReachTheHookOnlyWhileStartedAndHooked) {
  // The hook is a lambda without captures, so it can only reach a static list. That list outlives
  // the test and has to be cleared for a repeated run.
  static std::vector<std::pair<int, std::string>> received;
  received.clear();
  EXPECT_FALSE(StoreClient::RaiseWarning(1, "before"));
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_FALSE(StoreClient::RaiseWarning(1, "no hook"));
  SteamAPI_ISteamClient_SetWarningMessageHook(SteamClient(),
                                              [](int severity, const char* text) { received.emplace_back(severity, text); });
  EXPECT_TRUE(StoreClient::RaiseWarning(2, "low disk"));
  SteamAPI_Shutdown();
  EXPECT_FALSE(StoreClient::RaiseWarning(1, "after"));
  EXPECT_EQ(received, (std::vector<std::pair<int, std::string>>{{2, "low disk"}}));
}

TEST_F(ManualDispatch, ThePackingSelfTestPassesUnlessAMismatchIsAskedFor) {
  EXPECT_TRUE(Packsize::Test());
  StoreClient::SetPackingMismatch(true);
  EXPECT_FALSE(Packsize::Test());
}

TEST_F(ManualDispatch, TheDispatcherCallsTheHandlersOfTheTypeUntilDisposed) {
  std::vector<std::string> calls;
  auto first = CallbackDispatcher::Register<GameOverlayActivated_t>(
      [&](const GameOverlayActivated_t& n) { calls.push_back("first " + std::to_string(n.m_bActive)); });
  auto second = CallbackDispatcher::Register(GameOverlayActivated_t::k_iCallback,
                                             [&](const std::uint8_t*, int size) { calls.push_back("raw " + std::to_string(size)); });
  // The message below also has 1 in its first field, yet this handler stays silent: handlers are
  // matched on m_iCallback alone.
  auto other = CallbackDispatcher::Register(1, [&](const std::uint8_t*, int) { calls.push_back("other"); });
  EXPECT_EQ(CallbackDispatcher::HandlerCount(GameOverlayActivated_t::k_iCallback), 2);

  GameOverlayActivated_t n{1, true, 480};
  CallbackMsg_t msg{1, GameOverlayActivated_t::k_iCallback, reinterpret_cast<std::uint8_t*>(&n), 8};
  EXPECT_TRUE(CallbackDispatcher::Dispatch(msg));
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "raw 8"}));

  // A callback of the wrong size is passed over by the typed handler.
  calls.clear();
  // The raw handler takes whatever size it is told, while the typed one needs the whole struct.
  msg.m_cubParam = 4;
  CallbackDispatcher::Dispatch(msg);
  EXPECT_EQ(calls, (std::vector<std::string>{"raw 4"}));

  first.Dispose();
  second.Dispose();
  EXPECT_FALSE(first.Registered());
  EXPECT_TRUE(other.Registered());
  calls.clear();
  // Dispatch answers false when the message's type has no handler left, even though other is still
  // registered for its own type.
  EXPECT_FALSE(CallbackDispatcher::Dispatch(msg));
  EXPECT_TRUE(calls.empty());
  // The handlers refer to the local calls list, so none may stay registered after the test.
  other.Dispose();
}

TEST_F(ManualDispatch, AHandlerThatThrowsReachesTheCaller) {
  auto throwing = CallbackDispatcher::Register(7, [](const std::uint8_t*, int) { throw std::runtime_error("boom"); });
  CallbackMsg_t msg{1, 7, nullptr, 0};
  EXPECT_THROW(CallbackDispatcher::Dispatch(msg), std::runtime_error);
  // The exception does not unregister the handler, so it is removed here to keep it from later
  // tests.
  throwing.Dispose();
}

}  // namespace
