#include "presentation/time/WorldPauseController.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "rx/ObservableSources.h"

#include <utility>

namespace orvane {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

WorldPauseController::CharacterSource& Characters() {
    static WorldPauseController::CharacterSource source;
    return source;
}

WorldPauseController::EffectSource& Effects() {
    static WorldPauseController::EffectSource source;
    return source;
}

template <typename Fn>
void ForEachCharacter(Fn&& fn) {
    if (!Characters()) return;
    for (IWorldPauseCharacter* character : Characters()()) {
        if (character) fn(*character);
    }
}

IWorldPauseEffects* PooledEffects() { return Effects() ? Effects()() : nullptr; }

}  // namespace

void WorldPauseController::SetCharacterSource(CharacterSource source) { Characters() = std::move(source); }

void WorldPauseController::SetEffectSource(EffectSource source) { Effects() = std::move(source); }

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
    Apply(hitStopHolds_ == 0);
}

void WorldPauseController::Hold() {
    ++hitStopHolds_;
    Apply(false);
}

void WorldPauseController::Unhold() {
    if (hitStopHolds_ > 0) --hitStopHolds_;
    Apply(!paused_ && hitStopHolds_ == 0);
}

void WorldPauseController::Apply(bool running) {
    if (running == isRunning_) return;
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
    ForEachCharacter([running = isRunning_](IWorldPauseCharacter& character) { character.SetWorldRunning(running); });
}

void WorldPauseController::NotifyEffects() {
    IWorldPauseEffects* effects = PooledEffects();
    if (!effects) return;
    if (isRunning_) {
        effects->ResumeAll();
    } else {
        effects->PauseAll();
    }
}

void WorldPauseController::HitStop(int32_t frames, std::function<void()> onDone) {
    if (frames <= 0) return;
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    std::shared_ptr<GameTimer> delay = timers->CreateTimer();
    delay->Start(FrameSeconds);
    delay->Completed.Add([this, frames, onDone = std::move(onDone)](GameTimer&, const std::any&) {
        std::shared_ptr<TimerManager> manager = GlobalGameState::Timers();
        if (!manager) return;
        std::shared_ptr<GameTimer> stop = manager->CreateTimer();
        Hold();  // pauses every timer, the new one too
        stop->Start(static_cast<float>(frames) * FrameSeconds);  // starting clears its pause
        stop->Completed.Add([this, onDone](GameTimer& timer, const std::any&) {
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

void WorldPauseController::SetCharacterSpeed(float speed) {
    engine::Physics::set_simulationMode(engine::SimulationMode::Script);
    physicsStep_.Dispose();
    auto step = [speed](const int64_t&) { engine::Physics::Simulate(engine::Time::fixedDeltaTime() * speed); };
    physicsStep_ = rx::EveryFixedUpdate().Subscribe(step);
    ForEachCharacter([speed](IWorldPauseCharacter& character) { character.SetWorldSpeed(speed); });
}

void WorldPauseController::RestoreCharacterSpeed() {
    engine::Physics::set_simulationMode(savedSimulationMode_);
    physicsStep_.Dispose();
    ForEachCharacter([](IWorldPauseCharacter& character) { character.SetWorldSpeed(1.0f); });
}

void WorldPauseController::SetEffectSpeed(float speed) {
    if (IWorldPauseEffects* effects = PooledEffects()) effects->SetSpeedForPlaying(speed);
}

void WorldPauseController::RestoreEffectSpeed() {
    if (IWorldPauseEffects* effects = PooledEffects()) effects->RestoreSpeeds();
}

void WorldPauseController::SetSpeed(float speed) {
    if (std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->SetTimeScaleAll(speed);
}

void WorldPauseController::Dispose() {
    FrameCallbacks.clear();
    if (updateHook_ != 0) engine::Player::RemoveHook(std::exchange(updateHook_, 0));
    physicsStep_.Dispose();
}

void WorldPauseController::OnEveryUpdate() {
    if (!isRunning_) return;
    for (size_t i = 0; i < FrameCallbacks.size(); ++i) {
        FrameCallback callback = FrameCallbacks[i];
        if (callback && *callback) (*callback)();
    }
}

}  // namespace orvane
