/*
 * Turns the two flag lists into the object's active state, and that into the enabled state of its
 * event points. Setup and Start apply the lists directly; Setup also starts the per-frame poll
 * through which a hidden object can appear again. Start and Refresh try the decal after the
 * visibility step, so an object hidden at first gets its decal in the frame it shows.
 */
#include "field/objects/FlagGatedObject.h"

#include "gameplay/presentation/DecalSpawner.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/ProximityObject.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "rx/ObservableSources.h"

#include <algorithm>

namespace orvane {
namespace {

bool IsSet(const std::string& flag) { return GameState::Flags.GetCount(flag, false) > 0; }

}  // namespace

void FlagGatedObject::Setup(const std::vector<std::string>& required, const std::vector<std::string>& blocking) {
    // One subscription however often the object is set up.
    if (inactiveFrames_.IsDisposed()) {
        engine::Ref<FlagGatedObject> self(this);
        // An inactive object gets no Update of its own, so the poll hangs on the global frame
        // stream. Testing self first keeps a tick from touching a component that is gone.
        inactiveFrames_ = rx::EveryUpdate()
                              .Where([self](const int64_t&) { return self && !self->gameObjectPtr()->activeSelf(); })
                              .Subscribe([self](const int64_t&) { self->Refresh(); });
        inactiveFrames_.AddTo(this);
    }
    RequiredFlags = required;
    BlockingFlags = blocking;
    // Forced because LastVisible starts as false: an answer of false would otherwise count as
    // unchanged and leave an active object showing.
    UpdateVisibility(true);
}

void FlagGatedObject::Start() {
    UpdateVisibility(false);
    TrySpawnDecal();
}

void FlagGatedObject::Refresh() {
    if (disabled_ || EventScriptPlayer::IsPlaying()) return;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (battle && battle->IsBusy()) return;
    UpdateVisibility(true);
    TrySpawnDecal();
}

void FlagGatedObject::UpdateVisibility(bool force) {
    const bool visible = ShouldBeActive();
    if (force || visible != LastVisible) {
        SetActive(visible);
        // Comes after SetActive because the search skips inactive children: when showing, the
        // points are found only once the object is active.
        SetEventPointsEnabled(visible);
    }
    LastVisible = visible;
}

void FlagGatedObject::SetActive(bool active) { gameObjectPtr()->SetActive(active); }

void FlagGatedObject::SetEventPointsEnabled(bool enabled) {
    for (const engine::Ref<ProximityObject>& point : GetComponentsInChildren<ProximityObject>(false))
        point->set_enabled(enabled);
}

void FlagGatedObject::TrySpawnDecal() {
    if (!DecalAnchor || !gameObjectPtr()->activeSelf() || DecalSpawned) return;
    GlobalGameState::Decals()->Spawn(DecalAnchor->transformPtr()->position(), true);
    DecalSpawned = true;
}

bool FlagGatedObject::ShouldBeActive() const {
    if (RequiredFlags.empty() && BlockingFlags.empty()) return true;
    // Blocking flags win over required ones: with required A and blocking B both at count 1, the
    // object is hidden. One required flag is enough, so A at 0 and C at 1 shows it.
    if (std::any_of(BlockingFlags.begin(), BlockingFlags.end(), IsSet)) return false;
    return RequiredFlags.empty() || std::any_of(RequiredFlags.begin(), RequiredFlags.end(), IsSet);
}

void FlagGatedObject::DescribeFields(engine::Fields<FlagGatedObject>& f) {
    using G = FlagGatedObject;
    f("RequiredFlags", &G::RequiredFlags)("BlockingFlags", &G::BlockingFlags)("DecalAnchor", &G::DecalAnchor);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FlagGatedObject, FlagGatedObject)
