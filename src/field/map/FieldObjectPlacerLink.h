/*
 * Passes placement calls on to the FieldObjectPlacer of the same object and returns what it
 * returns. Awake fetches that placer, so a call made before waking has nothing to forward to.
 */
#pragma once

#include "field/map/FieldObjectPlacer.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace orvane {

// Forwards placements to the field object placer of its object, taken on wake.
class FieldObjectPlacerLink : public engine::MonoBehaviour {
public:
    engine::Ref<FieldObjectPlacer> Placer;

    engine::Ref<engine::GameObject> Place(const std::string& kindName, const engine::Vector3& position,
                                          const std::string& parentKindName) const {
        return Placer->Place(kindName, position, parentKindName);
    }
    engine::Ref<engine::GameObject> Place(const std::string& kindName, const engine::Vector3& position,
                                          const char* parentKindName) const {
        // The C string goes to the placer's own overload, which builds the std::string.
        return Placer->Place(kindName, position, parentKindName);
    }

protected:
    void Awake() override { Placer = GetComponent<FieldObjectPlacer>(); }
};

}  // namespace orvane
