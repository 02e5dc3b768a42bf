#pragma once

#include "engine/physics/SimulationMode.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// Stops and restarts the play world as a whole, freezes it for hit stops of whole 1/60 s frames,
// sets the world speed, and runs per-frame callbacks while the world runs. One controller serves
// the run, at GlobalGameState::WorldPause().
//
// Pause and Resume keep no count: one Resume ends any number of Pause calls. A hit stop holds the
// world apart from them: the world runs only when it is neither paused nor held by a hit stop, so
// the end of a hit stop never resumes a world that a menu paused, and overlapping hit stops keep
// it frozen until the last one ends.
//
// Pause, resume and the speed operations walk the characters of the scene's named object registry
// (GlobalGameState::SceneObjects) in registry order: each one's animator (enabled, speed) and the
// rigid-body motor of its movement driver (frozen, time scale); then the EffectPool. Without a
// scene registry they skip the characters, without an effect pool the effects; a character
// destroyed meanwhile, or one without a bundle, animator or motor, is passed over.
//
// A world speed steps physics by hand (simulation mode Script) by fixedDeltaTime x speed in each
// fixed step, also while the world is paused, until ResetSpeed.
class WorldPauseController {
public:
    using FrameCallback = std::shared_ptr<const std::function<void()>>;

    WorldPauseController();
    ~WorldPauseController();
    WorldPauseController(const WorldPauseController&) = delete;
    WorldPauseController& operator=(const WorldPauseController&) = delete;

    void Pause();
    void Resume();
    // Freezes the world for frames x 1/60 s after one such frame, then calls onDone (may be empty).
    // 0 frames (or fewer) does nothing and never calls onDone.
    void HitStop(int32_t frames, std::function<void()> onDone);
    void SetWorldSpeed(float speed);
    void ResetSpeed();
    // The time scale of every timer of the run's TimerManager only.
    void SetSpeed(float speed);
    void Dispose();

    bool IsRunning() const { return isRunning_; }
    float Speed() const { return speed_; }

    // Run once per frame, in order, while the world runs; components add and remove their own.
    std::vector<FrameCallback> FrameCallbacks;

    // Steps of the operations above.
    void NotifyTimers();
    void SetCharactersEnabled();
    void NotifyEffects();
    void SetCharacterSpeed(float speed);
    void RestoreCharacterSpeed();
    void SetEffectSpeed(float speed);
    void RestoreEffectSpeed();
    void OnEveryUpdate();

private:
    void Hold();
    void Unhold();
    void Apply(bool running);

    bool isRunning_ = true;
    bool paused_ = false;     // by Pause / Resume
    int32_t hitStopHolds_ = 0;
    int updateHook_ = 0;
    rx::Disposable physicsStep_;
    engine::SimulationMode savedSimulationMode_;
    float speed_ = 1.0f;
};

}  // namespace orvane
