#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "foundation/character/CharacterBase.h"

namespace orvane {

class CharacterBase;
class CharacterCommandSource;

// Passes a command source's moves and commands straight to a character, unfiltered.
class SimpleCommandForwarder : public engine::MonoBehaviour {
public:
    // The character's driver component; may be missing.
    engine::Ref<engine::Component> Driver;
    // The character that receives what the source sends.
    engine::Ref<CharacterBase> Target;

    // Sends the target a zero move, then forwards every move and every command of the source (the
    // commands as the source's stream hands them on) until it is bound again or destroyed.
    void Bind(CharacterCommandSource& source);
    // True without a live driver, or for a driver whose type is exactly one of the two standard
    // drivers (a class derived from one of them is not).
    bool IsDriverAbsentOrKnown() const;

    static void DescribeFields(engine::Fields<SimpleCommandForwarder>& f) {
        f("Driver", &SimpleCommandForwarder::Driver)("Target", &SimpleCommandForwarder::Target);
    }

private:
    rx::Disposable moves_;
    rx::Disposable commands_;
};

}  // namespace orvane
