/*
 * Copies one of the registry's entries into the scene beneath another, both chosen by kind name.
 * Awake takes the registry from the same game object and must run before GetEntry or Place.
 */
#include "field/map/FieldObjectPlacer.h"
#include "field/map/FieldObjectPlacerLink.h"

#include "field/map/PlacementKind.h"
#include "field/objects/PrefabRegistry.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace orvane {

void FieldObjectPlacer::Awake() { Registry = GetComponent<PrefabRegistry>(); }

engine::Ref<engine::GameObject> FieldObjectPlacer::GetEntry(const std::string& kindName) const {
    for (const PlacementKind kind : {PlacementKind::Marker, PlacementKind::Player, PlacementKind::ExitHub,
                                     PlacementKind::StageRoot}) {
        // The enum value is the index into PlacementKindNames, so the order of that table must
        // follow the enum.
        if (kindName != PlacementKindNames[static_cast<size_t>(kind)]) continue;
        switch (kind) {
            case PlacementKind::Marker: return Registry->FieldMarkerEntry();
            case PlacementKind::Player: return Registry->PlayerEntry();
            case PlacementKind::StageRoot: return Registry->StageRootEntry();
            case PlacementKind::ExitHub: return Registry->ExitHubEntry();
        }
    }
    // Reached when the name equals none of the four; the match is exact, so a difference in letter
    // case also throws.
    throw std::invalid_argument(kindName + UnknownKindText);
}

engine::Ref<engine::GameObject> FieldObjectPlacer::Place(const std::string& kindName, const engine::Vector3& position,
                                                         const std::string& parentKindName) const {
    const engine::Ref<engine::GameObject> entry = GetEntry(kindName);
    // Both names are resolved before anything is made, so an unknown parent name throws without
    // leaving a copy behind.
    const engine::Ref<engine::GameObject> parent = GetEntry(parentKindName);
    return engine::Object::Instantiate(entry, position, engine::Quaternion::identity(), parent->transformPtr());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldObjectPlacer, FieldObjectPlacer)
ENGINE_REGISTER_TYPE_NAMED(orvane::FieldObjectPlacerLink, FieldObjectPlacerLink)
