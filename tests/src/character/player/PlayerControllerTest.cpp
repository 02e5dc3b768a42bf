/*
 * Drives a player controller through entering a body, moving from body to body and returning to
 * the partner, then checks what each switch leaves on both characters, in GameState and in the
 * registries. A switch normally runs in a fixed order: a target is set, a press starts it,
 * CompleteSwitch finishes it and a release frees the press lock. Several cases cut that order
 * short to reach the abort and lock paths. The published list holds the stream's event values and
 * each character's commands list holds what it was told, so together they show which path a press
 * took.
 */
#include "SwitchFixture.h"

#include "field/area/PersistentEventCharacterRegistry.h"
#include "src/save/records/RecordsFixture.h"

#include <algorithm>
#include <cmath>

namespace switchtest {
namespace {

using List = std::vector<int32_t>;

// One full round trip. The first half checks everything that binds the controller to the body, the
// second half that the same bindings are undone and that the place, yaw and life of the body left
// are recorded.
TEST_F(SwitchTest, TakeOverMovesThePlayerToTheTargetAndReturnLeavesItStanding) {
    std::vector<CharacterData> changed;
    std::vector<Ref<ICharacterCheck>> released;
    auto c1 = player->ControlledChanged.Subscribe([&](const CharacterData& d) { changed.push_back(d); });
    auto c2 = player->ReleasedCheck.Subscribe([&](const Ref<ICharacterCheck>& c) { released.push_back(c); });
    // Set beforehand so that reading false after the take-over proves that the switch turned it
    // off.
    a->controller->SetControlFlags(true);

    // The query also stores its result as the target, so the press below acts on A without any
    // SetTarget call.
    EXPECT_EQ(player->FindSwitchTarget(), a->character) << "the nearer candidate";
    Press();
    EXPECT_EQ(a->character->commands, (List{60}));
    EXPECT_EQ(published, (List{60}));
    EXPECT_TRUE(partner->character->Flag13());
    EXPECT_FALSE(player->ControlledBody) << "the body is bound only when the take-over completes";
    player->CompleteSwitch();
    Release();

    EXPECT_EQ(player->ControlledBody, a->object->transform());
    EXPECT_EQ(a->object->tag(), PlayerController::PlayerTag);
    EXPECT_EQ(a->character->LinkedCharacter, partner->character);
    EXPECT_FALSE(a->character->Flag24()) << "no longer uncontrolled";
    EXPECT_EQ(a->unit->BoundPartner, partner->unit);
    EXPECT_TRUE(a->unit->Animation->ControlledMode());
    EXPECT_FALSE(a->controller->GetControlFlags()) << "its AI is off";
    EXPECT_TRUE(GameState::HasBodyIdA(5));
    EXPECT_EQ(CharacterStatusRegistry::Instance()->ActiveBody, a->object);
    EXPECT_FALSE(a->Status()->KeepsPosition);
    EXPECT_FALSE(player->IsOnPartner());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].FollowTarget, a->object->transform());

    // Back to the partner with nothing aimed at; the controller stands where the body is left.
    player->transform()->set_position(Vector3(2, 0, 0));
    // 2.5 is an exact tie. Rounding halves to even gives 2, while rounding them away from zero
    // would give 3, so the value tells the two apart.
    player->transform()->set_eulerAngles(Vector3(0, 2.5f, 0));
    // The expected ratio of 0.25 follows from 25 out of a maximum of 100.
    a->unit->Status->SetValue(25);
    // Without a target, a press made from a body means going back to the partner; it publishes 58
    // instead of 60.
    player->ClearTargets();
    published.clear();
    Press();
    EXPECT_EQ(published, (List{58}));
    player->CompleteSwitch();
    Release();

    EXPECT_TRUE(player->IsOnPartner());
    EXPECT_FALSE(player->ControlledCharacter);
    EXPECT_EQ(a->object->tag(), PlayerController::ReleasedTag);
    EXPECT_FALSE(a->character->LinkedCharacter);
    EXPECT_FALSE(a->unit->BoundPartner) << "the release hook ran";
    EXPECT_FALSE(a->unit->Animation->ControlledMode());
    EXPECT_EQ(GameState::LastSwitchedBodyId, MappedId);
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.25f);
    // The subscription has been live since before the take-over, so a single entry covers both
    // switches.
    EXPECT_EQ(released.size(), 1u);
    EXPECT_FALSE(CharacterStatusRegistry::Instance()->ActiveBody);
    // A fatal check, because the next line indexes the list and would read past its end if it were
    // empty.
    ASSERT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u);
    const auto& entry = PersistentEventCharacterRegistry::Entries[0];
    EXPECT_EQ(entry.CharaId, MappedId);
    EXPECT_FLOAT_EQ(entry.PositionX, 2.0f);
    // The stored yaw is compared with the rounding of this read-back value, so the value itself
    // must first be close to 2.5 for that comparison to mean anything.
    ASSERT_NEAR(player->transform()->eulerAngles().y, 2.5f, 1e-4f);
    EXPECT_EQ(entry.YawDegrees, engine::Mathf::RoundToInt(player->transform()->eulerAngles().y));
    EXPECT_EQ(entry.YawDegrees, 2) << "a half rounds to even";
    // The lambdas refer to this test's local vectors while the controller outlives the test body,
    // so the subscriptions have to end here.
    c1.Dispose();
    c2.Dispose();
}

TEST_F(SwitchTest, FirstTakeOverOfAnUnknownBodyCountsAndAsksForItsAchievement) {
    struct Case {
        bool known;
        int32_t counter;
        size_t queued;
    };
    // The known body goes first, so its expected zero cannot be disturbed by an achievement queued
    // in the other round. Known gives counter 0 and nothing queued; unknown gives 1 and one entry.
    for (const Case c : {Case{true, 0, 0}, Case{false, 1, 1}}) {
        SCOPED_TRACE(c.known);
        GameState::NewBodyTakeOvers = 0;
        a->Status()->HasBeenUsed = c.known;
        TakeOver(*a);
        EXPECT_EQ(GameState::NewBodyTakeOvers, c.counter);
        // Kept in one variable so that begin and end in the count below belong to the same
        // container.
        const auto queued = rectest::Queued();
        EXPECT_EQ(static_cast<size_t>(std::count(queued.begin(), queued.end(), rectest::Ach(24))), c.queued)
            << "the body's mapped achievement";
        // Each round ends back on the partner, so the next one is again a switch from the partner
        // into A.
        player->ClearTargets();
        Press();
        player->CompleteSwitch();
        Release();
        ASSERT_TRUE(player->IsOnPartner());
    }
}

// A release between press and completion undoes the take-over: A first gets 60 and then 71, the
// stream gets 60 and then 0, and the partner's Flag13 is cleared again.
TEST_F(SwitchTest, ReleaseBeforeTheTakeOverCompletesAbortsIt) {
    player->SetTarget(a->object, false);
    Press();
    Release();
    EXPECT_EQ(a->character->commands, (List{60, 71}));
    EXPECT_EQ(published, (List{60, 0}));
    EXPECT_FALSE(player->ControlledCharacter);
    EXPECT_FALSE(partner->character->Flag13());
    EXPECT_FALSE(player->SwitchLocked());
}

// Differs from the abort case only in the partner's state, 58, at the moment of release. Then
// nothing further is published and the pending take-over survives; only the press lock is freed.
TEST_F(SwitchTest, ReleaseWhileThePartnerReturnsOnlyUnlocks) {
    player->SetTarget(a->object, false);
    Press();
    partner->character->stateId = 58;
    Release();
    EXPECT_FALSE(player->SwitchLocked());
    EXPECT_EQ(player->ControlledCharacter, a->character) << "the take-over stays under way";
    EXPECT_TRUE(partner->character->Flag13());
    EXPECT_EQ(published, (List{60}));
}

TEST_F(SwitchTest, BlockedLineOfSightUsesUpThePress) {
    auto wall = GameObject::Create("Wall");
    // The wall stands midway between the partner at x = 0 and A at x = 2, reaching from y = -0.5
    // to 1.5, so it cuts the line between them.
    wall->transform()->set_position(Vector3(1, 0.5f, 0));
    wall->AddComponent<BoxCollider>()->set_size(Vector3(0.2f, 2, 2));
    Frame();
    player->SetTarget(a->object, false);
    Press();
    // The lock is taken although no command or event went out, so a failed press also needs its
    // release.
    EXPECT_TRUE(player->SwitchLocked());
    EXPECT_TRUE(a->character->commands.empty());
    EXPECT_TRUE(published.empty());
    Object::DestroyImmediate(wall.get());
    Frame();
    // The wall is gone now, so only the lock still held from the first press can stop this one.
    Press();
    EXPECT_TRUE(published.empty()) << "a second press without a release does nothing";
    Release();
    Press();
    EXPECT_EQ(published, (List{60}));
}

TEST_F(SwitchTest, CharactersInTheWayDoNotBlockTheSight) {
    auto other = std::make_unique<Npc>("Between", Vector3(1, 0, 0), 9);
    // The box is as large as the wall of the blocked case. What differs is that it sits on a
    // character, which lets the press towards B at x = 4 through.
    other->object->AddComponent<BoxCollider>()->set_size(Vector3(0.2f, 2, 2));
    Frame();
    player->SetTarget(b->object, false);
    Press();
    EXPECT_EQ(published, (List{60}));
}

TEST_F(SwitchTest, SetTargetWithoutForceWaitsForThePartnersSwitchStates) {
    // 58 and 60 are the partner states that refuse an unforced target; 9 stands for a state
    // outside them.
    for (const int32_t state : {58, 60, 9}) {
        SCOPED_TRACE(state);
        // The forced call at the end of the previous round left a target, which would hide a
        // refusal in this one.
        player->ClearTargets();
        partner->character->stateId = state;
        player->SetTarget(a->object, false);
        EXPECT_EQ(static_cast<bool>(player->TargetCharacter), state == 9);
        player->SetTarget(a->object, true);
        EXPECT_EQ(player->TargetCharacter, a->character);
    }
}

TEST_F(SwitchTest, SwitchFromBodyToBodyRecordsTheBodyLeft) {
    TakeOver(*a);
    player->transform()->set_position(Vector3(2, 0, 0));
    // The two bodies get different life values, 10 for B and 40 for A, so the stored ratio of 0.4
    // can only have come from A, the body left.
    b->unit->Status->SetValue(10);
    a->unit->Status->SetValue(40);
    // Seeds an entry under id 2, which is B's id. Taking over B must remove it, since a controlled
    // body is no longer standing somewhere.
    PersistentEventCharacterRegistry::Add(PersistentEventCharacterT{});
    PersistentEventCharacterRegistry::Entries.back().CharaId = 2;
    // An earlier place of the body left: the switch records where it is left now.
    PersistentEventCharacterT earlier;
    earlier.CharaId = MappedId;
    earlier.PositionX = -7.0f;
    PersistentEventCharacterRegistry::Add(earlier);
    // Without this permission a press towards another body does nothing but take the lock.
    a->character->SetCanSwitchFromBody(true);
    a->character->SetFlag16(true);
    std::vector<Ref<ICharacterCheck>> released;
    auto c = player->ReleasedCheck.Subscribe([&](const Ref<ICharacterCheck>& check) { released.push_back(check); });
    player->SetTarget(b->object, false);
    published.clear();
    Press();
    EXPECT_EQ(published, (List{58}));
    player->CompleteSwitch();
    Release();

    EXPECT_EQ(player->ControlledCharacter, b->character);
    EXPECT_EQ(b->object->tag(), PlayerController::PlayerTag);
    EXPECT_EQ(a->object->tag(), PlayerController::ReleasedTag);
    EXPECT_FALSE(a->character->Flag16());
    EXPECT_EQ(GameState::LastSwitchedBodyId, MappedId);
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.4f);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].get(), a->forwarder.get());
    // Two entries were seeded and one remains: B's was removed, and A's old place at x = -7 was
    // replaced by x = 2 rather than joined by a second entry for the same id.
    ASSERT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u) << "the target's entry is gone";
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries[0].CharaId, MappedId);
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries[0].PositionX, 2.0f) << "the body's latest place";
    EXPECT_EQ(CharacterStatusRegistry::Instance()->ActiveBody, b->object);
    c.Dispose();
}

// The refused press still takes the lock, just as a blocked line of sight does.
TEST_F(SwitchTest, BodyWithoutCanSwitchIgnoresAPressTowardsATarget) {
    TakeOver(*a);
    player->SetTarget(b->object, false);
    published.clear();
    Press();
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(player->SwitchLocked());
}

// A life range without a maximum would store infinity or NaN in the saved ratio: the ratio stays.
TEST_F(SwitchTest, ZeroMaximumLifeKeepsTheStoredRatio) {
    // The ratio is stored on two paths, when a switch leaves the body and when the controller is
    // destroyed. The destroying round must come last, because it removes the player that the other
    // round needs.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        GameState::StatMultiplier = 0.75f;
        GameState::ActiveBodyId = 3;
        a->unit->Status = std::make_shared<LifeStat>(0, 0, 0);
        TakeOver(*a);
        if (destroy) {
            Object::DestroyImmediate(player->gameObject().get());
        } else {
            player->ClearTargets();
            Press();
            player->CompleteSwitch();
        }
        EXPECT_TRUE(std::isfinite(GameState::StatMultiplier));
        EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.75f);
        if (destroy) return;
        Release();
    }
}

// No switch runs here: destruction alone has to store 50 of 100 as 0.5 and drop the flags the
// controller holds on the body.
TEST_F(SwitchTest, DestroyingTheControllerStoresTheBodysRatioAndClearsItsHeldFlags) {
    TakeOver(*a);
    a->unit->Status->SetValue(50);
    a->character->SetCommandLatch(true);
    a->character->SetFlag16(true);
    GameState::ActiveBodyId = 3;
    Object::DestroyImmediate(player->gameObject().get());
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.5f);
    EXPECT_FALSE(a->character->CommandLatch());
    EXPECT_FALSE(a->character->Flag16());
}

TEST_F(SwitchTest, HeldFlagsGoToTheBodyOrThePartner) {
    // While on the partner there is no body to take flag A, which the false result reports. Flag B
    // falls back to the partner's Flag16 instead.
    EXPECT_FALSE(player->SetHeldFlagA(true));
    player->SetHeldFlagB(true);
    EXPECT_TRUE(partner->character->Flag16());
    TakeOver(*a);
    EXPECT_TRUE(player->SetHeldFlagA(true));
    EXPECT_TRUE(a->character->CommandLatch());
    player->SetHeldFlagB(true);
    EXPECT_TRUE(a->character->Flag16());
}

TEST_F(SwitchTest, ScriptedSwitchesMarkTheTargetAndCommandThePartner) {
    player->BeginSwitch60(a->object);
    EXPECT_EQ(player->TargetCharacter, a->character);
    EXPECT_TRUE(a->character->Flag13());
    player->CancelSwitch();
    player->BeginSwitch58(b->object);
    // The list covers all three calls so far, BeginSwitch60, CancelSwitch and BeginSwitch58, in
    // order.
    EXPECT_EQ(partner->character->commands, (List{60, 58, 58}));
    EXPECT_FALSE(partner->character->Flag13());
    player->ReleaseTo(a->object);
    // ReleaseTo hands control to A directly, without a press, although the last scripted target
    // was B, and it leaves no target behind.
    EXPECT_EQ(player->ControlledCharacter, a->character);
    EXPECT_FALSE(player->TargetCharacter);
}

// A take-over whose target went away before its state finished, and a hand-over to nothing: the
// controller stays on the partner, with no body bound and nothing pending.
TEST_F(SwitchTest, ASwitchCompletingWithoutATargetOnThePartnerLeavesItThere) {
    player->SetTarget(a->object, false);
    Press();
    ASSERT_EQ(player->ControlledCharacter, a->character) << "the take-over is under way";
    // Destroyed between press and completion, so CompleteSwitch finds a pending take-over whose
    // body no longer exists.
    Object::DestroyImmediate(a->object.get());
    player->CompleteSwitch();
    EXPECT_TRUE(player->IsOnPartner());
    EXPECT_FALSE(player->ControlledBody);
    EXPECT_FALSE(player->ControlledCharacter) << "no take-over left pending";
    EXPECT_FALSE(CharacterStatusRegistry::Instance()->ActiveBody);
    Release();
    EXPECT_FALSE(player->SwitchLocked());

    // Second case: completion with neither a target nor a press before it.
    player->ClearTargets();
    player->CompleteSwitch();
    EXPECT_TRUE(player->IsOnPartner());
    EXPECT_FALSE(player->ControlledCharacter);

    // A take-over afterwards works as ever.
    TakeOver(*b);
    EXPECT_EQ(player->ControlledBody, b->object->transform());
}

}  // namespace
}  // namespace switchtest
