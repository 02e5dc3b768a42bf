#pragma once

#include "character/CharacterCommandSource.h"
#include "character/ICharacterCheck.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Sits next to a character and forwards the commands of its current driver to it.
class CommandForwarder : public engine::MonoBehaviour, public ICharacterCheck {
public:
    // The source whose commands the character obeys; may be empty.
    engine::Ref<CharacterCommandSource> Driver;

    // The driver becomes source. It does not rebind; callers call Rebind afterwards.
    void SetDriver(const engine::Ref<CharacterCommandSource>& source) { Driver = source; }
    // False when there is no driver.
    bool Rebind() override;

    static void DescribeFields(engine::Fields<CommandForwarder>& f) { f("Driver", &CommandForwarder::Driver); }
};

}  // namespace orvane
