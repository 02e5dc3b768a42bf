/*
 * Turns weighted drop rows into pickups standing in the scene. SpawnDrops resolves the owner's
 * group to an item row and a money row, SpawnByLottery draws one entry from a row, and Spawn
 * places one pickup per count. Missing tables, places or parents throw; SpawnDrops catches and
 * logs them, while callers of the other methods receive them. A missing prefab or pickup component
 * is just logged, so the remaining pickups of the draw still go ahead.
 */
#include "gameplay/DropSpawner.h"

#include "gameplay/GameLayers.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/PickupMarker.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemPrefabTable.h"
#include "gameplay/ItemService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/DropTableGroupData.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace orvane {

void DropSpawner::SpawnDrops() {
    try {
        if (!Owner || !Owner->Calculator) throw engine::NullReferenceException("DropSpawner: the owner has no parameters");
        if (!MasterDataHost::HasInstance()) throw std::logic_error("DropSpawner: no master data");
        const auto host = MasterDataHost::Instance();
        const int32_t groupId = Owner->Calculator->CorrectionKey();
        const auto group = DropTableGroupData::OfRarity(*host, groupId);
        if (!group) throw std::runtime_error(fmt::format("no drop group {}", groupId));
        const auto items = DropItemTableData::OfTable(*host, (*group)->ItemTableId());
        if (!items) throw std::runtime_error(fmt::format("no drop item table {}", (*group)->ItemTableId()));
        // Runs before the money table is looked up, so a missing money row costs the money and not
        // the items.
        SpawnFromGroup(items);
        if (GameState::IsQuestActive) return;  // no money during quests
        const auto money = DropMoneyTableData::OfTable(*host, (*group)->MoneyTableId());
        if (!money) throw std::runtime_error(fmt::format("no drop money table {}", (*group)->MoneyTableId()));
        SpawnFromMoneyRow(money);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(DropFailedText) + e.what());
    }
}

void DropSpawner::SpawnFromGroup(const DropItemTableData& row) { SpawnFromRow(row); }

void DropSpawner::SpawnFromMoneyRow(const DropMoneyTableData& row) { SpawnFromRow(row); }

// Works for both row types because they share accessor names. The definition can sit in the source
// file since the private template is instantiated just by the two methods above.
template <class Row>
void DropSpawner::SpawnFromRow(const Row& row) {
    if (!row) throw std::invalid_argument(std::string(Row::TableName) + ": the row does not exist");
    // The three arrays run in parallel, with index 0 standing for no drop. With weights {50, 30,
    // 15, 5}, drawing index 2 spawns Count2 pickups of Item2.
    SpawnByLottery({0, row->Item1(), row->Item2(), row->Item3()},
                   {row->NoneWeight(), row->Weight1(), row->Weight2(), row->Weight3()},
                   {0, row->Count1(), row->Count2(), row->Count3()});
}

void DropSpawner::SpawnByLottery(const Entries& ids, const Entries& weights, const Entries& counts) {
    const auto drawn = DropDraw::DrawIndex(DropDraw::Weights(weights), "DropSpawner");
    // An id of 0 ends the draw as well, so an empty item column yields nothing even if it carries
    // weight.
    if (!drawn || ids[*drawn] == 0) return;
    const int32_t id = ids[*drawn];
    // A count of zero or less spawns nothing.
    for (int32_t i = 0; i < counts[*drawn]; ++i) {
        // Origin wins when both are set; Owner is needed just when there is no origin.
        if (Origin) SpawnAtOrigin(id, Origin);
        else SpawnNearObject(id, Owner);
    }
}

void DropSpawner::SpawnNearObject(int32_t itemId, const engine::Ref<engine::Component>& component) {
    if (!component) throw engine::NullReferenceException("DropSpawner: no object to drop at");
    Spawn(itemId, component->transform(), OwnerDropBack);
}

void DropSpawner::SpawnAtOrigin(int32_t itemId, const engine::Ref<engine::Transform>& origin) {
    Spawn(itemId, origin, 0.0f);
}

// The prefab is checked before the drop parent, so an item without one is logged and skipped even
// in a scene that lacks the parent object.
void DropSpawner::Spawn(int32_t itemId, const engine::Ref<engine::Transform>& place, float back) {
    const auto items = GlobalGameState::Items();
    const engine::Ref<ItemPrefabTable> table = items ? items->ItemPrefabs() : engine::Ref<ItemPrefabTable>();
    if (!table) throw std::logic_error("DropSpawner: no item prefab table is registered");
    const engine::Ref<engine::GameObject> prefab = table->PrefabOf(itemId);
    if (!prefab) {
        engine::Debug::LogError(fmt::format(fmt::runtime(MissingPrefabFormat), itemId));
        return;
    }
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    const engine::Ref<engine::Object> found =
        directory && directory->Registry ? directory->Registry->TryGetObject(DropParentName) : engine::Ref<engine::Object>();
    auto* anchor = dynamic_cast<engine::GameObject*>(found.get());
    if (!anchor) throw std::logic_error(std::string("DropSpawner: no drop parent object ") + DropParentName);
    // Pickups become siblings of the named object, not its children.
    engine::Transform* parent = anchor->transform()->parent().get();
    if (!place) throw engine::NullReferenceException("DropSpawner: no place to drop at");

    // Grounding moves the place itself, so the owner or origin is left standing on the ground
    // afterwards.
    engine::Vector3 position = PlaceOnGround(place)->position();
    // Shifts the copied position along world z, whichever way the owner faces: a place grounded at
    // (2, 0, 7) with back 0.5 gives (2, 0, 6.5). The height remains that of the ground under the
    // place, not under the shifted point.
    position.z -= back;
    const engine::Ref<engine::GameObject> instance =
        engine::Object::Instantiate(prefab, position, engine::Quaternion::identity(), parent);
    engine::Ref<PickupMarker> marker = instance->GetComponent<PickupMarker>();
    // Added just when the prefab brings no marker, so a marker already there is reused.
    if (!marker) marker = instance->AddComponent<PickupMarker>();
    marker->Flag = false;
    const engine::Ref<AsyncParticleController> pickup = instance->GetComponent<AsyncParticleController>();
    if (!pickup) {
        engine::Debug::LogError(fmt::format("DropSpawner: the pickup prefab of item {} has no pickup component", itemId));
        // The instance is not destroyed here; it stays in the scene with its marker, but its drop
        // is not started.
        return;
    }
    // The result is not awaited, so the loop in SpawnByLottery goes on to the next pickup.
    AsyncParticleController::DropAsync(pickup).Forget();
}

const engine::Ref<engine::Transform>& DropSpawner::PlaceOnGround(const engine::Ref<engine::Transform>& transform) {
    const engine::Vector3 p = transform->position();
    engine::RaycastHit hit;
    // Starting above the transform also finds ground that it has sunk below. At y = 3 the ray runs
    // from 13 down to -87, covering 10 units above the transform and 90 below.
    if (engine::Physics::Raycast(p + engine::Vector3::up() * GroundRayHeight, engine::Vector3::down(), hit,
                                 GroundRayLength, GameLayers::Mask(GameLayers::Ground())))
        transform->set_position(engine::Vector3(p.x, hit.point().y, p.z));
    return transform;
}

}  // namespace orvane
