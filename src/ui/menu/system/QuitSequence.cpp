/*
 * Saves the settings and then quits the game. Start runs Routine as a coroutine on the host and
 * does nothing without one. Routine plays a sound, blocks input, starts the commit, waits for its
 * end, waits a fixed delay and quits.
 */
#include "ui/menu/system/QuitSequence.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "task/Task.h"

#include <exception>

namespace orvane {

const std::function<task::Task<bool>()>& QuitSequenceLambdas::Commit() {
    static const std::function<task::Task<bool>()> commit = [] {
        return SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
    };
    return commit;
}

void QuitSequence::Start(const engine::Ref<engine::MonoBehaviour>& host) {
    if (host) host->StartCoroutine(Routine());
}

engine::Coroutine QuitSequence::Routine() {
    SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot04());
    // Nothing in the routine removes this lock, since it ends by quitting.
    InputHub::AddLock(InputLock::Block);
    const task::Task<bool> commit = QuitSequenceLambdas::Commit()();
    // Named: g++ 12 destroys a capturing lambda temporary in a co_yield operand twice.
    auto committing = [commit] { return !commit.IsCompleted(); };
    // The coroutine polls the task instead of blocking on it, so frames go on while the worker
    // writes.
    auto waitCommit = engine::WaitWhile(committing);
    co_yield std::move(waitCommit);
    // The game quits whatever became of the settings; a failed write is logged.
    try {
        // A failure can arrive as false or as an exception, hence the two log calls.
        if (!commit.GetResult()) engine::Debug::LogWarning("QuitSequence: the settings could not be saved");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    co_yield engine::WaitForSeconds(QuitDelaySeconds);
    engine::Application::Quit(0);
}

}  // namespace orvane
