#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"

#include <memory>
#include <vector>

namespace orvane {

// One instance of a pooled particle effect: follows its owner while shown and hides itself once
// its root system has stopped, which returns it to the pool.
class PooledEffect : public engine::MonoBehaviour {
public:
    void Init(const engine::Ref<engine::ParticleSystem>& root);
    // Places, shows and restarts the effect; false while it is still shown.
    bool TryActivate(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& scale,
                     const engine::Ref<engine::GameObject>& parent);
    void Deactivate();
    // An effect back in the pool (inactive) is not playing, whatever its system's state.
    bool IsPlaying() const { return gameObject()->activeSelf() && root_ && root_->isPlaying(); }
    void StopLooping();
    void Pause();
    void Play();
    void ClearOwner() { owner_ = {}; }

    // Ignored while the speed is locked.
    void SetSimulationSpeed(float speed);
    void RestoreSpeeds(const std::shared_ptr<const std::vector<float>>& baseSpeeds);

    bool SpeedLocked() const { return speedLocked_; }
    void SetSpeedLocked(bool value) { speedLocked_ = value; }
    const engine::Ref<engine::GameObject>& Owner() const { return owner_; }
    const engine::Ref<engine::ParticleSystem>& Root() const { return root_; }
    // Every particle system of the instance (the root first), fetched once.
    const std::vector<engine::Ref<engine::ParticleSystem>>& ChildSystems();

protected:
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> root_;
    std::vector<engine::Ref<engine::ParticleSystem>> children_;
    bool childrenFetched_ = false;
    bool loop_ = false;
    engine::Ref<engine::GameObject> owner_;
    engine::Vector3 spawnOffset_;
    bool speedLocked_ = false;
};

}  // namespace orvane
