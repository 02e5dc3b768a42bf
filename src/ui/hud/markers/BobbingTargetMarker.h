#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "rx/Disposable.h"
#include "tween/Tween.h"

namespace orvane {

class CharacterBase;

// Bobs over the character whose script holder is in reach: raised while the interact prompt shows,
// lower otherwise. Only its x follows the anchor every frame; the bob owns its y.
class BobbingTargetMarker : public engine::MonoBehaviour {
public:
    static constexpr float RaisedLift = 60.0f;
    static constexpr float LoweredLift = 10.0f;
    static constexpr float BobHeight = 10.0f;
    static constexpr float BobSeconds = 1.0f;

    engine::Ref<engine::Transform> anchor;
    engine::Ref<CharacterBase> character;
    float baseY = 0.0f;
    tween::TweenPtr bobTween;
    bool raisedApplied = false;
    bool loweredApplied = false;

    // None is ignored; otherwise follows the character's overhead anchor.
    void SetTarget(const engine::Ref<CharacterBase>& target);
    void Tick();
    // Sets the marker d above the projected point and restarts the bob there.
    void Offset(float x, float y, float d);
    void RestartBob();

protected:
    // The tick runs on the frame stream, not the object's own updates, so that a marker that hid
    // itself comes back when its anchor does.
    void Start() override;
    void OnEnable() override {
        if (started_) RestartBob();
    }
    // Drops the bob; the next tick applies its lift again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillBob();

    rx::Disposable update_;
    bool started_ = false;
};

}  // namespace orvane
