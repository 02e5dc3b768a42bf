#pragma once

#include "engine/core/MonoBehaviour.h"
#include "task/Task.h"

namespace orvane {

class BattleCameraDirector;

// The battle's cut-in panel: registers in the window loader's slot while it lives.
class BattleCutInPanel : public engine::MonoBehaviour {
public:
    // Set once PlayAsync has played the panel.
    bool IsFinished = false;

    // Prepares the side the boss intro shows: the first with the opponent on the left.
    task::Task<void> LoadSideAAsync(BattleCameraDirector& director);
    task::Task<void> LoadSideBAsync(BattleCameraDirector& director);
    // Plays the panel for the duration in seconds, then marks it finished.
    task::Task<void> PlayAsync(BattleCameraDirector& director, float duration);
    // Leaves the slot and destroys the panel.
    void Close();

protected:
    void Awake() override;
};

}  // namespace orvane
