#pragma once

#include "engine/core/Event.h"

#include <string>

namespace orvane {

// The scene director's switch events as the code below it reaches them: the director sets these
// hooks when the library loads. Left unset, there is no director: it is never created, adding a
// handler gives 0 and removing one does nothing.
struct SceneSwitchHooks {
    using SwitchEvent = engine::Event<const std::string&, const std::string&>;
    using Handler = SwitchEvent::Handler;
    using HandlerId = SwitchEvent::HandlerId;

    // The director, created when there is none: whether there is one afterwards.
    using DirectorFn = bool();
    inline static constinit DirectorFn* Director = nullptr;
    // Whether a director exists, without creating one.
    using HasDirectorFn = bool();
    inline static constinit HasDirectorFn* HasDirector = nullptr;
    // Adds a handler to the switch-started or switch-completed event of the director (created when
    // there is none).
    using AddStartedFn = HandlerId(Handler handler, const void* owner);
    inline static constinit AddStartedFn* AddStarted = nullptr;
    using AddCompletedFn = HandlerId(Handler handler, const void* owner);
    inline static constinit AddCompletedFn* AddCompleted = nullptr;
    // Removes a handler from the director's event (created when there is none).
    using RemoveStartedFn = void(HandlerId id);
    inline static constinit RemoveStartedFn* RemoveStarted = nullptr;
    using RemoveCompletedFn = void(HandlerId id);
    inline static constinit RemoveCompletedFn* RemoveCompleted = nullptr;

    static bool EnsureDirector() { return Director && Director(); }
    static bool DirectorExists() { return HasDirector && HasDirector(); }
};

}  // namespace orvane
