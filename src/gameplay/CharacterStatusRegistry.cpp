/*
 * Tracks the characters' statuses and food entries by character id, together with the body being
 * played and its meal modifiers. The active character's id is not stored here but read from the
 * active body, so the current food entry and the meal rate both depend on AttachActiveBody having
 * run. An active quest, as GameState reports it, keeps the food entries and the active body id
 * from being cleared.
 */
#include "gameplay/CharacterStatusRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterStatusRegistry, CharacterStatusRegistry)

namespace orvane {

// Writes status on a miss too, so whatever pointer the caller passed in is cleared.
bool CharacterStatusRegistry::TryGetStatus(std::int64_t id, std::shared_ptr<CharacterStatus>& status) const {
    auto it = Statuses.find(id);
    status = it == Statuses.end() ? nullptr : it->second;
    return it != Statuses.end();
}

bool CharacterStatusRegistry::ReplaceStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status) {
    auto it = Statuses.find(id);
    if (it == Statuses.end()) return false;
    // Anyone still holding the old shared_ptr keeps the old record and does not see the new one.
    it.value() = std::move(status);
    return true;
}

// The two additions are independent: an id whose status came from ImportStatuses keeps that status
// and still gains a food entry here.
void CharacterStatusRegistry::RegisterStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status) {
    Statuses.try_emplace(id, std::move(status));
    const bool hasFood = std::any_of(FoodEntries.begin(), FoodEntries.end(),
                                     [id](const CharacterFoodDataT& entry) { return entry.CharaId == id; });
    if (!hasFood) {
        CharacterFoodDataT entry;
        entry.CharaId = id;
        // Makes the food list present but empty rather than absent.
        entry.FoodIds.emplace();
        entry.DishId = -1;
        FoodEntries.push_back(std::move(entry));
    }
}

void CharacterStatusRegistry::ClearFoodData(bool keepCurrent) {
    if (GameState::IsQuestActive) return;
    // Holds a copy, because FindCurrentFoodData returns a pointer into FoodEntries that the clear
    // below invalidates.
    std::optional<CharacterFoodDataT> current;
    if (keepCurrent)
        if (const CharacterFoodDataT* entry = FindCurrentFoodData()) current = *entry;
    FoodEntries.clear();
    if (current) FoodEntries.push_back(std::move(*current));
}

// Stored records must not be null: this loop and the two after it dereference them unchecked.
void CharacterStatusRegistry::ClearDailyFlagA() {
    for (auto& [id, status] : Statuses) status->KeepsPosition = false;
}

void CharacterStatusRegistry::ClearDailyFlagB() {
    for (auto& [id, status] : Statuses) status->CycleFlag = false;
}

void CharacterStatusRegistry::ResetAllPositions() {
    for (auto& [id, status] : Statuses) status->RememberedPosition = engine::Vector3();
}

std::vector<CharaStatusEntityT> CharacterStatusRegistry::ExportStatuses() const {
    std::vector<CharaStatusEntityT> saved;
    saved.reserve(Statuses.size());
    for (const auto& [id, status] : Statuses) saved.push_back(status->ToSaved());
    return saved;
}

void CharacterStatusRegistry::ImportStatuses(const std::vector<CharaStatusEntityT>& saved) {
    Statuses.clear();
    for (const auto& record : saved) {
        auto status = std::make_shared<CharacterStatus>();
        status->CopyFrom(record);
        // emplace leaves the first record in place and reports the repeat through its bool: for
        // ids 5, 7, 5 the third record throws while 5 and 7 are already in.
        if (!Statuses.emplace(record.CharaId, std::move(status)).second)
            throw std::invalid_argument("CharacterStatusRegistry: the save holds character " +
                                        std::to_string(record.CharaId) + " twice.");
    }
}

// A body attached earlier is not released here; DetachActiveBody does that, and just for the body
// ActiveBody names at that time.
void CharacterStatusRegistry::AttachActiveBody(const engine::Ref<engine::GameObject>& body) {
    if (!body) return;
    ActiveBody = body;
    body->transform()->SetParent(transformPtr(), true);
}

void CharacterStatusRegistry::DetachActiveBody(bool clearActiveId) {
    if (!ActiveBody) return;
    // Released into the active scene; the field's prefab registry, once there, adopts it.
    ActiveBody->transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    // Follows the unparenting because a move between scenes needs a root object.
    engine::SceneManager::MoveGameObjectToScene(ActiveBody.get(), engine::SceneManager::GetActiveScene());
    // During a quest the id stays even when the caller asks to clear it.
    if (clearActiveId && !GameState::IsQuestActive) GameState::ActiveBodyId = -1;
    ActiveBody.reset();
}

// A body without a character component also answers -1; a component that is found must have its
// Calculator set.
std::int64_t CharacterStatusRegistry::ActiveCharacterId() const {
    if (!ActiveBody) return -1;
    engine::Ref<CharacterComponent> component = ActiveBody->GetComponentInChildren<CharacterComponent>(true);
    return component ? component->Calculator->CharacterId() : -1;
}

// The index is the kind minus 4, so kind 4 is slot 0, kind 8 slot 4 and kind 14 slot 10. Kind 8
// starts at rate 1 because SpeedFactor hands it out as a factor; its first member is -1 whatever
// dishId is.
std::array<MealModifierSlot, CharacterStatusRegistry::LastMealKind - CharacterStatusRegistry::FirstMealKind + 1>
CharacterStatusRegistry::NeutralMealModifiers(int32_t dishId) {
    std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> slots;
    for (int32_t kind = FirstMealKind; kind <= LastMealKind; ++kind)
        slots[static_cast<size_t>(kind - FirstMealKind)] = {kind == 8 ? -1 : dishId, NeutralMealRate(kind)};
    return slots;
}

// The reference is writable, and writing the kind's neutral rate back makes the slot count as
// unset in GetMealEffectRate.
MealModifierSlot& CharacterStatusRegistry::MealModifier(int32_t kind) {
    if (kind < FirstMealKind || kind > LastMealKind)
        throw std::out_of_range("CharacterStatusRegistry: no meal modifier of kind " + std::to_string(kind));
    return MealModifiers[static_cast<size_t>(kind - FirstMealKind)];
}

// The pointer goes into FoodEntries and holds until that vector changes.
const CharacterFoodDataT* CharacterStatusRegistry::FindCurrentFoodData() const {
    if (!ActiveBody) return nullptr;
    const std::int64_t id = ActiveCharacterId();
    auto it = std::find_if(FoodEntries.begin(), FoodEntries.end(),
                           [id](const CharacterFoodDataT& entry) { return entry.CharaId == id; });
    return it == FoodEntries.end() ? nullptr : &*it;
}

float CharacterStatusRegistry::GetMealEffectRate(int32_t kind) const {
    const CharacterFoodDataT* entry = FindCurrentFoodData();
    if (!entry || entry->DishId == Combination::NoDish) return 0.0f;
    if (kind < FirstMealKind || kind > LastMealKind) return 0.0f;
    // The slot acts as a gate; the returned rate comes from the Combination row. Exact comparison
    // works because untouched slots were filled by the same function: a rate of 1 means unset for
    // kind 8 but set for kind 4.
    if (MealModifiers[static_cast<size_t>(kind - FirstMealKind)].Rate == NeutralMealRate(kind)) return 0.0f;
    if (!MasterDataHost::HasInstance()) return 0.0f;
    return MasterDataHost::Instance()->Get<Combination>(entry->DishId).MealEffectRate();
}

}  // namespace orvane
