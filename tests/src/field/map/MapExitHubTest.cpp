// The exits of a field map: triggers built for exit points once the event player exists, the stay
// and leave handlers with the HUD's exit prompt, and the exits hidden while a script plays.
#include "src/field/map/MapChangeFixture.h"

#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/HudToggleMarker.h"

namespace orvane {
namespace map_exit_hub_test {

using namespace map_change_test;

// Adds nothing to the map change fixture; the separate name only groups these tests under their
// own suite.
class MapExitHubTest : public MapChangeTest {};

// A HUD whose popup sequencer has an exit prompt.
std::shared_ptr<HudToggleMarker> Prompt() {
    auto hud = GameObject::Create("Hud");
    auto sequencer = hud->AddComponent<HudPopupSequencer>();
    auto root = hud->AddComponent<HudRoot>();
    root->manager = sequencer;
    // The marker is shared between the sequencer and the caller, so a test sees the same shown
    // state that the exits change through the HUD.
    sequencer->toggleMarker = std::make_shared<HudToggleMarker>(GameObject::Create("PromptWindow"));
    GlobalGameState::SetHud(root);
    return sequencer->toggleMarker;
}

engine::Collider* ColliderOf(const Ref<Walker>& soul) {
    // The box is added only if the soul has none, so repeated calls give the same collider. The
    // soul's game object owns it, and the plain pointer is good only as long as that object lives.
    auto box = soul->GetComponent<engine::BoxCollider>();
    if (!box) box = soul->gameObject()->AddComponent<engine::BoxCollider>();
    return box.get();
}

// A walk-out exit, a confirmed exit and an arrival point.
std::vector<PointSpec> Points() { return {{0, 3, {4, 0, 0}, {6, 0}}, {1, 2, {-4, 0, 0}, {-5, 0}}, {2, 3, {2, 0, 0}, {1, 0}, true}}; }

TEST_F(MapExitHubTest, TriggersAreBuiltForTheExitPointsOnceTheEventPlayerExists) {
    Field f = Build(Points(), {0, 0, 0});
    engine::Player::Step(3);
    const auto triggers = f.hub->Triggers;
    EXPECT_TRUE(triggers->TriggerObjects.empty()) << "no event player yet";
    // Asking for the instance is what brings the event player into being. The three frames before
    // it built nothing, and the frames after it build the triggers.
    EventScriptPlayer::Instance();
    engine::Player::Step(2);
    // Two triggers for three points: the walk-out and the confirmed exit get one each, the arrival
    // point gets none but still counts in Points().
    ASSERT_EQ(triggers->TriggerObjects.size(), 2u);
    EXPECT_EQ(f.hub->ExitObjects(), triggers->TriggerObjects);
    EXPECT_EQ(f.hub->Points()->Count(), 3);
    for (const auto& object : triggers->TriggerObjects) {
        const auto box = object->GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(box->isTrigger());
        EXPECT_EQ(box->size(), Vector3(1, 2, 4));
    }

    // The event player exists by now, so the empty list comes from the points alone: both are
    // arrival points.
    Field arrivals = Build({{2, 3, {2, 0, 0}, {1, 0}}, {2, 1, {-2, 0, 0}, {-1, 0}}}, {0, 0, 0});
    engine::Player::Step(2);
    EXPECT_TRUE(arrivals.hub->Triggers->TriggerObjects.empty());
    EXPECT_TRUE(arrivals.hub->ExitObjects().empty());
}

TEST_F(MapExitHubTest, AConfirmedExitShowsThePromptAndOffersTheTripUntilThePlayerLeavesIt) {
    const auto prompt = Prompt();
    Field f = Build(Points(), {-4, 0, 0});
    ExitTriggerSet& triggers = *f.hub->Triggers;
    std::vector<int32_t> touched;
    triggers.ExitTouched->Subscribe([&](int32_t i) { touched.push_back(i); });
    auto stranger = GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();

    triggers.OnConfirmExitTouched(1, stranger.get());
    EXPECT_TRUE(touched.empty()) << "not the player's tag";
    // The handler is called for each frame of the stay and reports each one, hence 1, 1, 1. The
    // controller relies on these repeats, because the trip starts at the first stay after arming.
    for (int step = 0; step < 3; ++step) triggers.OnConfirmExitTouched(1, ColliderOf(f.soul));
    EXPECT_EQ(touched, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_TRUE(prompt->IsShown());
    EXPECT_TRUE(triggers.PromptShown);
    EXPECT_TRUE(f.controller->ExitRequested);
    EXPECT_FALSE(Locked()) << "nothing travels until armed";

    // Leaving is filtered by tag just like staying, so another body that moves out of the trigger
    // does not take the prompt away from a player still inside.
    triggers.OnExitLeft(stranger.get());
    EXPECT_TRUE(prompt->IsShown());
    triggers.OnExitLeft(ColliderOf(f.soul));
    EXPECT_FALSE(prompt->IsShown());
    EXPECT_FALSE(triggers.PromptShown);
    EXPECT_FALSE(f.controller->ExitRequested);

    // Leaving cleared the request, so this arm is refused. The next lines touch first, then arm,
    // then touch again, which is the order that travels.
    f.hub->SetExitArmed(true);
    EXPECT_FALSE(f.controller->ExitArmed) << "left: nothing to confirm";
    triggers.OnConfirmExitTouched(1, ColliderOf(f.soul));
    f.hub->SetExitArmed(true);
    triggers.OnConfirmExitTouched(1, ColliderOf(f.soul));
    EXPECT_TRUE(Locked()) << "armed: the next stay travels";
    // The count is taken after the trip has begun. With the travel lock held a further stay is not
    // even reported, so the exit cannot ask for a second trip.
    const size_t before = touched.size();
    triggers.OnConfirmExitTouched(1, ColliderOf(f.soul));
    EXPECT_EQ(touched.size(), before) << "the trip's lock quiets the exit";
}

TEST_F(MapExitHubTest, WhileAScriptPlaysTheExitsAreHiddenAndDoNothingAndDuringABattleTheyAreLeftAlone) {
    Field f = Build(Points(), {4, 0, 0});
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    EventScriptPlayer::Instance();
    engine::Player::Step(2);
    ExitTriggerSet& triggers = *f.hub->Triggers;
    ASSERT_EQ(triggers.TriggerObjects.size(), 2u);

    EventScriptPlayer::Instance()->SetPlaying(true);
    engine::Player::Step();
    for (const auto& object : triggers.TriggerObjects) EXPECT_FALSE(object->activeSelf());
    triggers.OnWalkOutExitTouched(0, ColliderOf(f.soul));
    EXPECT_FALSE(f.controller->ExitRequested);

    // The battle is made busy before the script stops. In the other order the exits could be shown
    // again as soon as the script ends, and the case would be missed.
    battle->Busy.SetValue(true);
    EventScriptPlayer::Instance()->SetPlaying(false);
    engine::Player::Step();
    for (const auto& object : triggers.TriggerObjects) EXPECT_FALSE(object->activeSelf()) << "the battle shows them";
    // While the battle is busy the per-frame update leaves the exits alone, so what is set through
    // the hub still holds after a step.
    f.hub->SetExitObjectsActive(true);
    engine::Player::Step();
    for (const auto& object : triggers.TriggerObjects) EXPECT_TRUE(object->activeSelf());

    battle->Busy.SetValue(false);
    // Without a battle or a script the update shows the exits again within one frame, so hiding
    // them through the hub does not last.
    f.hub->SetExitObjectsActive(false);
    engine::Player::Step();
    for (const auto& object : triggers.TriggerObjects) EXPECT_TRUE(object->activeSelf()) << "shown again after the script";
    triggers.OnWalkOutExitTouched(0, ColliderOf(f.soul));
    EXPECT_TRUE(f.controller->ExitRequested);
    EXPECT_TRUE(Locked());
}

}  // namespace map_exit_hub_test
}  // namespace orvane
