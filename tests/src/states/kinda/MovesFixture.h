#pragma once
// A kind-A character of the per-kind table (it starts in its idle) on the moves animator: the ground
// animations with walking, sprinting, the ground chains, the air attacks and the stance changes.
#include "GroundFixture.h"

#include <string>
#include <vector>

namespace kindatest {

inline Ref<RuntimeAnimatorController> MovesController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        GroundController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAMoves")
            .WaitForCompletion();
    }();
    return controller;
}

struct MovesRig : GroundRig {
    // mainTable: start in the per-kind table's idle, else in the common table's default state.
    explicit MovesRig(bool player = true, int32_t kind = 1, bool mainTable = true, float sprintCost = 0.2f)
        : GroundRig(player, mainTable, kind, sprintCost) {
        animator->set_runtimeAnimatorController(MovesController());
        animator->Update(0.0f);
        Player::Step();
    }

    template <class T>
    T& State() const {
        return dynamic_cast<T&>(*Machine().CurrentActionState());
    }
    // Steps frames until the named state is current; false when it is not within frames.
    bool RunTo(const std::string& name, int frames = 120) const {
        return Player::RunUntil([&] { return Current() == name; }, frames);
    }
    // Steps frames until the layer-0 animation of the index has finished.
    bool RunAnimation(int32_t index, int frames = 120) const {
        return Player::RunUntil(
            [&] {
                const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
                return info.IsName(AnimName(index)) && info.normalizedTime() >= 1.0f;
            },
            frames);
    }
    // Move input every frame, as the input binder sends it, for frames.
    void MoveFor(float x, float y, int frames) const {
        for (int i = 0; i < frames; ++i) {
            Move(x, y);
            Player::Step();
        }
    }
    float Stamina() const { return stamina->CurrentValue(); }
};

// A ground-tagged floor whose top lies depth below the character (distance within the ray).
inline Ref<GameObject> FloorBelow(const GroundRig& rig, float depth) {
    auto floor = GameObject::Create("Floor");
    floor->set_tag(GroundSurfaceEffects::GroundTag);
    const Vector3 at = rig.root->transform()->position();
    floor->transform()->set_position(Vector3(at.x, at.y - depth - 0.5f, at.z));
    floor->AddComponent<BoxCollider>()->set_size(Vector3(20.0f, 1.0f, 20.0f));
    Player::Step();  // the collider joins the physics world
    return floor;
}

}  // namespace kindatest
