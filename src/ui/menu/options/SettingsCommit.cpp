/*
 * Writes a snapshot of the settings on a worker and then makes it the model's basis. The snapshot
 * gets its number before the write is queued, and that number settles both the order on disk,
 * under the mutex, and the order of completions after the await.
 */
#include "ui/menu/options/SettingsCommit.h"

#include "boot/settings/SystemSettingsModel.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"

#include "task/ThreadPool.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace orvane {

namespace {

enum class WriteResult { Failed, Written, Superseded };

struct CommitOrder {
    std::mutex mutex;
    std::uint64_t written = 0;  // guarded by the mutex: the newest snapshot on disk
    std::uint64_t prepared = 0;  // main thread
    std::uint64_t completed = 0;  // main thread: the newest snapshot made the basis
};

CommitOrder& Order() {
    static CommitOrder order;
    return order;
}

}  // namespace

task::Task<bool> SettingsCommit::RunOnWorkerAsync(bool force) {
    const engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    const std::shared_ptr<SystemSaveData> save = model->PrepareCommit(force);
    if (!save) co_return true;
    const std::uint64_t number = ++Order().prepared;
    const task::Task<WriteResult> write = task::RunOnThreadPool([save, number] {
        CommitOrder& order = Order();
        const std::lock_guard<std::mutex> lock(order.mutex);
        // Commit 2 may take the lock before commit 1: written is then 2, and commit 1 stops here
        // because 1 < 2, which the caller still sees as true.
        if (number < order.written) return WriteResult::Superseded;
        if (!SaveManager::SaveSystem(save)) return WriteResult::Failed;
        // Set only after a successful save, so a failed write does not block an older snapshot.
        order.written = number;
        return WriteResult::Written;
    });
    const WriteResult result = co_await write;
    if (result == WriteResult::Written && number > Order().completed) {
        Order().completed = number;
        if (model) model->CompleteCommit(save, true);
    }
    co_return result != WriteResult::Failed;
}

}  // namespace orvane
