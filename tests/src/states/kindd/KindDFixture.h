/*
 * Builds in one constructor the scene that the kind-D tests run in and ends with the character's
 * Setup, so a test only has to send input, step frames and read results. KindDRig creates the
 * objects, connects them through the character's Body and keeps references to the parts that tests
 * change or inspect. Its character is a test subclass that notes the commands it receives and
 * otherwise behaves as the real one, apart from ignoring hits. The animator controller comes from
 * the bundled content and is shared between rigs.
 */
#pragma once
// A kind-D character on a carrier, with its component, parameter block, collider switch, model and
// visual root, and the player controller it reports to.
#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "character/ride/ConstraintCarrier.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "states/kindd/CharacterColliderSwitch.h"
#include "states/kindd/KindDParams.h"
#include "states/kindd/KindDCharacter.h"
#include "states/kindd/KindDStates.h"
#include "states/kindd/KindDSwitchStates.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

namespace kinddtest {

using namespace engine;
using namespace orvane;

// Keeps the commands in order of arrival and still passes them to the real handling.
class TestKindD : public testsupport::CharacterStubs<KindDCharacter> {
public:
    std::vector<int32_t> commands;
    void ReceiveCommand(int32_t command) override {
        // Noted before it is passed on, so a command that the character then ignores is listed
        // too.
        commands.push_back(command);
        KindDCharacter::ReceiveCommand(command);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// Loaded once per process; every caller gets the bundled content as its data folder and catalog,
// since what it loads next comes from there too.
inline Ref<RuntimeAnimatorController> KindDController() {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    // Runs on the first call only, once the catalog above is ready. WaitForCompletion blocks, so
    // the controller can be used without stepping a frame.
    static Ref<RuntimeAnimatorController> controller =
        addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindD").WaitForCompletion();
    return controller;
}

// A test may hold several rigs. They share one scene, and Player::Step advances them together.
struct KindDRig {
    Ref<GameObject> root;
    Ref<TestKindD> character;
    Ref<KindDCharacterComponent> body;
    Ref<KindDParams> params;
    Ref<ConstraintCarrier> carrier;
    Ref<PlayerController> controller;
    Ref<Animator> animator;
    Ref<Transform> visualRoot;
    Ref<Transform> model;
    Ref<Collider> attackCollider;
    Ref<Rigidbody> rigidbody;
    Ref<GroundSurfaceEffects> relay;

    KindDRig() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        controller = GameObject::Create("Player")->AddComponent<PlayerController>();
        root = GameObject::Create("KindD");
        // A yaw of 90 degrees turns the forward direction to +x, the same facing as the bodies in
        // the switch tests.
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        root->AddComponent<BoxCollider>()->set_size(Vector3(0.5f, 0.5f, 0.5f));
        rigidbody = root->AddComponent<Rigidbody>();
        // The scene has no floor, so gravity would pull the character down and spoil the position
        // checks.
        rigidbody->set_useGravity(false);
        character = root->AddComponent<TestKindD>();
        root->AddComponent<HitTargetLog>();
        auto status = root->AddComponent<StatusSetup>();
        auto visual = GameObject::Create("KindDVisual");
        visual->transform()->SetParent(root->transform().get(), false);
        // This height of 1.0 is what the hover tests expect the offset to be added to.
        visual->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.0f));
        visualRoot = visual->transform();
        auto modelObject = GameObject::Create("KindDModel");
        modelObject->transform()->SetParent(visualRoot.get(), false);
        model = modelObject->transform();
        GameObject::Create("KindDMesh")->transform()->SetParent(model.get(), false);
        animator = modelObject->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(KindDController());
        // Sits beside the animator and also serves as the status's event relay, so a test can
        // raise the animation's signals by hand.
        relay = modelObject->AddComponent<GroundSurfaceEffects>();
        status->EventRelay = relay;
        carrier = root->AddComponent<ConstraintCarrier>();
        carrier->constraint = root->AddComponent<PositionConstraint>();
        carrier->body = root->transform();
        carrier->rigidbody = rigidbody;
        auto attack = GameObject::Create("KindDAttack");
        attack->transform()->SetParent(root->transform().get(), false);
        attackCollider = attack->AddComponent<BoxCollider>();
        attackCollider->set_isTrigger(true);
        // Starts off, so a collider found on later was switched on during the test.
        attackCollider->set_enabled(false);
        body = root->AddComponent<KindDCharacterComponent>();
        params = root->AddComponent<KindDParams>();
        body->Params = params;
        body->Animation = root->AddComponent<CharacterAnimation>();
        body->Animation->TargetAnimator = animator;
        status->Animation = body->Animation;
        body->Carrier = carrier;
        body->Controller = controller;
        body->AttackCollider = root->AddComponent<CharacterColliderSwitch>();
        body->AttackCollider->AttackCollider = attackCollider;
        body->Model = model;
        character->Body = body;
        character->VisualRoot = visualRoot;
        // The link runs both ways: the body knows the controller, and the controller knows the
        // character as its partner.
        controller->Partner = character;
        // Hands the transforms set above to the physics before the set-up and the first queries.
        Physics::SyncTransforms();
        // Has to come last. The set-up looks for parts on the character's object and builds the
        // machine, so components and references must already be in place.
        character->Setup(4, 0, false, false);
    }

    // Needs the machine that Setup creates; the constructor has run it by the time a test gets
    // here.
    KindDCharacter::Machine& Machine() const { return *character->GetMachine(); }
    int32_t Id() const { return character->CurrentStateId(); }
    std::string Current() const { return character->CurrentStateName().value_or(""); }
    // Compares the state on the base layer. The number is an index into the short state names and
    // is not range-checked.
    bool AnimatorIn(int special) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(CharacterAnimation::ShortStateNames()[special]);
    }
};

}  // namespace kinddtest
