/*
 * Connects a source's command and move streams to one receiver at a time through a single reusable
 * binding. Bind releases what the receiver held elsewhere, empties this source's binding, gives it
 * the receiver's lifetime and lets the receiver subscribe. The lifetime must be set before either
 * subscribe call, because both throw without one.
 */
#include "character/commands/CharacterCommandSource.h"

#include "character/commands/ICharacterCheck.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Component& CharacterCommandSource::Binding::CheckedLifetime() const {
    if (!lifetime_) throw engine::NullReferenceException("The command binding has no live receiver.");
    return *lifetime_;
}

void CharacterCommandSource::Binding::Subscribe(std::function<void(CharacterEvent)> handler) {
    engine::Component& lifetime = CheckedLifetime();
    // A burst collapses into its last command: if 17 and then 64 are published in the same frame,
    // the handler sees only 64.
    commandSubscription_ = owner_->Commands.AsObservable()
                               .ThrottleFrame(1)
                               .Subscribe([handler = std::move(handler)](const CharacterEvent& e) { handler(e); })
                               .AddTo(&lifetime);
}

void CharacterCommandSource::Binding::SubscribeMove(std::function<void(const engine::Vector2&)> handler) {
    engine::Component& lifetime = CheckedLifetime();
    moveSubscription_ = owner_->MoveInput.AsObservable().Subscribe(std::move(handler)).AddTo(&lifetime);
}

void CharacterCommandSource::Binding::Dispose() {
    commandSubscription_.Dispose();
    moveSubscription_.Dispose();
}

const std::shared_ptr<CharacterCommandSource::Binding>& CharacterCommandSource::GetBinding() {
    // Receivers served earlier may still hold this same object, which is why Bind compares
    // lifetimes before it disposes an old binding.
    if (!binding_) binding_ = std::make_shared<Binding>(engine::Ref<CharacterCommandSource>(this));
    return binding_;
}

void CharacterCommandSource::Bind(ICharacterCheck& receiver) {
    engine::Component* lifetime = receiver.GetBindingLifetime();
    // The receiver's old binding is left only while it still serves this receiver: a source that
    // has since moved on to another receiver keeps that one's subscriptions.
    if (const std::shared_ptr<Binding> old = receiver.GetCommandBinding(); old && old->Lifetime().get() == lifetime)
        old->Dispose();
    const std::shared_ptr<Binding>& binding = GetBinding();
    receiver.SetCommandBinding(binding);
    // The former receiver's subscriptions end before the lifetime changes and new handlers are
    // added, so the two receivers do not share the source.
    binding->Dispose();
    binding->SetLifetime(engine::Ref<engine::Component>(lifetime));
    receiver.OnCommandBinding(*binding);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterCommandSource, CharacterCommandSource)
