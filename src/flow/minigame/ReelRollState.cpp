#include "flow/minigame/ReelRollState.h"

#include "flow/minigame/ReelSounds.h"

#include "engine/core/Debug.h"
#include "task/Waits.h"

#include <string>

namespace orvane {

namespace {

task::Task<void> PlayRollSoundLater(int milliseconds) {
    co_await task::Delay(milliseconds);
    ReelSounds::PlayNamed(ReelRollState::RollSoundName);
}

}  // namespace

void ReelRollState::Enter() {
    answered_ = false;
    engine::Debug::Log(EnterLog);
    ReelGameController& game = Owner();
    game.SetMode(ReelGamePhase::Roll);
    game.Roll();
    PlayRollSoundLater(SoundDelayMilliseconds).Forget();
}

void ReelRollState::Update() {
    ReelGameController& game = Owner();
    if (answered_ || game.IsRolling) return;
    // Once per roll: a script that took the answer must not meet it again.
    answered_ = true;
    game.AnswerYes = true;
}

}  // namespace orvane
