/*
 * Freezes and slows the play world by passing one state on to the timers, the characters of the
 * scene registry and the pooled effects. Pause, Resume, Hold and Unhold only change a flag or a
 * count, then hand the resulting running state to Apply, which acts on changes alone. World speed
 * takes a separate path that leaves the running state untouched, so pausing does not alter the
 * value in speed_. A pre-update hook, added by the constructor and removed by Dispose, runs the
 * frame callbacks.
 */
#include "presentation/time/WorldPauseController.h"

#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/time/MoverPauseHooks.h"
#include "presentation/time/TimerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "rx/ObservableSources.h"

#include <utility>

namespace orvane {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The animator of a character's model: the bundle's model behaviour when it is one, else the
// animator on its object.
engine::Animator* AnimatorOf(const CharacterComponentBundle& parts) {
    if (!parts.ModelAnimator) return nullptr;
    if (auto* animator = dynamic_cast<engine::Animator*>(parts.ModelAnimator.get())) return animator;
    return parts.ModelAnimator->GetComponent<engine::Animator>().get();
}

RigidMoverBody* MotorOf(const CharacterComponentBundle& parts) {
    // The hooks can be unset; every character then counts as having no motor and only its animator
    // is handled.
    if (!parts.Motor || !MoverPauseHooks::MotorOf) return nullptr;
    return MoverPauseHooks::MotorOf(*parts.Motor);
}

// Each live character of the scene registry with its animator and motor (either may be null).
template <typename Fn>
void ForEachCharacter(Fn&& fn) {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return;
    // Copied before fn runs, so a change to the registry during a call cannot invalidate the map
    // iteration.
    std::vector<engine::Ref<CharacterBase>> characters;
    characters.reserve(directory->Registry->CharactersByName.size());
    for (const auto& [name, character] : directory->Registry->CharactersByName) characters.push_back(character);
    for (const engine::Ref<CharacterBase>& character : characters) {
        if (!character || !character->Components) continue;
        fn(AnimatorOf(*character->Components), MotorOf(*character->Components));
    }
}

void SetCharacterSpeedOf(engine::Animator* animator, RigidMoverBody* motor, float speed) {
    if (animator) animator->set_speed(speed);
    if (motor && MoverPauseHooks::SetTimeScale) MoverPauseHooks::SetTimeScale(*motor, speed);
}

EffectPool* PooledEffects() { return EffectPool::HasInstance() ? EffectPool::Instance().get() : nullptr; }

}  // namespace

// The physics mode found here is the one ResetSpeed goes back to, so the controller has to be
// built before anything switches to Script mode.
WorldPauseController::WorldPauseController() : savedSimulationMode_(engine::Physics::simulationMode()) {
    updateHook_ = engine::Player::AddHook(engine::Player::Phase::PreUpdate, [this] { OnEveryUpdate(); });
}

WorldPauseController::~WorldPauseController() { Dispose(); }

void WorldPauseController::Pause() {
    if (paused_) return;
    paused_ = true;
    Apply(false);
}

void WorldPauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    // With a hit stop still holding, this passes false, Apply sees no change and the world stays
    // frozen until the last Unhold.
    Apply(hitStopHolds_ == 0);
}

void WorldPauseController::Hold() {
    ++hitStopHolds_;
    Apply(false);
}

void WorldPauseController::Unhold() {
    // A surplus call leaves the count at zero, so it cannot cancel a later Hold.
    if (hitStopHolds_ > 0) --hitStopHolds_;
    // If Pause came during a hit stop, the count drops from 1 to 0 but paused_ still keeps the
    // world stopped; Resume then starts it.
    Apply(!paused_ && hitStopHolds_ == 0);
}

void WorldPauseController::Apply(bool running) {
    if (running == isRunning_) return;
    // Set before the three steps below, because each of them reads isRunning_ to choose between
    // pausing and resuming.
    isRunning_ = running;
    NotifyTimers();
    SetCharactersEnabled();
    NotifyEffects();
}

void WorldPauseController::NotifyTimers() {
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    if (isRunning_) {
        timers->ResumeAll();
    } else {
        timers->PauseAll();
    }
}

void WorldPauseController::SetCharactersEnabled() {
    ForEachCharacter([running = isRunning_](engine::Animator* animator, RigidMoverBody* motor) {
        if (animator) animator->set_enabled(running);
        if (motor && MoverPauseHooks::SetFrozen) MoverPauseHooks::SetFrozen(*motor, !running, true);
    });
}

void WorldPauseController::NotifyEffects() {
    EffectPool* effects = PooledEffects();
    if (!effects) return;
    if (isRunning_) {
        effects->ResumeAll();
    } else {
        effects->PauseAll();
    }
}

// Chains two timers: the first lets one frame pass, the second measures the freeze. With frames =
// 6 the world runs on for 1/60 s and is then held for 6/60 = 0.1 s. Without a TimerManager nothing
// is frozen and onDone is not called.
void WorldPauseController::HitStop(int32_t frames, std::function<void()> onDone) {
    if (frames <= 0) return;
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    std::shared_ptr<GameTimer> delay = timers->CreateTimer();
    delay->Start(FrameSeconds);
    delay->Completed.Add([this, frames, onDone = std::move(onDone)](GameTimer&, const std::any&) {
        std::shared_ptr<TimerManager> manager = GlobalGameState::Timers();
        // Checked before Hold, since a hold taken without a timer to end it would keep the world
        // frozen.
        if (!manager) return;
        std::shared_ptr<GameTimer> stop = manager->CreateTimer();
        Hold();  // pauses every timer, the new one too
        stop->Start(static_cast<float>(frames) * FrameSeconds);  // starting clears its pause
        stop->Completed.Add([this, onDone](GameTimer& timer, const std::any&) {
            // Given back before onDone runs, so the callback finds the world running again unless
            // a pause or another hit stop still holds it.
            Unhold();
            if (std::shared_ptr<TimerManager> m = GlobalGameState::Timers()) m->ReleaseTimer(timer);
            if (onDone) onDone();
        });
    });
}

void WorldPauseController::SetWorldSpeed(float speed) {
    speed_ = speed;
    SetSpeed(speed);
    SetCharacterSpeed(speed);
    SetEffectSpeed(speed);
}

void WorldPauseController::ResetSpeed() {
    speed_ = 1.0f;
    SetSpeed(1.0f);
    RestoreCharacterSpeed();
    RestoreEffectSpeed();
}

// Takes over the physics stepping from the engine. At speed 0.5 and a fixed step of 0.02 s, each
// fixed update simulates 0.01 s.
void WorldPauseController::SetCharacterSpeed(float speed) {
    engine::Physics::set_simulationMode(engine::SimulationMode::Script);
    // The earlier subscription must go first; with two alive, physics would be stepped twice in
    // each fixed update.
    physicsStep_.Dispose();
    auto step = [speed](const int64_t&) { engine::Physics::Simulate(engine::Time::fixedDeltaTime() * speed); };
    physicsStep_ = rx::EveryFixedUpdate().Subscribe(step);
    ForEachCharacter([speed](engine::Animator* animator, RigidMoverBody* motor) { SetCharacterSpeedOf(animator, motor, speed); });
}

// Sets animators and motors to 1, whatever speed they had before SetCharacterSpeed.
void WorldPauseController::RestoreCharacterSpeed() {
    engine::Physics::set_simulationMode(savedSimulationMode_);
    physicsStep_.Dispose();
    ForEachCharacter([](engine::Animator* animator, RigidMoverBody* motor) { SetCharacterSpeedOf(animator, motor, 1.0f); });
}

void WorldPauseController::SetEffectSpeed(float speed) {
    if (EffectPool* effects = PooledEffects()) effects->SetSpeedForPlaying(speed);
}

void WorldPauseController::RestoreEffectSpeed() {
    if (EffectPool* effects = PooledEffects()) effects->RestoreSpeeds();
}

// Leaves speed_ alone, so Speed() keeps reporting the value from SetWorldSpeed or ResetSpeed.
void WorldPauseController::SetSpeed(float speed) {
    if (std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->SetTimeScaleAll(speed);
}

void WorldPauseController::Dispose() {
    FrameCallbacks.clear();
    // The exchange clears the id, so the destructor can call Dispose again after an explicit call
    // without removing the hook twice.
    if (updateHook_ != 0) engine::Player::RemoveHook(std::exchange(updateHook_, 0));
    physicsStep_.Dispose();
}

void WorldPauseController::OnEveryUpdate() {
    if (!isRunning_) return;
    // Goes by index and rereads the size, because a callback may add entries and make the vector
    // reallocate.
    for (size_t i = 0; i < FrameCallbacks.size(); ++i) {
        // The copied pointer keeps the function alive while it runs, even if it removes its own
        // entry.
        FrameCallback callback = FrameCallbacks[i];
        if (callback && *callback) (*callback)();
    }
}

}  // namespace orvane
