/*
 * Drives attacks frame by frame and checks which hits arrive, when they arrive and what counts as
 * their source. Apart from the box cast, the scenes build on a Duel of an attacker and an enemy: a
 * hit cue reaches the attacker's AttackHitModule, the module opens a HitBox, and a contact
 * delivers an AttackSpec that the enemy's state records. The enemy's log keeps hit ids by attacker
 * and refuses repeats until the attack state exits. Checks after Player::Step depend on its frame
 * count, so changing a count moves the moment that is observed. The later tests hand cues straight
 * to a module to cover power, casts and projectiles.
 */
#include "src/character/HitFixture.h"

#include "character/hits/HitBox.h"
#include "foundation/hits/HitSideFilter.h"
#include "foundation/character/AttackHitCollider.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/Combination.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace hittest {
namespace {

TEST(HitDetection, AHitEventAtPoint3EndingAtPoint6HitsTheEnemyOnceInsideItsWindow) {
    Duel d;
    // The first argument is the state's length in seconds and the cue times are fractions of it.
    // With a length of 1.0 they read as seconds: the window opens at 0.3 and closes at 0.6.
    auto attack = d.attacker.Attack(1.0f, {{0.3f, HitCue(1, 0.6f)}});
    AttackHitModule& module = Fighter::ModuleOf(*attack);

    Player::Step(15);
    EXPECT_TRUE(module.ActiveHitBoxes.empty()) << "no window before 0.3";
    // Waiting on the condition keeps the test independent of the exact frame in which the event
    // fires; 30 frames is only the limit.
    Player::RunUntil([&] { return !module.ActiveHitBoxes.empty(); }, 30);
    ASSERT_EQ(module.SpawnedHitBoxes.size(), 1u);
    // The reference turns false once the box is destroyed, which is how the end of the window is
    // observed below.
    const Ref<HitBox> box = module.SpawnedHitBoxes[0].Box;
    EXPECT_EQ(box->gameObject()->layer(), GameLayers::HitboxLayer);
    EXPECT_EQ(box->transform()->parent(), d.attacker.rig.root->transform());
    // These steps run well past 0.6, so the single hit covers the whole window and not just its
    // first contact.
    Player::Step(60);
    ASSERT_EQ(d.Hits(), 1u);
    EXPECT_GE(d.enemyState->hitTimes[0], 0.3f);
    EXPECT_LE(d.enemyState->hitTimes[0], 0.6f);
    EXPECT_FALSE(box) << "the window closed at 0.6";
    EXPECT_TRUE(module.ActiveHitBoxes.empty());
    const auto& spec = d.enemyState->hits[0];
    EXPECT_EQ(spec->Attacker.get(), d.attacker.rig.character.get());
    EXPECT_EQ(spec->Power, 100);
    EXPECT_EQ(spec->Effects, module.CueEffects);
    EXPECT_EQ(spec->HitPoint(), Vector3(0, 0, 0)) << "the attacker is the source";
}

// The enemy's log remembers the pair of attacker and id, not the box. The second window opens a
// new box at 0.5, yet with id 1 again it is refused, while id 2 counts as a new hit.
TEST(HitDetection, OneHitIdHitsOnceAndTwoIdsTwice) {
    struct Case {
        int32_t first, second;
        size_t hits;
    };
    for (const Case& k : {Case{1, 1, 1u}, Case{1, 2, 2u}}) {
        Duel d;
        d.attacker.Attack(1.0f, {{0.1f, HitCue(k.first, 0.3f)}, {0.5f, HitCue(k.second, 0.7f)}});
        Player::Step(70);
        EXPECT_EQ(d.Hits(), k.hits) << k.first << ", " << k.second;
    }
}

TEST(HitDetection, ADetachedBoxWithAReHitDelayHitsAgainAnAttachedOneDoesNot) {
    for (const bool detached : {true, false}) {
        Duel d;
        Json cue = HitCue(1, 0.9f);
        cue["detached"] = detached;
        cue["rehitDelay"] = 0.2f;
        // The window lasts from 0.1 to 0.9, so with a delay of 0.2 the second hit is due near 0.3,
        // inside the first 30 steps. An attached box has the same delay in its cue and ignores it.
        d.attacker.Attack(1.0f, {{0.1f, cue}});
        Player::Step(30);
        EXPECT_EQ(d.Hits(), detached ? 2u : 1u) << detached;
        if (detached) {
            EXPECT_EQ(d.enemyState->hits[0]->HitPoint(), Vector3(0, 0, 1.5f)) << "the box is the source";
        }
        // The box is still open during part of these steps, so a delay that repeated every 0.2
        // would add further hits here.
        Player::Step(30);
        EXPECT_EQ(d.Hits(), detached ? 2u : 1u) << "the delay clears once";
    }
}

TEST(HitDetection, ADetachedCueFromPoint2ToPoint5InATwoSecondStateIsGoneAboutPoint6Later) {
    Duel d;
    Json cue = HitCue(1, 0.5f);
    cue["detached"] = true;
    // Times are fractions of the two-second state: the event fires at 0.4 s, and the window of 0.5
    // - 0.2 = 0.3 lasts 0.6 s.
    auto attack = d.attacker.Attack(2.0f, {{0.2f, cue}});
    AttackHitModule& module = Fighter::ModuleOf(*attack);
    ASSERT_TRUE(Player::RunUntil([&] { return !module.SpawnedHitBoxes.empty(); }, 60));
    const Ref<HitBox> box = module.SpawnedHitBoxes[0].Box;
    const float spawned = Time::time();
    Player::Step(2);
    d.attacker.runner->Enter(d.attacker.NewState());  // the state ends; the box keeps its own time
    ASSERT_TRUE(box);
    ASSERT_TRUE(Player::RunUntil([&] { return !box; }, 120));
    // The tolerance is two and a half frames at 60 a second, because both the spawn and the
    // removal are only seen on whole frames.
    EXPECT_NEAR(Time::time() - spawned, 0.6f, 2.5f / 60.0f);
}

TEST(HitDetection, AfterExitTheNextStateHitsAgainAlsoThroughBoxesAlreadyGone) {
    Duel d;
    auto first = d.attacker.Attack(1.0f, {{0.2f, HitCue(1, 0.4f)}});
    Player::Step(50);
    ASSERT_EQ(d.Hits(), 1u);
    // The entry stays in SpawnedHitBoxes after its box is gone, and it has a TouchedLogs list of
    // its own beside the box reference.
    ASSERT_FALSE(Fighter::ModuleOf(*first).SpawnedHitBoxes[0].Box) << "its window destroyed the box";
    // The log is keyed by the attacker's root object, not by its character component.
    const Ref<GameObject> attacker = d.attacker.rig.root;
    ASSERT_NE(d.enemy.rig.log->HitIdsOf(attacker), nullptr);

    auto second = d.attacker.AttackState();
    d.attacker.runner->Enter(second);
    EXPECT_EQ(d.enemy.rig.log->HitIdsOf(attacker), nullptr) << "the exit cleared the attacker's ids";
    EXPECT_EQ(d.enemy.rig.log->SourceCount(), 0u);
    // Restarts the clip at time 0 on layer 0. After 50 steps it is already past the event at 0.2,
    // so without the restart the second state would get no cue.
    d.attacker.rig.animator->Play(AttackStateName(), 0, 0.0f);
    Player::Step(50);
    EXPECT_EQ(d.Hits(), 2u);
}

TEST(HitDetection, ExitDestroysOpenBoxesStopsProjectileEffectsAndRestoresTheAttackingFlag) {
    Duel d;
    d.attacker.rig.character->state = 22;
    auto attack = d.attacker.Attack(1.0f, {{0.1f, HitCue(1, 0.9f)}});
    EXPECT_TRUE(d.attacker.rig.character->IsAttacking());
    Player::Step(20);
    AttackHitModule& module = Fighter::ModuleOf(*attack);
    ASSERT_EQ(module.ActiveHitBoxes.size(), 1u);
    // Taken before the exit, because the exit empties SpawnedHitBoxes and the entry could not be
    // read afterwards.
    const Ref<HitBox> box = module.SpawnedHitBoxes[0].Box;
    d.attacker.runner->Enter(d.attacker.NewState());
    EXPECT_TRUE(module.ActiveHitBoxes.empty());
    EXPECT_TRUE(module.SpawnedHitBoxes.empty());
    // The lists are empty at once, but the box object itself is only expected to be gone after the
    // next frame.
    Player::Step();
    EXPECT_FALSE(box);
    EXPECT_FALSE(d.attacker.rig.character->IsAttacking());
}

// Touching and delivering are separate: a box that delivers nothing must still record the log it
// met. An unarmed box, with no attack set, records nothing at all.
TEST(HitDetection, ABoxWithoutDeliveryStillRemembersTheLogsItTouches) {
    Duel d;
    auto object = GameObject::Create(HitBox::ObjectName);
    object->transform()->set_position(Vector3(0, 0, 1.5f));
    auto box = object->AddComponent<HitBox>();
    ASSERT_TRUE(box->Collider);
    EXPECT_TRUE(box->Collider->isTrigger());
    Player::Step(3);
    EXPECT_TRUE(box->TouchedLogs->empty()) << "no attack, no contact";
    box->Activate(std::make_shared<AttackSpec>(std::make_shared<HitDefinition>(), 0, 1, 1.0f, d.attacker.rig.character,
                                               nullptr),
                  false, 0.0f);
    // Set before the next step, so no contact can deliver between Activate and this call.
    box->SetNoDelivery(true);
    Player::Step(3);
    EXPECT_EQ(d.Hits(), 0u);
    ASSERT_EQ(box->TouchedLogs->size(), 1u);
    EXPECT_EQ(box->TouchedLogs->front(), d.enemy.rig.log);
}

TEST(HitDetection, ABoxDisarmedAfterItsDurationDeliversNothingMore) {
    Duel d;
    auto object = GameObject::Create(HitBox::ObjectName);
    object->transform()->set_position(Vector3(0, 0, 1.5f));
    auto box = object->AddComponent<HitBox>();
    // Zero means no limit, not an immediate disarm.
    box->DisarmAfter(0.0f);
    EXPECT_TRUE(box->IsArmed()) << "no duration: armed until destroyed";
    box->Activate(std::make_shared<AttackSpec>(std::make_shared<HitDefinition>(), 0, 1, 1.0f, d.attacker.rig.character,
                                               nullptr),
                  true, 0.0f);
    box->DisarmAfter(0.1f);
    Player::Step(3);
    EXPECT_TRUE(box->IsArmed());
    EXPECT_EQ(d.Hits(), 1u);
    // With the three steps before, nine have run: 9 / 60 = 0.15 s, which is past the 0.1 s limit.
    // After three steps, 0.05 s, the box was still armed.
    Player::Step(6);
    EXPECT_FALSE(box->IsArmed()) << "0.1 s later";
    box->ClearTouchedLogs();  // the target would take the box's hit again now
    Player::Step(3);
    EXPECT_EQ(d.Hits(), 1u) << "a disarmed box delivers nothing";
    EXPECT_TRUE(object) << "disarmed, not removed";
}

// A trigger below a character off the hitbox layer (its highlight volume) is no body to hit; a solid child is.
TEST(HitDetection, ATriggerChildOfTheTargetIsNoBodyToHit) {
    for (const bool trigger : {true, false}) {
        Duel d;
        // With the body disabled the sphere is the target's only way to be hit; otherwise the body
        // would take the hit in both cases and hide the difference.
        d.enemy.rig.body->set_enabled(false);
        auto volume = GameObject::Create("HighlightVolume");
        // Passing false keeps the local placement, so the sphere sits at the target's own origin
        // instead of staying at its world position.
        volume->transform()->SetParent(d.enemy.rig.root->transform(), false);
        auto sphere = volume->AddComponent<SphereCollider>();
        sphere->set_radius(1.0f);
        sphere->set_isTrigger(trigger);
        auto object = GameObject::Create(HitBox::ObjectName);
        object->transform()->set_position(Vector3(0, 0, 1.5f));
        auto box = object->AddComponent<HitBox>();
        box->Activate(std::make_shared<AttackSpec>(std::make_shared<HitDefinition>(), 0, 1, 1.0f,
                                                   d.attacker.rig.character, nullptr),
                      true, 0.0f);
        Player::Step(3);
        EXPECT_EQ(d.Hits() > 0, !trigger) << (trigger ? "a trigger child" : "a solid child");
        EXPECT_EQ(box->TouchedLogs->size(), trigger ? 0u : 1u);
    }
}

TEST(HitDetection, CuesOfOtherStatesAreIgnored) {
    Duel d;
    Json cue = HitCue(1, 0.9f);
    // The event still fires at 0.1, but the cue names another state than the one the module
    // serves, so no box is opened for it.
    cue["stateName"] = CharacterAnimation::StateNames()[61];
    auto attack = d.attacker.Attack(1.0f, {{0.1f, cue}});
    Player::Step(30);
    EXPECT_TRUE(Fighter::ModuleOf(*attack).SpawnedHitBoxes.empty());
    EXPECT_EQ(d.Hits(), 0u);
}

// Strength 100 of a body whose meal modifiers of kinds 10 and 13 are set and whose current dish
// gives 5 %.
struct PowerScene : Duel {
    Ref<MasterDataHost> host;
    PowerScene() {
        std::vector<t10::Native<Combination>> rows(1);
        rows[0].Id = 3, rows[0].Rate = 5;
        // The dish table has one row, id 3 with rate 5. DishId below must match that id for the
        // dish bonus to be found.
        host = t10::Host({t10::Table<Combination>(mdtest::DataFolder(), rows)});
        auto registry = CharacterStatusRegistry::Instance();
        // 42 is the key that ties the attacker's calculator to the status registered under the
        // same number.
        attacker.rig.component->Calculator->SetCharacterId(42);
        registry->RegisterStatus(42, std::make_shared<CharacterStatus>());
        registry->FoodEntries.back().DishId = 3;
        registry->ActiveBody = attacker.rig.root;
        // These rates are fractions, while the dish rate is in percent: 5 in the table comes out
        // as 0.05.
        registry->MealModifier(10).Rate = 0.1f;
        registry->MealModifier(13).Rate = 0.2f;
    }
};

TEST(HitDetection, PlayerAttackPowerTakesTheMealBonusesInAttackStates) {
    struct Case {
        bool player;
        int32_t state;
        int entry;
        int32_t power;
    };
    // States 22, 23 and 29 take the kind 10 bonus and entries 42 and 43 the kind 13 one, each with
    // the dish's 0.05 added. So 100 * 1.15 = 115 and 100 * 1.25 = 125. Where both apply they
    // multiply: 100 * 1.15 * 1.25 = 143.75, rounded to 144. Without the player's tag the power
    // stays at 100.
    const Case cases[] = {
        {true, 22, 60, 115},  {true, 29, 60, 115}, {false, 22, 60, 100}, {true, 0, 60, 100},
        {true, 0, 42, 125},   {true, 23, 43, 144}, {false, 24, 42, 100},
    };
    PowerScene s;
    ASSERT_FLOAT_EQ(CharacterStatusRegistry::Instance()->GetMealEffectRate(10), 0.05f);
    for (const Case& k : cases) {
        s.attacker.rig.root->set_tag(k.player ? CharacterBase::kPlayerSideTag : "Untagged");
        s.attacker.rig.character->state = k.state;
        const std::string name = CharacterAnimation::StateNames()[static_cast<size_t>(k.entry)];
        // The 0.5 must reach the spec as its rate and stay out of the power, which would otherwise
        // be halved.
        AttackHitModule module(s.attacker.rig.character, 0.5f, {name});
        auto cue = std::make_shared<HitDefinition>();
        cue->Reference9 = name;
        module.OnHitCue(cue);
        ASSERT_EQ(module.SpawnedHitBoxes.size(), 1u);
        const auto& spec = module.SpawnedHitBoxes[0].Box->Spec;
        EXPECT_EQ(spec->Power, k.power) << k.player << " " << k.state << " " << k.entry;
        EXPECT_EQ(spec->Rate(), 0.5f);
        // The scene is shared by all cases, so each one removes its box before the next module is
        // built.
        module.OnExit();
    }
}

TEST(HitDetection, TheSideFilterAsATable) {
    auto tag = [](int32_t id, std::string name) {
        masterdata::BodyTagT t;
        t.Id = id, t.Name = std::move(name);
        return t;
    };
    auto tags = t10::Host({t10::Table<BodyTag>(mdtest::DataFolder(), {tag(3, "wolf_grey"), tag(4, "bear_brown")})});
    struct Case {
        // The stance is the attacker's alone; the target's stance is not set and plays no part in
        // the table.
        bool stance, attackerPlayer, attackerAlly, targetPlayer, targetAlly;
        int32_t attackerTag, targetTag;
        bool spared;
    };
    const Case cases[] = {
        {false, true, false, false, true, 0, 0, false},  // filter off
        {true, true, false, false, true, 0, 0, true},    // the player never hurts an ally
        {true, false, true, false, true, 0, 0, true},    // nor does another ally
        {true, false, false, false, true, 3, 4, false},  // an enemy does
        {true, false, true, true, false, 0, 0, true},    // an ally never hurts the player
        {true, false, false, true, false, 3, 3, false},  // an enemy does
        {true, false, false, false, false, 3, 3, true},  // enemies of one body group
        {true, false, false, false, false, 3, 4, false},
        {true, true, false, false, false, 3, 3, false},  // the player hurts enemies of any group
    };
    Duel d;
    Fighter& a = d.attacker;
    Fighter& t = d.enemy;
    // One Duel serves all rows, so each row sets every input again and nothing carries over from
    // the row before.
    for (const Case& k : cases) {
        a.rig.character->SetStanceMode(k.stance);
        a.rig.root->set_tag(k.attackerPlayer ? CharacterBase::kPlayerSideTag : "Untagged");
        t.rig.root->set_tag(k.targetPlayer ? CharacterBase::kPlayerSideTag : "Untagged");
        a.rig.character->SetIsAlly(k.attackerAlly);
        t.rig.character->SetIsAlly(k.targetAlly);
        a.rig.component->Calculator->SetBodyTagId(k.attackerTag);
        t.rig.component->Calculator->SetBodyTagId(k.targetTag);
        EXPECT_EQ(HitSideFilter::Spares(*a.rig.character, *t.rig.character), k.spared)
            << k.stance << k.attackerPlayer << k.attackerAlly << k.targetPlayer << k.targetAlly << k.attackerTag
            << k.targetTag;
    }

    // Through a box: a spared target is neither hit nor remembered.
    a.rig.character->SetStanceMode(true);
    // The sides of the table's second row, now played through a real attack: player against ally
    // with the filter on.
    a.rig.root->set_tag(CharacterBase::kPlayerSideTag);
    t.rig.root->set_tag("Untagged");
    t.rig.character->SetIsAlly(true);
    a.Play(AttackController(1.0f, {{0.1f, HitCue(1, 0.9f)}}));
    auto attack = a.AttackState();
    a.runner->Enter(attack);
    Player::Step(30);
    EXPECT_EQ(d.Hits(), 0u);
    EXPECT_TRUE(Fighter::ModuleOf(*attack).SpawnedHitBoxes[0].TouchedLogs->empty());
}

// The sides are again ones that the filter spares, but a mesh collider as the body takes another
// path: the hit arrives and the box keeps no record of it.
TEST(HitDetection, AMeshColliderContactReachesAnAllyAtOnce) {
    Duel d;
    d.attacker.rig.character->SetStanceMode(true);
    d.attacker.rig.root->set_tag(CharacterBase::kPlayerSideTag);
    d.enemy.rig.character->SetIsAlly(true);
    // The object is fetched first, because the collider that leads to it is destroyed on the next
    // line.
    auto bodyObject = d.enemy.rig.body->gameObject();
    Object::DestroyImmediate(d.enemy.rig.body.get());
    auto mesh = bodyObject->AddComponent<MeshCollider>();
    mesh->set_convex(true);
    // A box of 1 by 2 by 1 around the origin: eight corners and twelve triangles, two for each
    // face.
    mesh->SetMesh({{-0.5f, -1, -0.5f}, {0.5f, -1, -0.5f}, {0.5f, 1, -0.5f}, {-0.5f, 1, -0.5f},
                   {-0.5f, -1, 0.5f}, {0.5f, -1, 0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}},
                  {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    auto attack = d.attacker.Attack(1.0f, {{0.1f, HitCue(1, 0.9f)}});
    Player::Step(30);
    EXPECT_EQ(d.Hits(), 1u) << "delivered without the side filter";
    EXPECT_TRUE(Fighter::ModuleOf(*attack).SpawnedHitBoxes[0].TouchedLogs->empty()) << "and without a record";
}

// An attacker of kind 21 whose cast state is entry 57, with characters ahead of it.
struct CastScene {
    Fighter attacker{"Caster", Vector3(0, 0, 0)};
    Fighter near{"Near", Vector3(0, 0, 2)};
    Fighter far{"Far", Vector3(0, 0, 4)};
    // Members are initialised in the order of declaration, so the states must stay below the
    // fighters that create them.
    std::shared_ptr<ProbeState> nearState = near.NewState(), farState = far.NewState();

    CastScene() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        attacker.rig.character->KindCode = 21;
        near.runner->Enter(nearState);
        far.runner->Enter(farState);
        Player::Step();
    }
    void Cast(AttackHitModule& module) {
        auto cue = std::make_shared<HitDefinition>();
        cue->Reference9 = CharacterAnimation::StateNames()[57];
        // The depth of 6 exceeds the distance to both targets, at 2 and 4, so the far one is
        // missed by rule and not for lack of reach.
        cue->VectorB = Vector3(1, 2, 6);
        module.OnHitCue(cue);
    }
};

TEST(HitDetection, TheBoxCastHitsTheFirstEnemyOnlyPassingTheOwnerAndTheDepleted) {
    CastScene s;
    AttackHitModule module(s.attacker.rig.character, 1.0f, {CharacterAnimation::StateNames()[57]});
    // The cast resolves inside OnHitCue; no frame is stepped before the checks.
    s.Cast(module);
    EXPECT_EQ(s.nearState->hits.size(), 1u);
    EXPECT_EQ(s.farState->hits.size(), 0u);
    EXPECT_EQ(module.LastCastTarget, s.near.rig.log);
    EXPECT_TRUE(module.SpawnedHitBoxes.empty()) << "a cast, no box";

    s.near.life->SetValue(0);
    s.Cast(module);
    EXPECT_EQ(s.nearState->hits.size(), 1u);
    EXPECT_EQ(s.farState->hits.size(), 1u) << "the depleted one is passed over";

    module.OnExit();
    EXPECT_EQ(s.far.rig.log->HitIdsOf(s.attacker.rig.root), nullptr) << "the last cast target forgets the owner";
}

TEST(HitDetection, AKind13ProjectileFliesForwardWithItsColliderAndEndsAfterThreeSeconds) {
    Duel d;
    d.attacker.rig.character->KindCode = 13;
    // The speed is a distance per frame, not per second.
    d.attacker.rig.character->Components->Params->TuningValues[CharacterParams::ProjectileSpeedIndex] = 0.05f;
    const std::string state = CharacterAnimation::StateNames()[55];
    AttackHitModule module(d.attacker.rig.character, 1.0f, {state});
    auto cue = std::make_shared<HitDefinition>();
    cue->Reference9 = state;
    cue->VectorA = Vector3(0, 0, -1);
    cue->VectorB = Vector3(1, 1, 1);
    Player::Step();  // cues arrive inside a frame: the projectile steps once per frame
    module.OnHitCue(cue);
    // The module does not list the projectile among its boxes, so the test has to find the object
    // by name.
    EXPECT_TRUE(module.SpawnedHitBoxes.empty());
    auto found = GameObject::Find(HitBox::ObjectName);
    ASSERT_TRUE(found);
    auto collider = found->GetComponent<AttackHitCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->Attack->Definition, cue);
    Player::Step(60);
    // It starts at -1 and moves 60 * 0.05 = 3, ending near 2. The tolerance of 0.06 allows for one
    // frame more or less.
    EXPECT_NEAR(found->transform()->position().z, -1.0f + 60 * 0.05f, 0.06f);
    EXPECT_EQ(d.Hits(), 1u) << "it flew through the enemy";
    // That makes 185 steps in all, just over the 180 that three seconds take at 60 a second.
    Player::Step(125);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace hittest
