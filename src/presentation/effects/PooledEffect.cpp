/*
 * Runs one particle effect through its cycle: TryActivate places, shows and restarts it, Update
 * keeps it on its owner, and Deactivate hides it once the root system has stopped. Being inactive
 * is what marks it as free, so no other state tells the pool. Init must come first, as it supplies
 * the root system and the loop setting.
 */
#include "presentation/effects/PooledEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void PooledEffect::Init(const engine::Ref<engine::ParticleSystem>& root) {
    root_ = root;
    loop_ = root_ ? root_->main().loop() : false;
}

const std::vector<engine::Ref<engine::ParticleSystem>>& PooledEffect::ChildSystems() {
    if (!childrenFetched_ && root_) {
        // Inactive objects included: the instance is hidden whenever the pool reads its speeds.
        children_ = root_->GetComponentsInChildren<engine::ParticleSystem>(true);
        childrenFetched_ = true;
    }
    return children_;
}

bool PooledEffect::TryActivate(const engine::Vector3& position, const engine::Vector3& rotation,
                               const engine::Vector3& scale, const engine::Ref<engine::GameObject>& parent) {
    if (gameObject()->activeSelf()) return false;
    auto* t = transformPtr();
    if (parent) {
        owner_ = parent;
        // With a parent, position is an offset in the parent's space, kept so that Update can
        // follow. An offset of (0, 1, 0) on an unrotated, unscaled parent at (5, 0, 0) gives (5,
        // 1, 0).
        spawnOffset_ = position;
        t->set_position(parent->transform()->TransformPoint(position));
        t->set_localRotation(engine::Quaternion::Euler(rotation));
    } else {
        t->set_position(position);
        t->set_rotation(engine::Quaternion::Euler(rotation));
    }
    t->set_localScale(scale);
    // An earlier use may have ended through StopLooping, so the loop setting read in Init is put
    // back.
    if (root_) root_->main().set_loop(loop_);
    gameObject()->SetActive(true);
    if (root_) {
        root_->set_time(0.0f);
        root_->Stop(true);
        root_->Clear(true);
        root_->Play(true);
    }
    return true;
}

void PooledEffect::Deactivate() {
    gameObject()->SetActive(false);
    owner_ = {};
}

void PooledEffect::StopLooping() {
    if (root_) root_->main().set_loop(false);
}

void PooledEffect::Pause() {
    if (root_ && root_->isPlaying()) root_->Pause();
}

void PooledEffect::Play() {
    if (root_) root_->Play();
}

void PooledEffect::SetSimulationSpeed(float speed) {
    if (speedLocked_) return;
    for (const auto& system : ChildSystems())
        if (system) system->main().set_simulationSpeed(speed);
}

void PooledEffect::RestoreSpeeds(const std::shared_ptr<const std::vector<float>>& baseSpeeds) {
    if (speedLocked_ || !baseSpeeds) return;
    const auto& systems = ChildSystems();
    // Stops at the shorter list, so a system without a recorded speed keeps its current one.
    for (size_t i = 0; i < systems.size() && i < baseSpeeds->size(); ++i)
        if (systems[i]) systems[i]->main().set_simulationSpeed((*baseSpeeds)[i]);
}

void PooledEffect::Update() {
    // Only the position follows the owner; the rotation stays as set at activation.
    if (owner_) transformPtr()->set_position(owner_->transform()->TransformPoint(spawnOffset_));
    // The time test keeps an effect that is still at time 0 from being hidden before it has
    // played.
    if (root_ && root_->time() > 0.0f && root_->isStopped()) Deactivate();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PooledEffect, PooledEffect)
