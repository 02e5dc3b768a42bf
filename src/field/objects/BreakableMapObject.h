#pragma once

#include "character/presentation/HitRelay.h"

#include "masterdata/tables/DropItemTableData.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class AttackSpec;
class DropSpawner;

// A field object that breaks on its first hit: the intact look and collider go, the pieces show
// and fall, the break is recorded in GameState::BrokenMapObjects (so later visits do not place the
// object), drops are spawned from its drop table, a break sound plays, and the pieces fade out
// before the root is destroyed and the play records count the break.
class BreakableMapObject : public engine::MonoBehaviour {
public:
    // The sound asset played on a break unless UseOwnSound is set.
    static constexpr const char* BreakSoundName = "se_object_break";

    // Plays the preloaded break sound of the asset manager instead of the named one.
    bool UseOwnSound = false;
    // Destroyed when the fade ends.
    engine::Ref<engine::GameObject> Root;
    // Its game object is hidden on the break.
    engine::Ref<engine::Component> IntactPart;
    engine::Ref<engine::Renderer> IntactRenderer;
    // Off once broken; while intact, on only while no event script plays.
    engine::Ref<engine::Collider> Collider;
    // Inactive until the break.
    engine::Ref<engine::GameObject> Pieces;
    std::vector<engine::Ref<engine::Rigidbody>> PieceBodies;
    // Faded out after the break.
    std::vector<engine::Ref<engine::Renderer>> PieceRenderers;
    float FadeDuration = 1.0f;
    // 1 / FadeDuration, set at start (0 for a duration of 0 or less: the pieces go at once).
    float FadeRate = 0.0f;
    float Alpha = 1.0f;
    bool IsBroken = false;
    // The spawner of the break's drops.
    std::shared_ptr<DropSpawner> Drops;
    // The Id of the drop row; 0 drops nothing.
    int32_t DropTableId = 0;
    DropItemTableData DropRow;
    // The object's name in the save's broken-object records (set by the stage builder).
    std::string SaveKey;
    // Raised after a hit broke (or found broken) the object.
    engine::Event<const std::shared_ptr<AttackSpec>&> Hit;
    // The hit target a field object is struck through: its hits break the object. A placed crate
    // carries one on its collider so the player's attacks reach it; without one only ApplyHit
    // breaks it.
    engine::Ref<HitRelay> HitSource;

    // Chooses the drop row: the item table of the first drop group whose ItemTableId is the number.
    // The row is kept only when it and the items of its three entries exist (else four errors are
    // logged) and its Id is not 0.
    void SetDropTable(int32_t tableId);
    // Breaks the object, then raises Hit with the attack.
    void ApplyHit(const std::shared_ptr<AttackSpec>& attack);
    // The break; a second call does nothing.
    void Break();
    // Spawns one draw of the row at the object, when DropTableId is not 0 and the row exists. A
    // failing spawn (no prefab table, no drop parent) is logged; the break goes on.
    void SpawnDrops(const DropItemTableData& row);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<BreakableMapObject>& f) {
        using C = BreakableMapObject;
        f("UseOwnSound", &C::UseOwnSound)("Root", &C::Root)("IntactPart", &C::IntactPart)(
            "IntactRenderer", &C::IntactRenderer)("Collider", &C::Collider)("Pieces", &C::Pieces)(
            "PieceBodies", &C::PieceBodies)("PieceRenderers", &C::PieceRenderers)("FadeDuration", &C::FadeDuration)(
            "SaveKey", &C::SaveKey)("HitSource", &C::HitSource);
    }

private:
    void Record() const;
    void PlayBreakSound();
    void FinishFade();

    bool faded_ = false;
};

}  // namespace orvane
