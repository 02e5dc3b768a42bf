// A kind-A body made from parts alone: its set-up fills the component bundle from its own components.
// The content's kind-A body prefab, set up as the field sets it up, is taken over from where it lies,
// hits what stands in front of it, and leaves its combat stance across a world pause.
#include "KindAFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/IHitListener.h"
#include "gameplay/GameLayers.h"
#include "character/utilities/SwitchAnchor.h"
#include "character/commands/CommandForwarder.h"
#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace prefab_body_test {

TEST(KindAPrefabBody, SetupFillsTheBundleFromTheCharactersOwnPartsAndKeepsWhatIsSet) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    gstest::ResetGameState();
    {
        KindARig rig(1, 1, false, [](KindARig& r) {
            r.character->Components = nullptr;
            r.link->MoverHolder = nullptr;
        });
        const auto& bundle = rig.character->Components;
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->Component, rig.parameters);
        EXPECT_EQ(bundle->Motor, rig.motor);
        EXPECT_EQ(bundle->ModelAnimator, rig.animator) << "the model's animator, in a child";
        EXPECT_EQ(bundle->ReferenceTransform, rig.root->transform());
        EXPECT_EQ(bundle->Params, rig.params);
        EXPECT_FALSE(bundle->OverheadAnchor) << "none to be found: left empty";
        EXPECT_EQ(rig.link->MoverHolder, bundle) << "the link holds the character's own bundle";
        EXPECT_EQ(&rig.character->Bridge(), rig.motor.get());
    }
    {
        Ref<Animator> other;
        Ref<CharacterParams> otherParams;
        Ref<Transform> anchor;
        KindARig rig(1, 1, false, [&](KindARig& r) {
            other = GameObject::Create("OtherModel")->AddComponent<Animator>();
            otherParams = GameObject::Create("OtherParams")->AddComponent<CharacterParams>();
            anchor = GameObject::Create("Anchor")->transform();
            r.character->Components->ModelAnimator = other;
            r.character->Components->Params = otherParams;
            r.character->Components->OverheadAnchor = anchor;
        });
        const auto& bundle = rig.character->Components;
        EXPECT_EQ(bundle->ModelAnimator, other);
        EXPECT_EQ(bundle->Params, otherParams);
        EXPECT_EQ(bundle->OverheadAnchor, anchor);
        EXPECT_EQ(bundle->Motor, rig.motor) << "an unset part is still filled";
        EXPECT_EQ(rig.link->MoverHolder, bundle) << "the holder set beforehand";
    }
}

struct HitRecorder : IHitListener {
    std::vector<std::shared_ptr<AttackSpec>> hits;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { hits.push_back(attack); }
};

// A hittable object as the content body is one: a hit log on a rigid body, its trigger collider on the
// hitbox layer in a child (bodies do not block the soul or each other).
struct Target {
    Ref<GameObject> root = GameObject::Create("Target");
    Ref<HitTargetLog> log;
    explicit Target(const Vector3& position) {
        root->transform()->set_position(position);
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        log = root->AddComponent<HitTargetLog>();
        auto box = GameObject::Create("TargetBox");
        box->transform()->SetParent(root->transform().get(), false);
        box->transform()->set_localPosition(Vector3(0.0f, 0.5f, 0.0f));
        box->set_layer(GameLayers::Hitbox());
        const Ref<BoxCollider> collider = box->AddComponent<BoxCollider>();
        collider->set_size(Vector3(0.6f, 1.0f, 0.6f));
        collider->set_isTrigger(true);
    }
};

TEST(KindAPrefabBody, TheContentBodyAttacksWhatStandsInFrontOfIt) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    gstest::ResetGameState();
    Player::SetFrameRate(60);
    Time::set_fixedDeltaTime(1.0f / 60.0f);
    CharacterController();  // the catalog
    const Ref<GameObject> prefab =
        addressables::Addressables::LoadAssetAsync<GameObject>("Field/Prefab/Wanderer").WaitForCompletion();
    ASSERT_TRUE(prefab);
    const Ref<GameObject> body = Object::Instantiate(prefab);
    body->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Ref<KindACharacter> character = body->GetComponent<KindACharacter>();
    const Ref<StatusSetup> unit = body->GetComponent<StatusSetup>();
    ASSERT_TRUE(character && unit);
    EXPECT_FLOAT_EQ(unit->Profile.SwitchValue, 1.0f) << "a body the soul may take";
    ASSERT_TRUE(body->GetComponent<SwitchAnchor>() && body->GetComponent<SwitchAnchor>()->Point);
    EXPECT_EQ(body->GetComponent<CommandForwarder>()->Character, character);
    // The stats the status set-up makes from the body's rows.
    unit->Status = std::make_shared<LifeStat>(0, 100, 100);
    unit->Stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
    unit->Strength = std::make_shared<StrengthStat>(1, 9999, 30);
    unit->Trunk = std::make_shared<TrunkStat>(1, 9999, 10);
    unit->PassiveSet = std::make_shared<EffectKindSet>();
    character->Setup(character->KindCode, character->ConfigNumber(), false, false);
    EXPECT_EQ(character->KindCode, 1);
    EXPECT_TRUE(character->Selectable()) << "the prefab makes it a body the player may take";
    EXPECT_EQ(character->Components->Motor, body->GetComponent<RootMotionBridge>());
    EXPECT_EQ(character->EventRelay(), body->GetComponentInChildren<GroundSurfaceEffects>());

    Target ahead(Vector3(1.0f, 0.0f, 0.0f));
    Target behind(Vector3(-1.0f, 0.0f, 0.0f));
    HitRecorder recorder;
    HitRecorder missed;
    ahead.log->AddListener(&recorder);
    behind.log->AddListener(&missed);
    Player::Step(3);
    ASSERT_EQ(character->CurrentStateId(), 77) << "it lies ready to be taken";
    // The take-over as the soul drives it: 60, the switch-in's signal flags it, 0 gets it up.
    character->ReceiveCommand(60);
    ASSERT_TRUE(Player::RunUntil([&] { return character->Flag13(); }, 120)) << "the switch-in animation's signal";
    EXPECT_EQ(character->CurrentStateId(), 60);
    character->ReceiveCommand(0);
    ASSERT_TRUE(Player::RunUntil([&] { return character->CurrentStateId() == 0; }, 240)) << "up and standing";
    const auto before = Player::exceptionsCaught();
    character->ReceiveCommand(17);
    Player::Step();
    EXPECT_EQ(character->CurrentStateId(), 17);
    EXPECT_EQ(*character->CurrentStateName(), "KindAGroundAttackState");
    ASSERT_TRUE(Player::RunUntil([&] { return !recorder.hits.empty(); }, 60)) << "the hit frame reached the target";
    EXPECT_EQ(recorder.hits.front()->Attacker, character);
    EXPECT_EQ(recorder.hits.front()->Power, 30) << "the body's strength";
    EXPECT_EQ(recorder.hits.front()->DefinitionInt1(), 35) << "the hit id of the attack's cue";
    ASSERT_TRUE(Player::RunUntil([&] { return character->CurrentStateId() == 0; }, 120)) << "back when it ends";
    EXPECT_EQ(recorder.hits.size(), 1u) << "one hit per swing";
    EXPECT_TRUE(missed.hits.empty()) << "nothing behind it";
    EXPECT_EQ(Player::exceptionsCaught(), before);
    ahead.log->RemoveListener(&recorder);
    behind.log->RemoveListener(&missed);

    // Into the combat stance and out again, with the world paused (its animator off, as a menu's pause
    // turns it) while it leaves: once the world runs again the body finishes leaving and stands at 0.
    character->ReceiveCommand(9);
    ASSERT_TRUE(Player::RunUntil([&] { return character->CurrentStateId() == 9; }, 240)) << "in its stance";
    character->ReceiveCommand(9);
    Player::Step();
    ASSERT_EQ(character->CurrentStateId(), 11) << "leaving its stance";
    Player::Step(10);
    const Ref<Animator> animator = body->GetComponentInChildren<Animator>();
    ASSERT_TRUE(animator);
    animator->set_enabled(false);
    Player::Step(30);
    animator->set_enabled(true);
    EXPECT_TRUE(Player::RunUntil([&] { return character->CurrentStateId() == 0; }, 240))
        << "out of its stance after the pause; state " << character->CurrentStateId();
    Object::DestroyImmediate(body.get());
}

}  // namespace prefab_body_test
}  // namespace kindatest
