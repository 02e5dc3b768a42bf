/*
 * Fills the hook slots of lower layers with lambdas that forward to the item service, status
 * registry, affection store and food registry, so those layers need no include of the gameplay
 * code. The assignments run once, during static initialisation, as the initialiser of a constant.
 * The lambdas capture nothing and fetch their service at each call, so a service created or
 * replaced later is the one they reach.
 */
#include "foundation/character/ActiveBodyHooks.h"
#include "foundation/character/PickupHooks.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/GlobalGameStateFactories.h"
#include "foundation/state/GameStateLinks.h"
#include "gameplay/AffectionStore.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/FoodEffectRegistry.h"
#include "gameplay/ItemService.h"
#include "presentation/events/AffectionHooks.h"
#include "presentation/events/ItemGrantHooks.h"
#include "save/AchievementHooks.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvane {
namespace {

// What the folders below reach of the items, statuses and affections: the hub makes the run's item
// service through its factory; the game state's new game, day and save reach the status registry,
// the affection list and the item service; the achievements read a body's use flags; the motor and
// the HUD read the active body; a pickup hands its content to the item service; the scripts' item
// commands and the event flow reach the item service, the food registry and the affection list.
const bool lowerFolderHooksRegistered = [] {
    // Storing the factory builds nothing yet; each call of it makes a new ItemService.
    GlobalGameStateFactories::Items = [] { return std::make_shared<ItemService>(); };

    GameStateLinks::StartStatusDay = [] {
        auto registry = CharacterStatusRegistry::Instance();
        registry->ClearDailyFlagA();
        registry->ResetAllPositions();
        registry->ClearDailyFlagB();
    };
    // Without a registry there is nothing to reset, so the hook returns before asking for the
    // instance.
    GameStateLinks::ResetStatuses = [] {
        if (!CharacterStatusRegistry::HasInstance()) return;
        auto registry = CharacterStatusRegistry::Instance();
        registry->Clear();
        registry->ClearFoodData(false);
    };
    // The caller supplies the function that picks the statuses out of the save, so the registry
    // receives the selected data and not the save itself.
    GameStateLinks::ImportStatuses = [](GameStateLinks::SelectStatusesFn* select, const GameSaveData& save) {
        auto registry = CharacterStatusRegistry::Instance();
        registry->ImportStatuses(select(save));
    };
    GameStateLinks::ExportStatuses = [] { return CharacterStatusRegistry::Instance()->ExportStatuses(); };
    // The list arrives by value and is moved in, replacing the registry's former entries as a
    // whole.
    GameStateLinks::SetFoodEntries = [](std::vector<CharacterFoodDataT> entries) {
        CharacterStatusRegistry::Instance()->FoodEntries = std::move(entries);
    };
    // The lambda's deduced return type makes this a copy, so changes to the returned list do not
    // reach the registry.
    GameStateLinks::FoodEntries = [] { return CharacterStatusRegistry::Instance()->FoodEntries; };

    GameStateLinks::ResetAffections = [] { AffectionStore::Reset(); };
    GameStateLinks::LoadAffections = [](const GameSaveData& save) { AffectionStore::LoadFromSave(save); };
    GameStateLinks::AffectionEntries = [] { return AffectionStore::Entries; };
    AffectionHooks::AddAffection = [](std::int32_t characterId, std::int32_t delta) {
        AffectionStore::AddAffection(characterId, delta);
    };

    GameStateLinks::ClearInventory = [] {
        if (const auto items = GlobalGameState::Items()) items->Inventory().Clear();
    };
    GameStateLinks::StoreItems = [] {
        if (const auto items = GlobalGameState::Items()) items->StoreToGameState();
    };
    // On false both pointers are left as the caller had them, so they may be read only after true.
    // They refer to lists reached through the item service and do not keep it alive.
    GameStateLinks::ItemEffects = [](IActiveEffectList*& a, IActiveEffectList*& b) {
        const auto items = GlobalGameState::Items();
        if (!items) return false;
        a = &items->ActiveEffectsA();
        b = &items->ActiveEffectsB();
        return true;
    };
    // The wallet is cleared before the saved sum is added, so loading replaces the money instead
    // of adding to it: with 30 held and 500 saved the result is 500, not 530.
    GameStateLinks::RestoreWallet = [](std::int32_t money) {
        auto items = GlobalGameState::Items();
        if (!items) return;
        items->Inventory().Reload();
        items->Wallet().Clear();
        items->Wallet().Add(money);
    };

    AchievementHooks::BodyStatus = [](std::int64_t id, bool& hasBeenUsed, bool& extraFlag) {
        // Starts empty, so a missing registry and an unknown id both end at the same test below.
        // The two output flags are written only when a status was found.
        std::shared_ptr<CharacterStatus> status;
        if (CharacterStatusRegistry::HasInstance()) CharacterStatusRegistry::Instance()->TryGetStatus(id, status);
        if (!status) return false;
        hasBeenUsed = status->HasBeenUsed;
        extraFlag = status->ExtraFlag;
        return true;
    };

    // The result tells whether a registry exists, not whether a body is active: the component can
    // be empty although true is returned.
    ActiveBodyHooks::Component = [](engine::Ref<CharacterComponent>& component) {
        if (!CharacterStatusRegistry::HasInstance()) return false;
        component = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
        return true;
    };
    ActiveBodyHooks::Body = [] { return CharacterStatusRegistry::Instance()->ActiveBody; };

    PickupHooks::GrantMoney = [](std::int32_t itemId, const engine::Vector3& position) {
        GlobalGameState::Items()->GrantMoneyPickup(itemId, position);
    };
    PickupHooks::GrantItem = [](std::int32_t itemId) { GlobalGameState::Items()->GrantItemPickup(itemId); };

    // Tells whether an item service exists, which the add, remove and count hooks below require
    // because they dereference it directly.
    ItemGrantHooks::HasItems = [] { return GlobalGameState::Items() != nullptr; };
    // Hands out a non-owning pointer, null without an item service; the caller must not keep it
    // beyond the service's life.
    ItemGrantHooks::ItemWallet = []() -> Wallet* {
        const auto items = GlobalGameState::Items();
        return items ? &items->Wallet() : nullptr;
    };
    ItemGrantHooks::AddToInventory = [](std::int32_t itemId) { GlobalGameState::Items()->Inventory().Add(itemId); };
    ItemGrantHooks::RemoveFromInventory = [](std::int32_t itemId) { GlobalGameState::Items()->Inventory().Remove(itemId); };
    // The inventory lists an id once per held piece, so the count is the number of matches: ids 7,
    // 3, 7 give 2 for item 7 and 0 for item 5.
    ItemGrantHooks::HeldCount = [](std::int32_t itemId) -> std::int64_t {
        const auto& ids = GlobalGameState::Items()->Inventory().Items();
        return std::count(ids.begin(), ids.end(), itemId);
    };
    // True means that a food registry was there to take the call; it says nothing about the effect
    // of the food.
    ItemGrantHooks::Eat = [](std::int32_t foodId) {
        const auto registry = GlobalGameState::FoodEffects();
        if (!registry) return false;
        registry->Eat(foodId);
        return true;
    };
    // The value itself carries no information; it gives the constant an initialiser, which is what
    // makes the assignments run.
    return true;
}();

}  // namespace
}  // namespace orvane
