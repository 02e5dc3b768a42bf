#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/services/Singleton.h"
#include "gameplay/status/CharacterStatusDictionary.h"
#include "gameplay/status/MealModifierSlot.h"
#include "save/format/CharaStatusEntityT.h"
#include "save/format/CharacterFoodDataT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace orvane {

class CharacterComponent;

// The per-character statuses of the play-through, the characters' food entries and the body
// the player currently plays. A service kept across scene loads.
class CharacterStatusRegistry : public Singleton<CharacterStatusRegistry> {
public:
    // The parameter kinds that have a meal modifier.
    static constexpr int32_t FirstMealKind = 4;
    static constexpr int32_t LastMealKind = 14;

    CharacterStatusDictionary Statuses;
    // At most one entry per character id; saved with the game.
    std::vector<CharacterFoodDataT> FoodEntries;
    // The active body, under the registry while it is played.
    engine::Ref<engine::GameObject> ActiveBody;
    // The body's first character component (its data record is the body's calculator).
    engine::Ref<CharacterComponent> ActiveBodyComponent;
    // One slot per kind 4..14; a slot holding its kind's neutral rate (1 for kind 8, else 0) is unset.
    std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> MealModifiers = NeutralMealModifiers(0);

    // The record under the id (nullptr and false when there is none).
    bool TryGetStatus(std::int64_t id, std::shared_ptr<CharacterStatus>& status) const;
    // Stores the record when the id has one; false otherwise.
    bool ReplaceStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status);
    // Adds the record unless the id has one, and a food entry unless the id has one.
    void RegisterStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status);
    void Clear() { Statuses.clear(); }
    // Nothing while a quest is active. keepCurrent keeps the active character's entry.
    void ClearFoodData(bool keepCurrent);
    void ClearDailyFlagA();
    void ClearDailyFlagB();
    void ResetAllPositions();

    std::vector<CharaStatusEntityT> ExportStatuses() const;
    // Replaces the statuses by the saved ones; a second record of an id is passed over with a
    // warning (the first stays).
    void ImportStatuses(const std::vector<CharaStatusEntityT>& saved);

    // Bodies whose weapon never counts as seen.
    static constexpr std::int64_t UnseenWeaponBodyId = 10000012900;
    static constexpr std::int32_t UnseenWeaponBodyKind = 1;
    static constexpr const char* DuplicateImportLog = "CharacterStatusRegistry: the save holds character {} twice; the first record is kept";

    // The body becomes the active body, kept under the registry's object across scene loads: a
    // paused quest hides the old body and shows the HUD status group, the old body is released, the
    // body's record is marked used, the collection achievement checked, the active id set (outside
    // quests), the meal modifiers recomputed and the body's weapon counted as seen. A body without a
    // character component with a calculator and a registered status throws std::invalid_argument
    // before anything changes.
    void AttachActiveBody(const engine::Ref<engine::GameObject>& body);
    // Releases the active body into the active scene, under the prefab registry's scene root when
    // the scene has one (it is not destroyed).
    void DetachActiveBody(bool clearActiveId);
    // Sets the active body's position and rotation (Euler degrees); nothing without one.
    void SetActiveBodyPose(const engine::Vector3& position, const engine::Vector3& eulerAngles);

    // The active character's food entry; none without an active body or entry.
    CharacterFoodDataT* FindCurrentFoodData();
    const CharacterFoodDataT* FindCurrentFoodData() const;
    // Appends the dish to the active character's dishes; std::logic_error without an entry.
    void AddEatenDish(int32_t dishId);
    // The active character's last dish; -1 without an active body, entry or dish.
    int32_t GetLastEatenDish() const;
    // The slots from the active character's dishes, oldest first: per meal kind the largest rate and
    // the last dish granting it (outside quests), then the body's parameters rebuilt. Nothing without
    // an active body or entry.
    void RecomputeMealModifiers();
    // The character id of the active body (its first character component's), -1 without one.
    std::int64_t ActiveCharacterId() const;

    // The slot of a kind 4..14; std::out_of_range for another kind.
    MealModifierSlot& MealModifier(int32_t kind);
    // The current meal's rate (its Combination row's percentage x 0.01) for a kind whose slot is
    // set; 0 without an active body, food entry, current meal or master data, and for other kinds.
    float GetMealEffectRate(int32_t kind) const;
    static float NeutralMealRate(int32_t kind) { return kind == 8 ? 1.0f : 0.0f; }
    // The speed modifier: the rate of the kind-8 meal modifier (1 while no meal set it).
    float SpeedFactor() const { return MealModifiers[SpeedKind - FirstMealKind].Rate; }
    static constexpr int32_t SpeedKind = 8;
    // The downed-time modifier: the rate of the kind-11 meal modifier (0 while no meal set it).
    float DownModifier() const { return MealModifiers[DownKind - FirstMealKind].Rate; }
    static constexpr int32_t DownKind = 11;

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    static std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> NeutralMealModifiers(int32_t dishId);
    // Out of the registry into the active scene, under the scene root of the prefab registry.
    static void Release(const engine::Ref<engine::GameObject>& body);
    void RecordSeenWeapon(const CharacterComponent& component) const;
};

}  // namespace orvane
