#pragma once

#include "engine/core/Ref.h"
#include "task/Task.h"

#include <functional>

namespace orvane {

class OptionRowLanguage;

// The language row's switch after its dialog was answered yes.
class LocaleSwitcher {
public:
    static constexpr const char* SaveFailedMessage = "LocaleSwitcher: the settings could not be saved";

    // The switch, then the confirm sound, then the row closes its dialog and takes the focus back.
    // A failed switch leaves the dialog open (its buttons still answer).
    static task::Task<void> ConfirmLocaleAsync(engine::Ref<OptionRowLanguage> row);
    // Nothing when the row's code is the current one. Otherwise the locale setting takes the code,
    // the string tables and localized assets are dropped, the settings are saved on a worker, and
    // the localization's initialisation is awaited. An error of a step ends the task with it, and
    // so does a save the storage refused.
    static task::Task<void> ChangeLocaleAsync(engine::Ref<OptionRowLanguage> row);
};

// The locale switch's commit: the model committed (not forced) with the file written on a worker.
class LocaleSwitcherLambdas {
public:
    static const std::function<task::Task<bool>()>& Commit();
};

}  // namespace orvane
