#pragma once

#include "character/CharacterEvent.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane {

class ICharacterCheck;

// A source of character commands (player input, a behaviour tree, a script): a command stream and a
// move stream, bound to one receiver at a time (a character's command forwarder). Commands reach
// the receiver one update frame after the last of a burst (the last of a frame wins); moves at once.
class CharacterCommandSource : public engine::MonoBehaviour {
public:
    // The subscriptions of one receiver to the source's streams; one per source, never replaced.
    class Binding {
    public:
        explicit Binding(engine::Ref<CharacterCommandSource> owner) : owner_(std::move(owner)) {}

        // The command stream, throttled by one update frame, into the handler, for the lifetime's life.
        void Subscribe(std::function<void(CharacterEvent)> handler);
        // The move stream into the handler as it comes, for the lifetime's life.
        void SubscribeMove(std::function<void(const engine::Vector2&)> handler);
        // Ends both subscriptions.
        void Dispose();

        const engine::Ref<CharacterCommandSource>& Owner() const { return owner_; }
        // The receiver's component whose destruction ends the subscriptions.
        const engine::Ref<engine::Component>& Lifetime() const { return lifetime_; }
        void SetLifetime(engine::Ref<engine::Component> lifetime) { lifetime_ = std::move(lifetime); }
        bool IsSubscribed() const { return !commandSubscription_.IsDisposed() || !moveSubscription_.IsDisposed(); }

    private:
        engine::Component& CheckedLifetime() const;

        engine::Ref<CharacterCommandSource> owner_;
        engine::Ref<engine::Component> lifetime_;
        rx::Disposable commandSubscription_;
        rx::Disposable moveSubscription_;
    };

    rx::Subject<CharacterEvent> Commands;
    rx::Subject<engine::Vector2> MoveInput;

    // Made on the first call.
    const std::shared_ptr<Binding>& GetBinding();
    // Binds the receiver to this source: it leaves the source it was bound to, this source leaves
    // the receiver it served, and the receiver subscribes its handlers.
    void Bind(ICharacterCheck& receiver);
    // A command into the command stream.
    void Publish(int32_t command) { Commands.OnNext(ToEvent(command)); }

private:
    std::shared_ptr<Binding> binding_;
};

}  // namespace orvane
