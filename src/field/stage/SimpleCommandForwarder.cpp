/*
 * Subscribes a character to the two streams of a command source. Bind drops the old pair of
 * subscriptions before it makes the new one, so a second call does not deliver twice. Both
 * handlers read Target when a value arrives, so a target exchanged later receives what follows.
 */
#include "field/stage/SimpleCommandForwarder.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/commands/DriverComponentB.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/TypeRegistry.h"

#include <typeinfo>

namespace orvane {

void SimpleCommandForwarder::Bind(CharacterCommandSource& source) {
    // Target has to be set before binding; the handlers below do test it, because it may go away
    // later.
    Target->ReceiveMoveInput(engine::Vector2());
    moves_.Dispose();
    commands_.Dispose();
    const engine::Ref<SimpleCommandForwarder> self(this);
    moves_ = source.MoveInput.AsObservable()
                 .Subscribe([self](const engine::Vector2& move) {
                     if (self && self->Target) self->Target->ReceiveMoveInput(move);
                 })
                 .AddTo(this);
    commands_ = source.Commands.AsObservable()
                    .ThrottleFrame(1)
                    .Subscribe([self](const CharacterEvent& command) {
                        if (self && self->Target) self->Target->ReceiveCommand(ToInt(command));
                    })
                    .AddTo(this);
}

bool SimpleCommandForwarder::IsDriverAbsentOrKnown() const {
    const engine::Component* driver = Driver.get();
    if (!driver) return true;
    const std::type_info& type = typeid(*driver);
    return type == typeid(DriverComponentB) || type == typeid(BehaviourTreeSwitch);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SimpleCommandForwarder, SimpleCommandForwarder)
