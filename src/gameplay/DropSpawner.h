#pragma once

#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>

namespace orvane {

class CharacterComponent;

// Puts item pickups into the field for one spawn: the drops of a defeated unit, of a broken object
// or of a passive skill. Draws from the weighted drop rows, instantiates each drawn item's pickup
// prefab of the scene's ItemPrefabTable on the ground under the drop parent, and starts its hop.
class DropSpawner {
public:
    // The registry name of the object whose parent takes the pickups.
    static constexpr const char* DropParentName = "DropParent";
    // What precedes the failure's message when the drops of a unit fail.
    static constexpr const char* DropFailedText = "DropSpawner: the drops failed: ";
    static constexpr const char* MissingPrefabFormat = "DropSpawner: no pickup prefab for item {}";
    // The ground ray starts this far above the transform and reaches this far down.
    static constexpr float GroundRayHeight = 10.0f;
    static constexpr float GroundRayLength = 100.0f;
    // A unit's pickups appear this far behind it (toward -z).
    static constexpr float OwnerDropBack = 0.5f;

    using Entries = std::array<int32_t, 4>;

    DropSpawner() = default;
    explicit DropSpawner(engine::Ref<engine::Transform> origin) : Origin(std::move(origin)) {}

    // The defeated unit: its parameter calculator's correction key is its drop group.
    engine::Ref<CharacterComponent> Owner;
    // Where the drops appear when set (grounded there); else at the owner.
    engine::Ref<engine::Transform> Origin;

    // The owner's drops: one draw from its group's item table, then (outside quests) one from its
    // money table. A failure (no group, item or money table, no prefab table or drop parent) ends
    // the drops with an error; pickups spawned before it stay.
    void SpawnDrops();
    // One draw over the row; std::invalid_argument for a row that does not exist.
    void SpawnFromGroup(const DropItemTableData& row);
    void SpawnFromMoneyRow(const DropMoneyTableData& row);
    // Draws one of the four entries (entry 0 draws nothing) and spawns its count of pickups.
    void SpawnByLottery(const Entries& ids, const Entries& weights, const Entries& counts);
    // One pickup of the item at the component's grounded place, 0.5 toward -z. An item without a
    // prefab logs an error and spawns nothing; std::logic_error without a prefab table or drop parent.
    void SpawnNearObject(int32_t itemId, const engine::Ref<engine::Component>& component);
    // One pickup of the item at the grounded transform; failures as SpawnNearObject.
    void SpawnAtOrigin(int32_t itemId, const engine::Ref<engine::Transform>& origin);
    // Moves the transform down (or up) onto the ground layer below it, keeping x and z; a ray that
    // hits nothing leaves it. Returns the transform.
    static const engine::Ref<engine::Transform>& PlaceOnGround(const engine::Ref<engine::Transform>& transform);

private:
    template <class Row>
    void SpawnFromRow(const Row& row);
    void Spawn(int32_t itemId, const engine::Ref<engine::Transform>& place, float back);
};

}  // namespace orvane
