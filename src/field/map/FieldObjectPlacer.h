#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

namespace orvane {

class PrefabRegistry;

// Places prefab registry entries chosen by a placement kind name; driven by scene bindings.
class FieldObjectPlacer : public engine::MonoBehaviour {
public:
    static constexpr const char* UnknownKindText = " is not a placement kind";

    // The prefab registry of the same object, taken on wake.
    engine::Ref<PrefabRegistry> Registry;

    // The entry of the kind whose name equals kindName (compared in the order 0, 1, 3, 2): Marker the
    // registry's FieldMarker entry, Player its player entry, StageRoot the stage root, ExitHub the exit
    // hub. Another name throws std::invalid_argument (the name, then a fixed text); a missing entry
    // fails in the registry's accessor.
    engine::Ref<engine::GameObject> GetEntry(const std::string& kindName) const;
    // An instance of the kind's entry at the position, unrotated, under the parent kind's entry.
    engine::Ref<engine::GameObject> Place(const std::string& kindName, const engine::Vector3& position,
                                          const std::string& parentKindName) const;
    engine::Ref<engine::GameObject> Place(const std::string& kindName, const engine::Vector3& position,
                                          const char* parentKindName) const {
        return Place(kindName, position, std::string(parentKindName));
    }

protected:
    void Awake() override;
};

}  // namespace orvane
