#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace orvane {

class AttackSpec;

// A field object that breaks on its first hit. So far: the broken flag and the hit event; the
// pieces, drops and the record of the break come with the field's breakables.
class BreakableMapObject : public engine::MonoBehaviour {
public:
    // Raised after a hit broke (or found broken) the object.
    engine::Event<const std::shared_ptr<AttackSpec>&> Hit;
    bool IsBroken = false;

    // Breaks the object, then raises Hit with the attack.
    void ApplyHit(const std::shared_ptr<AttackSpec>& attack);
    // Marks the object broken; a second call does nothing.
    void Break();
};

}  // namespace orvane
