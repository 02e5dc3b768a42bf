#pragma once

#include "character/commands/CharacterCommandSource.h"
#include "character/commands/CommandReceiver.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Sits next to a character and hands it the commands and moves of its current driver (one command
// source at a time), with three rewrites: the special command 29 is dropped while the character is
// selectable and the link gauge of its partner (LinkGauge) is not full, 64 sets the hold latch, and 17 becomes
// 68 while the character's command-68 mode (Flag26) is set.
class CommandForwarder : public CommandReceiver {
public:
    static constexpr int32_t SpecialCommand = 29;
    static constexpr int32_t HoldCommand = 64;
    static constexpr int32_t AttackCommand = 17;
    static constexpr int32_t AttackCommandIn68Mode = 68;

    // The source whose commands the character obeys; may be empty.
    engine::Ref<CharacterCommandSource> Driver;
    // The driver found at start, kept to fall back to.
    engine::Ref<CharacterCommandSource> DefaultDriver;
    // The character that receives the commands.
    engine::Ref<CharacterBase> Character;

    // The driver becomes source; a missing or destroyed source gives way to a default driver of
    // class DriverComponentB. It does not rebind; callers call Rebind afterwards.
    void SetDriver(const engine::Ref<CharacterCommandSource>& source);
    // False when there is no driver; otherwise binds the driver to this forwarder.
    bool Rebind() override;
    bool HasStandardDriver() const override;
    // Zeroes the character's move, then subscribes OnMove and OnCommand.
    void OnCommandBinding(CharacterCommandSource::Binding& binding) override;
    void OnMove(const engine::Vector2& move) {
        CharacterBase* character = Character.get();
        if (!character) throw engine::NullReferenceException();
        character->ReceiveMoveInput(move);
    }
    void OnCommand(int32_t command);
    // At start: a player-side object without a driver takes its DriverComponentB; the driver is
    // kept as the default and bound.
    void Initialize();

    void Start() override { Initialize(); }

    static void DescribeFields(engine::Fields<CommandForwarder>& f) {
        f("Driver", &CommandForwarder::Driver)("Character", &CommandForwarder::Character);
    }
};

}  // namespace orvane
