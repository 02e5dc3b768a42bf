/*
 * Routes the current driver's commands and moves into the character. Initialize chooses and binds
 * the first driver; a later change takes SetDriver and then Rebind. Binding calls back into
 * OnCommandBinding, which subscribes the two handlers.
 */
#include "character/commands/CommandForwarder.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/DriverComponentB.h"
#include "gameplay/LinkGauge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

#include <typeinfo>

namespace orvane {

namespace {
// Compares the dynamic type, so a class derived from the given one does not match.
bool IsExactly(const CharacterCommandSource& source, const std::type_info& type) { return typeid(source) == type; }
}  // namespace

void CommandForwarder::SetDriver(const engine::Ref<CharacterCommandSource>& source) {
    if (!source && DefaultDriver && IsExactly(*DefaultDriver, typeid(DriverComponentB))) Driver = DefaultDriver;
    else Driver = source;
}

bool CommandForwarder::Rebind() {
    if (!Driver) return false;
    Driver->Bind(*this);
    return true;
}

bool CommandForwarder::HasStandardDriver() const {
    if (!Driver) return true;
    return IsExactly(*Driver, typeid(DriverComponentB)) || IsExactly(*Driver, typeid(BehaviourTreeSwitch));
}

void CommandForwarder::OnCommandBinding(CharacterCommandSource::Binding& binding) {
    // Clears the former driver's last move, since the new source may not publish one straight
    // away.
    Character->ReceiveMoveInput(engine::Vector2::zero());
    binding.SubscribeMove([this](const engine::Vector2& move) { OnMove(move); });
    binding.Subscribe([this](CharacterEvent command) { OnCommand(ToInt(command)); });
}

void CommandForwarder::OnCommand(int32_t command) {
    CharacterBase& character = *Character;
    // Command 29 ends here when it is refused, while 64 sets the latch and is still forwarded
    // below.
    if (command == SpecialCommand && character.Selectable() && !LinkGauge::IsFull(character)) return;
    if (command == HoldCommand) character.SetCommandLatch(true);
    character.ReceiveCommand(character.Flag26() && command == AttackCommand ? AttackCommandIn68Mode : command);
}

void CommandForwarder::Initialize() {
    if (!Driver && CompareTag(CharacterBase::kPlayerSideTag)) Driver = GetComponent<DriverComponentB>();
    // Stored after the lookup so that a driver just found on the object also becomes the fallback.
    DefaultDriver = Driver;
    if (Driver) Driver->Bind(*this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CommandForwarder, CommandForwarder)
