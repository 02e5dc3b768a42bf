#pragma once

namespace orvane {

// Questions about the current area definition (GlobalGameState::CurrentArea) for code below the
// field, which registers the answers when it loads. Each is false without a current area, and
// while nothing is registered.
class CurrentAreaQueries {
public:
    using QueryFn = bool();

    static inline constinit QueryFn* HasEventEntriesHook = nullptr;
    static inline constinit QueryFn* AnyMarkedEventAvailableHook = nullptr;
    static inline constinit QueryFn* AllNumberedEventsFlaggedHook = nullptr;

    // The area has an event entry list with at least one entry.
    static bool HasEventEntries() { return HasEventEntriesHook && HasEventEntriesHook(); }
    static bool AnyMarkedEventAvailable() { return AnyMarkedEventAvailableHook && AnyMarkedEventAvailableHook(); }
    static bool AllNumberedEventsFlagged() { return AllNumberedEventsFlaggedHook && AllNumberedEventsFlaggedHook(); }
};

}  // namespace orvane
