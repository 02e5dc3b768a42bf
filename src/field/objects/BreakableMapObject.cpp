/*
 * Turns an intact object into falling pieces once, then fades the pieces and destroys the root. A
 * hit arrives through HitSource or a direct ApplyHit call and reaches Break, whose IsBroken flag
 * switches Update from steering the collider to running the fade. SetDropTable has to come before
 * the break, because Break spawns from whatever DropRow holds at that moment.
 */
#include "field/objects/BreakableMapObject.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "gameplay/DropSpawner.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/MapData.h"
#include "presentation/assets/AssetManager.h"
#include "save/PlayRecords.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "sound/SoundEvent.h"

#include <string>

namespace orvane {

void BreakableMapObject::SetDropTable(int32_t tableId) {
    if (!MasterDataHost::HasInstance()) {
        engine::Debug::LogError("BreakableMapObject: no master data for drop table " + std::to_string(tableId));
        return;
    }
    const auto host = MasterDataHost::Instance();
    const DropTableGroupData group = DropTableGroupData::OfDropNumber(*host, tableId);
    const DropItemTableData row = DropItemTableData::OfTable(*host, group->ItemTableId());
    DropTableId = row->Id();
    // IsStorable logs the four errors when a row is missing.
    if (row.IsStorable(*host)) DropRow = row;
}

// Listeners of Hit see IsBroken already set. A repeated hit changes nothing in Break, but Hit is
// still raised for it.
void BreakableMapObject::ApplyHit(const std::shared_ptr<AttackSpec>& attack) {
    Break();
    Hit(attack);
}

void BreakableMapObject::Break() {
    if (IsBroken) return;
    // Set before the other steps, so they run once however many hits arrive.
    IsBroken = true;
    if (IntactRenderer) IntactRenderer->set_enabled(false);
    if (IntactPart) IntactPart->gameObject()->SetActive(false);
    if (Collider) Collider->set_enabled(false);
    if (!Pieces) return;
    Pieces->SetActive(true);
    Record();
    for (const auto& body : PieceBodies)
        if (body) body->set_useGravity(true);
    SpawnDrops(DropRow);
    PlayBreakSound();
}

void BreakableMapObject::SpawnDrops(const DropItemTableData& row) {
    if (DropTableId == 0 || !row) return;
    Drops = std::make_shared<DropSpawner>(transform());
    try {
        Drops->SpawnFromGroup(row);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BreakableMapObject: the drops of ") + SaveKey + " failed: " + e.what());
    }
}

// Adds an entry to the global list. MapId comes from a map row that shows the active scene;
// without master data or such a row it keeps its default.
void BreakableMapObject::Record() const {
    BrokenMapObjectsT record;
    record.ObjectName = SaveKey;
    record.OddCycle = GameState::DayPhase == 1;
    const std::string scene = SceneDirector::HasInstance() ? SceneDirector::Instance()->ActiveSceneName() : std::string();
    if (MasterDataHost::HasInstance()) {
        const MapData map = MasterDataHost::Instance()->Find<MapData>(
            [&scene](const MapData& row) { return row.ShowsScene(scene); });
        if (map) record.MapId = map->Id();
    }
    GameState::BrokenMapObjects.push_back(std::move(record));
}

void BreakableMapObject::PlayBreakSound() {
    if (!AssetManager::HasInstance()) return;
    const auto manager = AssetManager::Instance();
    const AssetManager::SoundRef sound =
        UseOwnSound ? manager->GetAssetSlot67() : manager->GetLoaded(BreakSoundName, AssetKind::Effect, true);
    if (sound) sound->Play(transform().get());
}

void BreakableMapObject::Start() {
    // A duration of 2 gives a rate of 0.5, so a frame of 0.1 seconds takes 0.05 off Alpha in
    // Update.
    FadeRate = FadeDuration > 0.0f ? 1.0f / FadeDuration : 0.0f;
    if (HitSource) HitSource->Hit.Add([this](const std::shared_ptr<AttackSpec>& attack) { ApplyHit(attack); }, this);
}

void BreakableMapObject::OnDestroy() {
    // The handler added in Start captures a raw pointer to this object, so it must leave the event
    // before the object goes.
    if (HitSource) HitSource->Hit.RemoveOwner(this);
}

void BreakableMapObject::Update() {
    if (!IsBroken) {
        // Reapplied each frame, so the collider comes back once the event script ends. A broken
        // object never gets here, which keeps its collider off.
        if (Collider) Collider->set_enabled(!EventScriptPlayer::IsPlaying());
        return;
    }
    if (faded_) return;
    // A fade of no duration ends at once.
    Alpha = FadeRate > 0.0f ? Alpha - engine::Time::deltaTime() * FadeRate : 0.0f;
    for (const auto& renderer : PieceRenderers) {
        engine::Material* material = renderer ? renderer->material() : nullptr;
        if (material) material->set_color(engine::Color(1.0f, 1.0f, 1.0f, Alpha));
    }
    if (Alpha <= 0.0f) FinishFade();
}

void BreakableMapObject::FinishFade() {
    // A missing Root leaves this component running; without the flag, later updates would count
    // the same break again.
    faded_ = true;
    if (Root) engine::Object::Destroy(Root.get());
    CurrentPlayRecords().IncrementRecord17();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BreakableMapObject, BreakableMapObject)
