#pragma once

#include "event/services/ReelGamePhase.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// The scene's reel game as event scripts drive it. The game flow's controller implements it and sets
// the look-up of the scene's game when the library loads; until then there is none.
class IReelGame {
public:
    virtual ~IReelGame() = default;

    // The last published phase.
    virtual std::int32_t Mode() const = 0;
    // Starts a game with the table key.
    virtual void Begin(std::int32_t tableKey) = 0;
    // Hands the event to the game's flow machine.
    virtual void SendEvent(ReelGamePhase event) = 0;
    // Takes the player's pending yes answer (or no answer): true once for each one raised.
    virtual bool TakeAnswer(bool yes) = 0;

    // The game in the hub's slot, or none.
    static engine::Ref<IReelGame> Current() { return current_ ? current_() : engine::Ref<IReelGame>(); }

    using CurrentFn = engine::Ref<IReelGame>();
    // Returns the look-up set before.
    static CurrentFn* SetCurrent(CurrentFn* current) {
        CurrentFn* old = current_;
        current_ = current;
        return old;
    }

private:
    static inline constinit CurrentFn* current_ = nullptr;
};

}  // namespace orvane
