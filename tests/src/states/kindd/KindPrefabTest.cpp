// The character kinds as content makes them: a prefab names the kind by its type name.
#include "KindDFixture.h"

#include "character/status/StatusSetup2.h"

#include "states/kinda/KindACharacter.h"
#include "states/kinda/KindAVariantCharacter.h"
#include "states/kindb/KindBCharacter.h"
#include "states/kindc/KindCCharacter.h"

#include "field/stage/StageBuilder.h"

#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace kinddtest {
namespace kind_prefab_test {

// A live copy of the prefab; the prefab asset stays in `prefab` for the test's length.
Ref<GameObject> SpawnPrefab(const std::string& json, std::shared_ptr<GameObject>& prefab) {
    auto result = PrefabFile::Parse(json, "kind.prefab.json");
    // A failed check here does not stop the function. The message copes with a missing prefab that
    // came without an error text.
    EXPECT_TRUE(result.prefab && result.report.ok())
        << (result.report.errors.empty() ? std::string("no prefab") : result.report.errors.front());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(result.report.warnings.empty()) << result.report.warnings.front();
    // Gives the caller shared ownership of the asset. The copy is made from this object, so it has
    // to be alive at that point.
    prefab = result.prefab;
    // Callers get an empty reference and stop at their own ASSERT_TRUE.
    if (!prefab) return {};
    return Object::Instantiate(Ref<GameObject>(prefab.get()));
}

TEST(KindPrefabTest, EachKindIsMadeFromAPrefabThatNamesIt) {
    struct Case {
        const char* type;
        // Compares the exact type with typeid. A dynamic_cast would also accept a derived class
        // and could miss that the wrong kind was made.
        std::function<bool(CharacterBase&)> isKind;
    };
    const Case cases[] = {
        {"KindACharacter", [](CharacterBase& c) { return typeid(c) == typeid(KindACharacter); }},
        {"KindAVariantCharacter", [](CharacterBase& c) { return typeid(c) == typeid(KindAVariantCharacter); }},
        {"KindBCharacter", [](CharacterBase& c) { return typeid(c) == typeid(KindBCharacter); }},
        {"KindCCharacter", [](CharacterBase& c) { return typeid(c) == typeid(KindCCharacter); }},
        {"KindDCharacter", [](CharacterBase& c) { return typeid(c) == typeid(KindDCharacter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::shared_ptr<GameObject> prefab;
        // The JSON text is put together around the type name; the two fields are the same for the
        // five kinds and are read back below.
        const Ref<GameObject> object = SpawnPrefab(
            std::string(R"({"root": {"name": "Kind", "components": [{"type": ")") + c.type +
                R"(", "fields": {"kindCode": 3, "configNumber": 2}}]}})",
            prefab);
        ASSERT_TRUE(object);
        // Looked up through the base class, so the component is found whatever kind was made and
        // the type check stays a separate step.
        const Ref<CharacterBase> character = object->GetComponent<CharacterBase>();
        ASSERT_TRUE(character);
        EXPECT_TRUE(c.isKind(*character));
        EXPECT_EQ(character->KindCode, 3);
        EXPECT_EQ(character->ConfigNumber(), 2);
        // Before its set-up the character has no machine and its frames do nothing.
        const auto before = Player::exceptionsCaught();
        // The counter is compared with its earlier value, so exceptions caught before this point
        // do not matter.
        Player::Step(2);
        EXPECT_EQ(Player::exceptionsCaught(), before);
        // -1 stands for having no current state.
        EXPECT_EQ(character->CurrentStateId(), -1);
        // Kind D gives the framework's turn and attack-record operations no body of its own: the
        // character never turns by itself and its attack records stay as they are.
        if (std::string(c.type) == "KindDCharacter") {
            EXPECT_FALSE(character->TryTurn(Vector2(-1.0f, 0.0f)));
            const auto attack = AttackSpec::FromValues(10, 0, 0.0f, 4, 0, {});
            // Compares the record itself, not a copy: the same object has to come back, and the
            // next line checks that its fourth value is still the 4 it was given.
            EXPECT_EQ(character->AdjustAttackRecord(attack), attack);
            EXPECT_EQ(attack->ParamA, 4);
        }
        // Removed at once, so the next kind's frames do not also run this one.
        Object::DestroyImmediate(object.get());
    }
}

// The soul as a prefab: its parts and their references come from the file; the parameter block,
// the attack collider switch and the scene's player controller are given in code.
constexpr const char* SoulPrefab = R"({"root": {
  "id": 1, "name": "Soul", "transform": {"id": 2, "euler": [0, 90, 0]},
  "components": [
    {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}},
    {"type": "Rigidbody", "id": 3, "fields": {"useGravity": false}},
    {"type": "KindDCharacter", "id": 4, "fields": {"Body": {"ref": 10}, "VisualRoot": {"ref": 21}}},
    {"type": "HitTargetLog"},
    {"type": "StatusSetup", "id": 5},
    {"type": "PositionConstraint", "id": 7},
    {"type": "ConstraintCarrier", "id": 6, "fields": {"constraint": {"ref": 7}, "body": {"ref": 2}, "rigidbody": {"ref": 3}}},
    {"type": "CharacterAnimation", "id": 8, "fields": {"TargetAnimator": {"ref": 31}}},
    {"type": "KindDCharacterComponent", "id": 10, "fields": {"Animation": {"ref": 8}, "Carrier": {"ref": 6}, "Model": {"ref": 32}}}
  ],
  "children": [
    {"id": 20, "name": "Visual", "transform": {"id": 21, "position": [0, 1, 0]}, "children": [
      {"id": 30, "name": "Model", "transform": {"id": 32},
       "components": [{"type": "Animator", "id": 31}, {"type": "GroundSurfaceEffects", "id": 33}],
       "children": [{"name": "Mesh"}]}]},
    {"name": "Attack", "components": [{"type": "BoxCollider", "id": 40, "fields": {"isTrigger": true, "enabled": false}}]}
  ]}})";

TEST(KindPrefabTest, ASoulMadeFromAPrefabSetsUpItsTableAndHovers) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    // Also sets the data folder and prepares the catalog, so it comes before the scene is built.
    const Ref<RuntimeAnimatorController> controllerAsset = KindDController();
    const Ref<PlayerController> player = GameObject::Create("Player")->AddComponent<PlayerController>();
    std::shared_ptr<GameObject> prefab;
    const Ref<GameObject> soul = SpawnPrefab(SoulPrefab, prefab);
    ASSERT_TRUE(soul);
    const Ref<KindDCharacter> character = soul->GetComponent<KindDCharacter>();
    ASSERT_TRUE(character);
    ASSERT_TRUE(character->Body) << "the reference inside the prefab points into the copy";
    // The reference must have been redirected to the copy. One that still pointed into the asset
    // would name another object.
    EXPECT_EQ(character->Body->gameObject().get(), soul.get());
    // Stops here if a link is missing, because the lines below follow these references without
    // checking them.
    ASSERT_TRUE(character->Body->Animation && character->Body->Animation->TargetAnimator);
    ASSERT_TRUE(character->Body->Carrier && character->Body->Carrier->constraint);

    const Ref<Animator> animator = character->Body->Animation->TargetAnimator;
    // The prefab text names no controller asset, so the animator gets it here, before the set-up.
    animator->set_runtimeAnimatorController(controllerAsset);
    const Ref<StatusSetup> status = soul->GetComponent<StatusSetup>();
    status->Animation = character->Body->Animation;
    // The relay has no reference of its own in the file; it is found on the animator's object,
    // where the prefab places it.
    status->EventRelay = animator->GetComponent<GroundSurfaceEffects>();
    character->Body->Params = soul->AddComponent<KindDParams>();
    character->Body->Controller = player;
    character->Body->AttackCollider = soul->AddComponent<CharacterColliderSwitch>();
    // Finds the child by its name in the prefab text, so renaming it there breaks this line.
    character->Body->AttackCollider->AttackCollider = soul->transform()->Find("Attack")->GetComponent<BoxCollider>();
    player->Partner = character;

    // Same order as in the rig: references first, then the physics sync, then Setup, which builds
    // the machine from them.
    Physics::SyncTransforms();
    character->Setup(4, 0, false, false);
    const auto before = Player::exceptionsCaught();
    Player::Step(10);
    EXPECT_EQ(Player::exceptionsCaught(), before);
    EXPECT_EQ(character->CurrentStateId(), 0) << "the hover idle";
    EXPECT_EQ(character->CurrentStateName().value_or(""), "KindDHoverIdleState");
    // Shows that the hover is running. Without this, the height check below would also hold for a
    // visual resting at 1.0.
    EXPECT_NE(character->HoverOffset, 0.0f);
    // The 1.0 is the y position given to the Visual object in the prefab text.
    EXPECT_NEAR(character->VisualRoot->localPosition().y, 1.0f + character->HoverOffset, 1e-5f);
}

// The bundled player prefab: the stage builds its soul's machine from the soul's own parts, and a
// move steers the soul away from where it stood.
TEST(KindPrefabTest, TheBundledPlayersSoulIsSetUpByTheStageAndMoves) {
    // Called for its side effects, the data folder and the catalog; the controller it returns is
    // not used.
    KindDController();
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/field/Player.json");
    // Ends the test when the file cannot be opened, instead of handing an empty text to the
    // parser.
    ASSERT_TRUE(file);
    std::shared_ptr<GameObject> prefab;
    const Ref<GameObject> object =
        SpawnPrefab(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), prefab);
    ASSERT_TRUE(object);
    const Ref<PlayerController> player = object->GetComponent<PlayerController>();
    ASSERT_TRUE(player);
    // The soul arrives as the player's partner, typed as a general character. A partner of another
    // kind would stop the test at the next check.
    const Ref<KindDCharacter> soul = player->Partner.As<KindDCharacter>();
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->CurrentStateId(), -1) << "no machine before the stage sets it up";
    // The soul's status sets itself up from master data, which this scene has none of.
    if (const auto status = soul->GetComponent<StatusSetup2>()) status->set_enabled(false);

    // Takes the place of the long wiring in the test above: references from the prefab and the
    // stage's set-up have to be enough.
    StageBuilder::SetUpPartner(*player);
    const auto before = Player::exceptionsCaught();
    Player::Step(2);
    EXPECT_EQ(soul->CurrentStateName().value_or(""), "KindDHoverIdleState");
    // Remembers the address. A second set-up that rebuilt the machine would give another one and
    // lose the current state.
    const auto* machine = soul->GetMachine();
    StageBuilder::SetUpPartner(*player);
    EXPECT_EQ(soul->GetMachine(), machine) << "a soul that has its machine keeps it";

    const Vector3 start = soul->transform()->position();
    // The input is sent again before each step, as a held stick would do. Thirty frames are half a
    // second.
    for (int i = 0; i < 30; ++i) {
        soul->ReceiveMoveInput(Vector2(1.0f, 0.0f));
        Player::Step(1);
    }
    EXPECT_EQ(Player::exceptionsCaught(), before);
    EXPECT_EQ(soul->CurrentStateName().value_or(""), "KindDMoveState");
    // Only the direction and a small minimum distance are checked, so the test does not depend on
    // the speed set in the prefab.
    EXPECT_GT(soul->transform()->position().x, start.x + 0.1f);
}

}  // namespace kind_prefab_test
}  // namespace kinddtest
