#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace task {
template <class T>
class Task;
}  // namespace task

namespace orvane {

// The menus' quit: the quit sound, every input locked for good, the settings committed, and the
// application quit half a second after the commit has finished.
class QuitSequence {
public:
    static constexpr float QuitDelaySeconds = 0.5f;

    // Runs Routine as a coroutine of the host (the component through which the menu reaches it).
    static void Start(const engine::Ref<engine::MonoBehaviour>& host);
    static engine::Coroutine Routine();
};

// The quit's commit: the model committed (not forced) with the file written on a worker.
class QuitSequenceLambdas {
public:
    static const std::function<task::Task<bool>()>& Commit();
};

}  // namespace orvane
