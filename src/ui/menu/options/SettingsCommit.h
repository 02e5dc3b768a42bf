#pragma once

#include "task/Task.h"

namespace orvane {

// The menus' commits of the settings: the model is read on the main thread, the system save is
// written on a worker (under the save storage's file lock), and a written save becomes the model's
// basis back on the main thread. Commits may overlap (the options screen's close, a rebinding, a
// language change); each is numbered when it reads the model, and a write or a completion older
// than one already made is dropped, so the file and the basis never go back to an older snapshot.
class SettingsCommit {
public:
    // True when nothing needed writing, the save was written or a newer commit wrote over it; false
    // when the write failed. An error of the write ends the task.
    static task::Task<bool> RunOnWorkerAsync(bool force);
};

}  // namespace orvane
