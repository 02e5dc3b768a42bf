#pragma once

#include "character/ride/CarrierRideEvents.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/CharacterEvent.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/ride/ConstraintCarrier.h"
#include "character/ride/IRideListener.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Lets a character ride a carrier: boarding hides its part 0 and ties its carrier body to the
// carrier; leaving shows the part again and lets go. The character keeps obeying the command
// sources it is subscribed to while it rides.
class CarrierRider : public engine::MonoBehaviour {
public:
    // The visuals part hidden while riding.
    static constexpr int32_t RidingPartKey = 0;

    // Hands a command source's moves and commands to one character, as they come.
    class CommandForwarder {
    public:
        explicit CommandForwarder(engine::Ref<CharacterBase> character) : character_(std::move(character)) {}
        void OnMove(const engine::Vector2& move) const { character_->ReceiveMoveInput(move); }
        void OnCommand(CharacterEvent command) const { character_->ReceiveCommand(ToInt(command)); }
        const engine::Ref<CharacterBase>& Character() const { return character_; }

    private:
        engine::Ref<CharacterBase> character_;
    };

    engine::Ref<CharacterVisuals> visuals;
    engine::Ref<ConstraintCarrier> carrier;
    engine::Ref<CarrierRideEvents> rideEvents;
    // Told about the rider itself.
    engine::Ref<IRideListener> forwardTo;
    // Told about the objects of a ride.
    engine::Ref<IRideListener> notifyTarget;

    // Subscribes the source's moves and commands, forwarded to the character on this object, for
    // the rider's life. A null access when the object carries no character.
    void SubscribeCommands(CharacterCommandSource& source);

    void OnBoarded(const CarrierRideEvents::Boarding& boarding);
    void OnLeft(const engine::Ref<engine::GameObject>& other);

    void Awake() override;
    void Start() override;

    static void DescribeFields(engine::Fields<CarrierRider>& f) {
        f("visuals", &CarrierRider::visuals)("carrier", &CarrierRider::carrier)("rideEvents", &CarrierRider::rideEvents)(
            "forwardTo", &CarrierRider::forwardTo)("notifyTarget", &CarrierRider::notifyTarget);
    }

private:
    // Listeners that are absent (none set, none on the object) are told nothing.
    void Announce(const engine::Ref<IRideListener>& listener);
};

}  // namespace orvane
