/*
 * Keeps the character statuses and food entries, swaps the body being played and turns the dishes
 * its character has eaten into meal modifiers. Attaching a body ties these together: it needs a
 * status registered under the body's id, releases the previous body and recomputes the modifiers
 * from the character's food entry. Food lookups go from the active body to its id to the entry, so
 * they find nothing while no body is attached. Adding a dish or clearing the food leaves the
 * modifiers as they are; RecomputeMealModifiers has to run afterwards for a new dish to count.
 */
#include "gameplay/status/CharacterStatusRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/status/BodyReleaseHooks.h"
#include "gameplay/status/HudPanelHooks.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "save/AchievementService.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterStatusRegistry, CharacterStatusRegistry)

namespace orvane {

// The output is written on a miss too, so a caller's old pointer never survives the call. A true
// result only says that the id is present; the stored pointer itself may be null, which is why
// AttachActiveBody tests both.
bool CharacterStatusRegistry::TryGetStatus(std::int64_t id, std::shared_ptr<CharacterStatus>& status) const {
    auto it = Statuses.find(id);
    status = it == Statuses.end() ? nullptr : it->second;
    return it != Statuses.end();
}

bool CharacterStatusRegistry::ReplaceStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status) {
    auto it = Statuses.find(id);
    if (it == Statuses.end()) return false;
    it.value() = std::move(status);
    return true;
}

void CharacterStatusRegistry::RegisterStatus(std::int64_t id, std::shared_ptr<CharacterStatus> status) {
    Statuses.try_emplace(id, std::move(status));
    // Looked up separately from the status, so an id that already has a status, for example from
    // ImportStatuses, still gets its missing food entry here.
    const bool hasFood = std::any_of(FoodEntries.begin(), FoodEntries.end(),
                                     [id](const CharacterFoodDataT& entry) { return entry.CharaId == id; });
    if (!hasFood) {
        CharacterFoodDataT entry;
        entry.CharaId = id;
        entry.FoodIds.emplace();
        entry.DishId = -1;
        FoodEntries.push_back(std::move(entry));
    }
}

void CharacterStatusRegistry::ClearFoodData(bool keepCurrent) {
    if (GameState::IsQuestActive) return;
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest(); quest && quest->ChangePending())
        return;
    // Copied out before the clear, because the pointer from FindCurrentFoodData points into
    // FoodEntries and would dangle afterwards.
    std::optional<CharacterFoodDataT> current;
    if (keepCurrent)
        if (const CharacterFoodDataT* entry = FindCurrentFoodData()) current = *entry;
    FoodEntries.clear();
    if (current) FoodEntries.push_back(std::move(*current));
}

void CharacterStatusRegistry::ClearDailyFlagA() {
    // The loops over Statuses dereference each record unchecked, so a null pointer must not be
    // stored under an id.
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
    // The import builds new records, so a pointer a caller took earlier no longer refers to the
    // registry's status. Food entries are not touched.
    Statuses.clear();
    for (const auto& record : saved) {
        auto status = std::make_shared<CharacterStatus>();
        status->CopyFrom(record);
        if (!Statuses.emplace(record.CharaId, std::move(status)).second)
            engine::Debug::LogWarningFormat(DuplicateImportLog, record.CharaId);
    }
}

void CharacterStatusRegistry::Release(const engine::Ref<engine::GameObject>& body) {
    engine::Transform& transform = *body->transform();
    // Unparented first, so the body is a top-level object when it moves to the active scene.
    transform.SetParent(static_cast<engine::Transform*>(nullptr), true);
    engine::SceneManager::MoveGameObjectToScene(body.get(), engine::SceneManager::GetActiveScene());
    // Outside a field scene there is no prefab registry: the body stays at the scene's top.
    if (engine::Transform* root = BodyReleaseHooks::SceneRoot ? BodyReleaseHooks::SceneRoot() : nullptr)
        transform.SetParent(root, false);
}

void CharacterStatusRegistry::AttachActiveBody(const engine::Ref<engine::GameObject>& body) {
    // Checked before anything changes: a body the registry cannot keep leaves the old one active.
    if (!body) throw std::invalid_argument("CharacterStatusRegistry: no body to attach");
    const engine::Ref<CharacterComponent> component = body->GetComponentInChildren<CharacterComponent>(true);
    if (!component || !component->Calculator)
        throw std::invalid_argument("CharacterStatusRegistry: the body " + body->name() + " has no character data");
    const std::int64_t id = component->Calculator->CharacterId();
    std::shared_ptr<CharacterStatus> status;
    if (!TryGetStatus(id, status) || !status)
        throw std::invalid_argument("CharacterStatusRegistry: character " + std::to_string(id) + " has no status");

    // Releasing a body only moves it, so the old one is hidden here or it would stay active in the
    // scene. Resetting the flag also lifts the block it puts on ClearFoodData.
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest(); quest && quest->ChangePending()) {
        if (ActiveBody) ActiveBody->SetActive(false);
        quest->SetChangePending(false);
        HudPanelHooks::ShowPanel();
    }
    if (ActiveBody) Release(ActiveBody);
    // Both references must be set before the modifiers are recomputed: the food lookup reads the
    // character id from ActiveBody, and the parameters are rebuilt through ActiveBodyComponent.
    ActiveBody = body;
    ActiveBodyComponent = component;
    status->HasBeenUsed = true;
    AchievementService::Instance()->CheckCollection();
    if (!GameState::IsQuestActive) GameState::ActiveBodyId = id;
    body->transform()->SetParent(transformPtr(), false);
    RecomputeMealModifiers();
    RecordSeenWeapon(*component);
}

// Weapons are told apart by their special skill id in decimal text, so two weapons with the same
// skill count as one. The search before the append keeps the list free of duplicates.
void CharacterStatusRegistry::RecordSeenWeapon(const CharacterComponent& component) const {
    const CharacterParameterCalculator& calculator = *component.Calculator;
    if (calculator.CharacterId() == UnseenWeaponBodyId || calculator.CatalogueKind() == UnseenWeaponBodyKind) return;
    const std::string key = std::to_string(calculator.WeaponRow()->SpecialSkillId());
    std::vector<std::string>& seen = GameState::PossessedBodyNames;
    if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
}

// The references are dropped last because Release still needs the body. The meal modifiers keep
// their values after a detach.
void CharacterStatusRegistry::DetachActiveBody(bool clearActiveId) {
    if (!ActiveBody) return;
    Release(ActiveBody);
    if (clearActiveId && !GameState::IsQuestActive) GameState::ActiveBodyId = -1;
    ActiveBody.reset();
    ActiveBodyComponent.reset();
}

void CharacterStatusRegistry::SetActiveBodyPose(const engine::Vector3& position, const engine::Vector3& eulerAngles) {
    if (!ActiveBodyComponent) return;
    // This moves the transform of the character component, which may sit on a child of the body
    // rather than on its root.
    ActiveBodyComponent->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(eulerAngles));
}

std::int64_t CharacterStatusRegistry::ActiveCharacterId() const {
    if (!ActiveBody) return -1;
    engine::Ref<CharacterComponent> component = ActiveBody->GetComponentInChildren<CharacterComponent>(true);
    return component ? component->Calculator->CharacterId() : -1;
}

std::array<MealModifierSlot, CharacterStatusRegistry::LastMealKind - CharacterStatusRegistry::FirstMealKind + 1>
CharacterStatusRegistry::NeutralMealModifiers(int32_t dishId) {
    std::array<MealModifierSlot, LastMealKind - FirstMealKind + 1> slots;
    // Kind 4 goes to index 0, kind 8 to index 4 and kind 14 to index 10. The kind-8 slot gets dish
    // -1 whatever dish is passed in, so the initial call with 0 gives it -1 and the others 0.
    for (int32_t kind = FirstMealKind; kind <= LastMealKind; ++kind)
        slots[static_cast<size_t>(kind - FirstMealKind)] = {kind == 8 ? -1 : dishId, NeutralMealRate(kind)};
    return slots;
}

MealModifierSlot& CharacterStatusRegistry::MealModifier(int32_t kind) {
    if (kind < FirstMealKind || kind > LastMealKind)
        throw std::out_of_range("CharacterStatusRegistry: no meal modifier of kind " + std::to_string(kind));
    return MealModifiers[static_cast<size_t>(kind - FirstMealKind)];
}

// The result points into FoodEntries, so it must not be held across anything that adds or clears
// entries.
const CharacterFoodDataT* CharacterStatusRegistry::FindCurrentFoodData() const {
    if (!ActiveBody) return nullptr;
    const std::int64_t id = ActiveCharacterId();
    auto it = std::find_if(FoodEntries.begin(), FoodEntries.end(),
                           [id](const CharacterFoodDataT& entry) { return entry.CharaId == id; });
    return it == FoodEntries.end() ? nullptr : &*it;
}

CharacterFoodDataT* CharacterStatusRegistry::FindCurrentFoodData() {
    // std::as_const selects the const overload; without it this function would call itself.
    return const_cast<CharacterFoodDataT*>(std::as_const(*this).FindCurrentFoodData());
}

void CharacterStatusRegistry::AddEatenDish(int32_t dishId) {
    CharacterFoodDataT* entry = FindCurrentFoodData();
    if (!entry) throw std::logic_error("CharacterStatusRegistry: a dish eaten without an active character's food entry");
    // The list is optional, and an entry can be present without one.
    if (!entry->FoodIds) entry->FoodIds.emplace();
    entry->FoodIds->push_back(dishId);
}

int32_t CharacterStatusRegistry::GetLastEatenDish() const {
    const CharacterFoodDataT* entry = FindCurrentFoodData();
    if (!entry || !entry->FoodIds || entry->FoodIds->empty()) return -1;
    return entry->FoodIds->back();
}

void CharacterStatusRegistry::RecomputeMealModifiers() {
    if (!ActiveBody) return;
    const CharacterFoodDataT* entry = FindCurrentFoodData();
    if (!entry) return;
    // The returns above leave the previous slots standing. From here on they start neutral, and
    // during a quest they stay so, without the body's parameters being rebuilt.
    MealModifiers = NeutralMealModifiers(-1);
    if (GameState::IsQuestActive) return;
    if (entry->FoodIds && !entry->FoodIds->empty()) {
        // Eaten dishes need the scene's effect tables (a null access without them).
        IEffectTableLookup& tables = *GlobalGameState::BattleTables()->EffectTables;
        const std::vector<std::int32_t> dishes = *entry->FoodIds;
        for (const std::int32_t dish : dishes) {
            const FoodData food =
                MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<FoodData>(dish) : FoodData();
            // Without master data or a row for the dish, the lookup goes on with group 0.
            const std::int32_t group = food ? food->EffectGroupId() : 0;
            for (const ItemEffectData& row : tables.GetEffectRows(group)) {
                const std::int32_t kind = static_cast<std::int32_t>(row.Kind());
                // Rows of other kinds are skipped here because MealModifier throws for them.
                if (kind < FirstMealKind || kind > LastMealKind) continue;
                MealModifierSlot& slot = MealModifier(kind);
                // The dish is overwritten even when the rate does not rise. If dish 5 grants kind
                // 11 a rate of 0.3 and the later dish 9 grants 0.2, the slot ends with dish 9 and
                // rate 0.3. For kind 8 the starting rate is 1, so a row with 0.8 leaves it at 1.
                slot.DishId = dish;
                slot.Rate = std::max(slot.Rate, row.MealRate());
            }
        }
    }
    // Done last, so the slots are final when the parameters are rebuilt.
    if (ActiveBodyComponent)
        if (const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup()) ActiveBodyComponent->ApplySoulStatus(*soul);
}

// The slot only decides whether the kind counts; the value comes from the row of the entry's
// DishId. Two kinds that are both set therefore return the same rate, whatever their slots hold.
float CharacterStatusRegistry::GetMealEffectRate(int32_t kind) const {
    const CharacterFoodDataT* entry = FindCurrentFoodData();
    if (!entry || entry->DishId == Combination::NoDish) return 0.0f;
    if (kind < FirstMealKind || kind > LastMealKind) return 0.0f;
    // The exact float comparison works because an unset slot was filled from the same
    // NeutralMealRate. The range check above has to come first, since the index is not checked
    // here.
    if (MealModifiers[static_cast<size_t>(kind - FirstMealKind)].Rate == NeutralMealRate(kind)) return 0.0f;
    if (!MasterDataHost::HasInstance()) return 0.0f;
    return MasterDataHost::Instance()->Get<Combination>(entry->DishId).MealEffectRate();
}

}  // namespace orvane
