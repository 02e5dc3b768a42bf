#include "gameplay/CharacterStatusRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/gamestate/GameState.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterStatusRegistry, CharacterStatusRegistry)

namespace orvane {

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
    std::optional<CharacterFoodDataT> current;
    if (keepCurrent && ActiveBody) {
        const std::int64_t id = ActiveCharacterId();
        auto it = std::find_if(FoodEntries.begin(), FoodEntries.end(),
                               [id](const CharacterFoodDataT& entry) { return entry.CharaId == id; });
        if (it != FoodEntries.end()) current = *it;
    }
    FoodEntries.clear();
    if (current) FoodEntries.push_back(std::move(*current));
}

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
        if (!Statuses.emplace(record.CharaId, std::move(status)).second)
            throw std::invalid_argument("CharacterStatusRegistry: the save holds character " +
                                        std::to_string(record.CharaId) + " twice.");
    }
}

void CharacterStatusRegistry::DetachActiveBody(bool clearActiveId) {
    if (!ActiveBody) return;
    // Released into the active scene; the field's prefab registry, once there, adopts it.
    ActiveBody->transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    engine::SceneManager::MoveGameObjectToScene(ActiveBody.get(), engine::SceneManager::GetActiveScene());
    if (clearActiveId && !GameState::IsQuestActive) GameState::ActiveBodyId = -1;
    ActiveBody.reset();
    activeCharacterId_ = -1;
}

}  // namespace orvane
