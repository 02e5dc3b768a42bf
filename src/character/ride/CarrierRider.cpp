/*
 * Reacts to a character's ride events by toggling a visuals part, tying or freeing the carrier
 * body and informing the listeners. Awake fills the references, Start subscribes to the events,
 * and from then on OnBoarded and OnLeft do the work.
 */
#include "character/ride/CarrierRider.h"

#include "character/commands/ICharacterCheck.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void CarrierRider::Awake() {
    // Fields that are already set are kept. The two listeners use the same lookup, so when both
    // are unset one component may receive both kinds of announcement.
    if (!visuals) visuals = GetComponent<CharacterVisuals>();
    if (!carrier) carrier = GetComponent<ConstraintCarrier>();
    if (!rideEvents) rideEvents = GetComponent<CarrierRideEvents>();
    if (!forwardTo) forwardTo = GetComponent<IRideListener>();
    if (!notifyTarget) notifyTarget = GetComponent<IRideListener>();
}

void CarrierRider::Start() {
    // The callbacks hold a Ref and test it, so an event that arrives once this component is gone
    // does nothing.
    const engine::Ref<CarrierRider> self(this);
    rideEvents->Boarded
        .Subscribe([self](const CarrierRideEvents::Boarding& boarding) {
            if (self) self->OnBoarded(boarding);
        })
        .AddTo(this);
    rideEvents->Left
        .Subscribe([self](const engine::Ref<engine::GameObject>& other) {
            if (self) self->OnLeft(other);
        })
        .AddTo(this);
    Announce(forwardTo);
}

void CarrierRider::OnBoarded(const CarrierRideEvents::Boarding& boarding) {
    visuals->SetPartActive(RidingPartKey, false);
    carrier->SetCarrier(boarding.Carrier);
    if (notifyTarget) notifyTarget->OnRideObjectAnnounced(boarding.Object);
}

void CarrierRider::OnLeft(const engine::Ref<engine::GameObject>& other) {
    visuals->SetPartActive(RidingPartKey, true);
    // A leave event may come without a carrier being followed; there is nothing to let go of then.
    if (carrier->constraint->sourceCount() > 0) carrier->SetCarrier({});
    // A character driven by the player's or a behaviour tree's source is not handed on.
    const engine::Ref<ICharacterCheck> check = other ? other->GetComponent<ICharacterCheck>() : engine::Ref<ICharacterCheck>();
    // An object without a driver check is handed on, and so is a null one, so the listener must
    // accept null.
    if (notifyTarget && (!check || !check->HasStandardDriver())) notifyTarget->OnRideObjectAnnounced(other);
    Announce(forwardTo);
}

void CarrierRider::Announce(const engine::Ref<IRideListener>& listener) {
    if (listener) listener->OnRiderAnnounced(*this);
}

void CarrierRider::SubscribeCommands(CharacterCommandSource& source) {
    const engine::Ref<CharacterBase> character = GetComponent<CharacterBase>();
    // Fails here, at subscription, when there is no character, instead of at the first move or
    // command.
    character.Checked();
    // Both subscriptions share the forwarder and keep it alive through their captures.
    auto forwarder = std::make_shared<const CommandForwarder>(character);
    source.MoveInput.Subscribe([forwarder](const engine::Vector2& move) { forwarder->OnMove(move); }).AddTo(this);
    source.Commands.Subscribe([forwarder](const CharacterEvent& command) { forwarder->OnCommand(command); }).AddTo(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CarrierRider, CarrierRider)
