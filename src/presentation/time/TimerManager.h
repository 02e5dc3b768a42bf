#pragma once

#include "foundation/time/GameTimer.h"
#include "foundation/time/ITimer.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace orvane {

// The run's timers, in creation order; pauses, resumes and re-scales them together.
// The global hub creates the one manager and holds it in GlobalGameState::Timers().
class TimerManager {
public:
    TimerManager() = default;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // A new timer (time scale 1, not started), appended to the list.
    std::shared_ptr<GameTimer> CreateTimer();
    void Add(std::shared_ptr<ITimer> timer);
    void Remove(const ITimer& timer);
    // Removes the timer from the list and disposes it.
    void ReleaseTimer(ITimer& timer);

    void PauseAll();
    void ResumeAll();
    void SetTimeScaleAll(float scale);

    // Drops the list and clears GlobalGameState::Timers() when it holds this manager.
    void Dispose();

    const std::vector<std::shared_ptr<ITimer>>& Timers() const { return timers_; }

    // Starts SceneMusicRoutine on the host.
    static engine::StartedCoroutine StartSceneMusic(engine::MonoBehaviour& host);
    // Waits for the asset manager, then plays the catalog's music entry named like the host's scene
    // (mode 0, restarting nothing already current); a scene without an entry plays nothing.
    static engine::Coroutine SceneMusicRoutine(engine::Ref<engine::MonoBehaviour> host);

private:
    std::vector<std::shared_ptr<ITimer>> timers_;
};

}  // namespace orvane
