/*
 * Follows the bootstrap component from its creation to the client's shutdown. The first
 * Initialized query creates one lasting object, which starts the store client and then pumps its
 * callbacks on each player step. Static state remembers that a start took place, so once the
 * component is destroyed a new one refuses to start until ResetStatics has run. Object::Destroy
 * takes effect during a step, so the tests step before they look at the result, which they read
 * from the client's list of calls and from the captured log.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "boot/platform/SteamBootstrap.h"
#include "engine/core/RuntimeInitialize.h"
#include "steam/CallbackDispatcher.h"
#include "steam/SteamApi.h"
#include "src/boot/StoreFixture.h"

namespace {

using boottest::StoreTest;
using engine::LogType;
using engine::Player;
using orvane::SteamBootstrap;
using steam::StoreClient;

// Looks objects up by name, inactive ones included, so a component placed on an object with
// another name is not counted.
size_t BootstrapObjects() {
  size_t count = 0;
  for (const auto& object : engine::Object::FindObjectsOfType<engine::GameObject>(true))
    count += object->name() == SteamBootstrap::ObjectName;
  return count;
}

using SteamBootstrapTest = StoreTest;

TEST_F(SteamBootstrapTest, TheFirstQueryStartsTheClientOnOneObjectThatPumpsEveryFrame) {
  EXPECT_EQ(BootstrapObjects(), 0u);
  EXPECT_TRUE(SteamBootstrap::Initialized());
  EXPECT_TRUE(SteamBootstrap::Initialized());
  EXPECT_EQ(BootstrapObjects(), 1u);
  EXPECT_TRUE(SteamBootstrap::EverInitialized());
  EXPECT_EQ(SteamBootstrap::Instance()->gameObject()->scene().name(), "DontDestroyOnLoad");
  // The whole list is compared, so this checks the order of the start and also that the second
  // query made no further calls.
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"SteamAPI_Init", "SteamAPI_ManualDispatch_Init",
                                                    "SteamAPI_ISteamClient_SetWarningMessageHook"}));
  EXPECT_EQ(SteamBootstrap::Instance()->WarningHook(), &SteamBootstrap::OnSteamWarning);
  Player::Step(3);
  EXPECT_EQ(StoreClient::RunFrameCount(), 3);
  EXPECT_EQ(engine::Debug::CountOf(LogType::Error), 0u);
}

// The component stays registered after the failure, so the second query finds it and does not try
// again: two queries and five frames give one start call and one error.
TEST_F(SteamBootstrapTest, AFailedStartLogsOnceAndCallsNothingButTheStart) {
  StartFails(true);
  EXPECT_FALSE(SteamBootstrap::Initialized());
  EXPECT_FALSE(SteamBootstrap::Initialized());
  Player::Step(5);
  EXPECT_EQ(Logged(LogType::Error, SteamBootstrap::StartFailedText), 1u);
  EXPECT_EQ(engine::Debug::CountOf(LogType::Error), 1u);
  EXPECT_FALSE(SteamBootstrap::EverInitialized());
  // Destroying it does not shut a client down that never started.
  engine::Object::Destroy(SteamBootstrap::Instance()->gameObject());
  Player::Step();
  // The list still holds the start alone after the destruction, so neither the frames nor the
  // teardown called into a client that was not running.
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"SteamAPI_Init"}));
  EXPECT_EQ(StoreClient::RunFrameCount(), 0);
}

TEST_F(SteamBootstrapTest, ASecondComponentDestroysItsOwnObjectAndLeavesTheFirst) {
  ASSERT_TRUE(SteamBootstrap::Initialized());
  auto first = SteamBootstrap::Instance();
  auto other = engine::GameObject::Create("Other");
  // Added by hand, past the query that would have returned the existing component. The duplicate
  // removes its whole object, and its own teardown must not shut down the client that the first
  // one still uses.
  auto duplicate = other->AddComponent<SteamBootstrap>();
  Player::Step();
  // A reference to a destroyed object tests as false, so these two lines check that both the
  // object and its component are gone.
  EXPECT_FALSE(other);
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(SteamBootstrap::Instance() == first);
  EXPECT_TRUE(first->IsInitialized());
  EXPECT_EQ(CountOf("SteamAPI_Init"), 1);
  EXPECT_EQ(CountOf("SteamAPI_Shutdown"), 0);
  EXPECT_TRUE(StoreClient::Started());
}

// Start and shutdown each happen at most once between two resets. The second component never
// started the client, so destroying it leaves the shutdown count at 1.
TEST_F(SteamBootstrapTest, DestroyingTheRegisteredComponentShutsTheClientDownOnceAndItCannotStartAgain) {
  ASSERT_TRUE(SteamBootstrap::Initialized());
  engine::Object::Destroy(SteamBootstrap::Instance()->gameObject());
  Player::Step();
  EXPECT_EQ(CountOf("SteamAPI_Shutdown"), 1);
  EXPECT_FALSE(StoreClient::Started());
  // A new component is registered, refuses the second start with an exception and stays idle.
  EXPECT_FALSE(SteamBootstrap::Initialized());
  EXPECT_EQ(Logged(LogType::Exception, SteamBootstrap::SecondStartText), 1u);
  EXPECT_EQ(BootstrapObjects(), 1u);
  engine::Object::Destroy(SteamBootstrap::Instance()->gameObject());
  Player::Step(2);
  EXPECT_EQ(CountOf("SteamAPI_Init"), 1);
  EXPECT_EQ(CountOf("SteamAPI_Shutdown"), 1);
}

TEST_F(SteamBootstrapTest, TheEngineStartUpHookForgetsTheStartAndTheInstance) {
  ASSERT_TRUE(SteamBootstrap::Initialized());
  engine::Object::Destroy(SteamBootstrap::Instance()->gameObject());
  Player::Step();
  // Without this call the next query would be refused as a second start, as in the test above.
  SteamBootstrap::ResetStatics();
  EXPECT_FALSE(SteamBootstrap::EverInitialized());
  EXPECT_TRUE(SteamBootstrap::Initialized());

  // The engine's start-up runs it, in the first phase, before anything else of the game.
  const auto& methods = engine::RuntimeInitialize::Methods();
  // The hook is found by its registered name, so renaming the class or the function means changing
  // this string too.
  const auto hook = std::find_if(methods.begin(), methods.end(), [](const engine::RuntimeInitialize::Method& m) {
    return m.name == "orvane::SteamBootstrap::ResetStatics";
  });
  ASSERT_NE(hook, methods.end());
  EXPECT_EQ(hook->phase, engine::RuntimeInitializeLoadType::SubsystemRegistration);
}

TEST_F(SteamBootstrapTest, CallbacksReachTheirHandlersDuringThePumpAndAreFreed) {
  ASSERT_TRUE(SteamBootstrap::Initialized());
  std::vector<int> overlay;
  auto handler = steam::CallbackDispatcher::Register<steam::GameOverlayActivated_t>(
      [&](const steam::GameOverlayActivated_t& n) { overlay.push_back(n.m_bActive); });
  // A handler that throws is logged and the callbacks after it are still handled.
  auto throwing = steam::CallbackDispatcher::Register(steam::GameOverlayActivated_t::k_iCallback,
                                                      [](const std::uint8_t* data, int) {
                                                        // The first byte is the active flag: 1 for the
                                                        // opening, 0 for the closing. The handler therefore
                                                        // throws for the first of the two callbacks only,
                                                        // and one exception is logged.
                                                        if (data[0]) throw std::runtime_error("listener failed");
                                                      });
  StoreClient::RaiseOverlayChange(true);
  StoreClient::RaiseOverlayChange(false);
  // Raising only queues the callbacks. Handlers run inside the pump, so nothing may arrive before
  // the step.
  EXPECT_TRUE(overlay.empty());
  Player::Step();
  EXPECT_EQ(overlay, (std::vector<int>{1, 0}));
  EXPECT_EQ(Logged(LogType::Exception, "listener failed"), 1u);
  EXPECT_FALSE(StoreClient::HoldsCallback());
  // Two callbacks, two frees: the one whose handler threw has to be freed as well, or the client
  // would go on holding it.
  EXPECT_EQ(CountOf("SteamAPI_ManualDispatch_FreeLastCallback"), 2);
  EXPECT_EQ(StoreClient::PendingCallbackCount(), 0u);
  // The first handler writes to a local vector, so its registration has to end before the test
  // returns.
  handler.Dispose();
  throwing.Dispose();
}

TEST_F(SteamBootstrapTest, StoreWarningsGoToTheLogAsTheirTextAlone) {
  ASSERT_TRUE(SteamBootstrap::Initialized());
  // The severity passed here is not part of the logged message, which the exact comparison below
  // confirms.
  ASSERT_TRUE(StoreClient::RaiseWarning(1, "store client: low disk space"));
  const auto entries = engine::Debug::Captured();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().type, LogType::Warning);
  EXPECT_EQ(entries.back().message, "store client: low disk space");
}

TEST_F(SteamBootstrapTest, AFailedPackingSelfTestIsLoggedAndTheStartGoesOn) {
  // Set before the first query, because the self test is part of the start.
  StoreClient::SetPackingMismatch(true);
  EXPECT_TRUE(SteamBootstrap::Initialized());
  const auto entries = engine::Debug::Captured();
  ASSERT_EQ(Logged(LogType::Error, SteamBootstrap::PackingErrorText), 1u);
  for (const auto& entry : entries) {
    if (entry.type == LogType::Error) {
      // The error carries the component's id as its context, which ties the log entry to the
      // object that reported it.
      EXPECT_EQ(entry.contextId, SteamBootstrap::Instance()->GetInstanceID());
    }
  }
}

}  // namespace
