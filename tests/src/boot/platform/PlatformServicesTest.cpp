/*
 * Takes the platform services through their life: queried before Initialize, running with the
 * store up or down, and released by the quit handler, by Shutdown or by disposing of the hub. An
 * overlay change raised on the store client is queued and reaches the listeners during the next
 * Player::Step, so the tests raise, step and then check. Listeners are known by the address given
 * as their key, which is why the tests pass pointers to locals.
 */
#include <string>
#include <vector>

#include "boot/platform/PlatformServices.h"
#include "boot/platform/SteamListenerHub.h"
#include "boot/platform/SteamPlatformBackend.h"
#include "src/boot/StoreFixture.h"

namespace {

using boottest::StoreTest;
using engine::Application;
using engine::Player;
using orvane::PlatformServices;
using steam::StoreClient;

using PlatformServicesTest = StoreTest;

// With no backend there is nothing to wait for, so IsReady answers true while the other queries
// answer false or no value. A true IsReady is therefore no proof that a store is connected. Adding
// a listener without a hub has to return quietly.
TEST_F(PlatformServicesTest, BeforeInitializeEveryQueryAnswersForAMissingObject) {
  EXPECT_TRUE(PlatformServices::IsReady());
  EXPECT_FALSE(PlatformServices::IsOverlayActive());
  EXPECT_FALSE(PlatformServices::UserId().has_value());
  bool called = false;
  PlatformServices::AddOverlayListener(&called, [&](bool) { called = true; });
  EXPECT_EQ(PlatformServices::Hub(), nullptr);
  EXPECT_FALSE(PlatformServices::QuitHandlerRegistered());
}

// The store up or down: what the services answer, whether listeners are taken and notified, and
// what the quit handler releases.
struct StoreCase {
  bool starts;
  bool ready;
  // With the store down this is an empty string, which is not the same as the missing value
  // returned before Initialize.
  std::string userId;
  std::vector<bool> heard;  // the listener's calls after the overlay opens and closes
  bool releasedAtQuit;
};

class PlatformServicesWithStore : public StoreTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(PlatformServicesWithStore, AnswersAndReleasesAsTheStoreAllows) {
  const StoreCase& c = GetParam();
  // Has to come before Initialize, which starts the client with the settings in force at that
  // moment.
  StartFails(!c.starts);
  PlatformServices::Initialize();
  EXPECT_EQ(PlatformServices::IsReady(), c.ready);
  EXPECT_EQ(PlatformServices::UserId(), c.userId);

  std::vector<bool> heard;
  PlatformServices::AddOverlayListener(&heard, [&](bool active) { heard.push_back(active); });
  StoreClient::RaiseOverlayChange(true);
  Player::Step();
  EXPECT_EQ(PlatformServices::IsOverlayActive(), c.starts);
  StoreClient::RaiseOverlayChange(false);
  Player::Step();
  // With the store down the listener was never taken, so the list stays empty although both
  // changes were raised.
  EXPECT_EQ(heard, c.heard);

  ASSERT_TRUE(PlatformServices::QuitHandlerRegistered());
  // Counted before the quit, so the later check can show that exactly one handler went and that
  // those of others stayed.
  const size_t handlersBefore = Application::wantsToQuit().size();
  Application::Quit();
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(PlatformServices::Backend() == nullptr, c.releasedAtQuit);
  EXPECT_EQ(PlatformServices::Hub() == nullptr, c.releasedAtQuit);
  // Store up: the quit releases the backend, and without one IsReady is true. Store down: the
  // backend and the hub are kept, so IsReady stays false as before.
  EXPECT_EQ(PlatformServices::IsReady(), c.releasedAtQuit || c.ready);
  // The handler removed itself: a second quit finds none of ours.
  EXPECT_FALSE(PlatformServices::QuitHandlerRegistered());
  EXPECT_EQ(Application::wantsToQuit().size(), handlersBefore - 1);
  // Called directly after the release, the handler must cope with having nothing left to free and
  // must still allow the quit.
  EXPECT_TRUE(PlatformServices::OnWantsToQuit());
}

INSTANTIATE_TEST_SUITE_P(Store, PlatformServicesWithStore,
                         ::testing::Values(StoreCase{true, true, "76561197960287930", {true, false}, true},
                                           StoreCase{false, false, "", {}, false}),
                         [](const auto& info) { return info.param.starts ? "Up" : "Down"; });

TEST_F(PlatformServicesTest, ReleasingTheHubClearsItsListenersAndItsOverlayRegistration) {
  PlatformServices::Initialize();
  auto* hub = dynamic_cast<orvane::SteamListenerHub*>(PlatformServices::Hub());
  ASSERT_NE(hub, nullptr);
  int calls = 0;
  PlatformServices::AddOverlayListener(&calls, [&](bool) { ++calls; });
  EXPECT_TRUE(hub->HasOverlayCallback());
  // Disposing of the hub directly leaves the services pointing at it, so the raise below shows
  // that a disposed hub passes nothing on.
  hub->Dispose();
  EXPECT_EQ(hub->ListenerCount(), 0);
  EXPECT_FALSE(hub->HasOverlayCallback());
  StoreClient::RaiseOverlayChange(true);
  Player::Step();
  EXPECT_EQ(calls, 0);
}

// Only the quit handler takes itself off the list. After Shutdown it is still there and will run
// at the quit with the backend and hub already gone.
TEST_F(PlatformServicesTest, ShutdownReleasesLikeTheQuitHandlerAndKeepsItRegistered) {
  PlatformServices::Initialize();
  PlatformServices::Shutdown();
  EXPECT_EQ(PlatformServices::Backend(), nullptr);
  EXPECT_EQ(PlatformServices::Hub(), nullptr);
  EXPECT_TRUE(PlatformServices::QuitHandlerRegistered());
}

TEST_F(PlatformServicesTest, ListenersAreKeptOnceEachAndCalledInTheOrderAdded) {
  PlatformServices::Initialize();
  std::vector<std::string> calls;
  // All three hold 0, but their addresses differ, and the address is the key. The second add under
  // &a is ignored and the first callback stays, so "a again" is never recorded. Once &a is
  // removed, the closing change reaches b alone.
  const int a = 0, b = 0, c = 0;
  PlatformServices::AddOverlayListener(&a, [&](bool on) { calls.push_back(std::string("a") + (on ? "+" : "-")); });
  PlatformServices::AddOverlayListener(&b, [&](bool on) { calls.push_back(std::string("b") + (on ? "+" : "-")); });
  PlatformServices::AddOverlayListener(&a, [&](bool) { calls.push_back("a again"); });
  PlatformServices::RemoveOverlayListener(&c);  // absent: nothing
  StoreClient::RaiseOverlayChange(true);
  Player::Step();
  PlatformServices::RemoveOverlayListener(&a);
  StoreClient::RaiseOverlayChange(false);
  Player::Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a+", "b+", "b-"}));
}

// The list used to be walked in place, so a listener that removed itself (or added one) while it was
// called broke the walk. It is walked over a copy now: everyone listening when the change came hears it.
TEST_F(PlatformServicesTest, AListenerMayAddAndRemoveListenersWhileItIsCalled) {
  PlatformServices::Initialize();
  std::vector<std::string> calls;
  const int first = 0, second = 0, late = 0;
  // During the first change the list becomes second, late, but the copy being walked still holds
  // first, second. The second change walks the new list, so late is heard after second and first
  // no longer at all.
  PlatformServices::AddOverlayListener(&first, [&](bool) {
    calls.push_back("first");
    PlatformServices::RemoveOverlayListener(&first);
    PlatformServices::AddOverlayListener(&late, [&](bool) { calls.push_back("late"); });
  });
  PlatformServices::AddOverlayListener(&second, [&](bool) { calls.push_back("second"); });
  StoreClient::RaiseOverlayChange(true);
  Player::Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  StoreClient::RaiseOverlayChange(false);
  Player::Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "late"}));
}

TEST_F(PlatformServicesTest, TheStartUpLogNamesTheApplicationAndThePlayer) {
  PlatformServices::Initialize();
  EXPECT_EQ(Logged(engine::LogType::Log, "app 480, user Player"), 2u);  // backend and hub
}

}  // namespace
