#pragma once
// A minimal character kind and small scene builders for the character tests.
#include "foundation/character/CharacterComponentBundle.h"
#include "support/CharacterStubs.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "motor/FootingProbe.h"
#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

namespace chartest {

using namespace engine;
using namespace orvane;

// A character of a kind (CharacterBase or one of its kind classes) with the framework's operations stubbed.
template <class Kind>
class TestCharacterOf : public testsupport::CharacterStubs<Kind> {
public:
    std::vector<int32_t> commands;
    std::vector<std::shared_ptr<AttackSpec>> hits;
    int32_t state = -1;

    void ReceiveCommand(int32_t command) override { commands.push_back(command); }
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return state; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { hits.push_back(attack); }
};
using TestCharacter = TestCharacterOf<CharacterBase>;

// Hands the hits a character's log accepts to the character (the role of its current state).
struct HitForwarder : IHitListener {
    Ref<TestCharacter> character;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        if (character) character->OnHitReceived(attack);
    }
};

// A character object: root with the character, its hit log, a motor on a rigid body and a model
// child with an animator; its body collider on a child object.
struct CharacterRig {
    Ref<GameObject> root;
    Ref<TestCharacter> character;
    Ref<HitTargetLog> log;
    Ref<MoverCore> motor;
    Ref<Animator> animator;
    Ref<Transform> model;
    Ref<BoxCollider> body;
    Ref<CharacterComponent> component;
    std::shared_ptr<HitForwarder> forwarder = std::make_shared<HitForwarder>();

    CharacterRig(const std::string& name, const Vector3& position) {
        root = GameObject::Create(name);
        root->transform()->set_position(position);
        auto rb = root->AddComponent<Rigidbody>();
        rb->set_useGravity(false);
        character = root->AddComponent<TestCharacter>();
        log = root->AddComponent<HitTargetLog>();
        forwarder->character = character;
        log->AddListener(forwarder.get());
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<MoverCore>();
        // The rig's tests drive no movement; the game's characters move by root motion.
        motor->set_enabled(false);
        motor->SetUseRootMotion(true);
        component = root->AddComponent<CharacterComponent>();
        component->Owner = character;
        auto modelObject = GameObject::Create(name + "Model");
        modelObject->transform()->SetParent(root->transform().get(), false);
        animator = modelObject->AddComponent<Animator>();
        model = modelObject->transform();
        auto bodyObject = GameObject::Create(name + "Body");
        bodyObject->transform()->SetParent(root->transform().get(), false);
        body = bodyObject->AddComponent<BoxCollider>();
        body->set_size(Vector3(1, 2, 1));
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->ReferenceTransform = root->transform();
        bundle->Component = component;
        character->Components = bundle;
    }
};

}  // namespace chartest
