/*
 * Carries out the item and money commands of event scripts against the item tables and the hooks
 * of the item service. Give, Take and CompareHeld share one path: the effect row is looked up, the
 * service is checked, and the row decides whether the wallet or the inventory is used. The
 * timed-effect commands put an id into one of two lists instead. HasItems must be true before the
 * wallet or inventory hooks are called, since those are called without a check of their own.
 */
#include "presentation/events/ItemGrantCommands.h"

#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/state/GameState.h"
#include "foundation/state/GameStateLinks.h"
#include "foundation/state/IActiveEffectList.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/events/ItemGrantHooks.h"
#include "presentation/records/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvane {
namespace {

// The format is chosen at run time: {0} takes the type name and {1} the value, so a count of 0
// logs "ItemGrantCommands: count 0 is below 1".
void LogError(const char* format, int64_t value) {
    engine::Debug::LogError(fmt::format(fmt::runtime(format), ItemGrantCommands::TypeName, value));
}

// count units of money, kept within what a wallet can hold (never negative, never wrapped).
int32_t MoneyAmount(const ItemEffectData& effect, int32_t count) {
    // The clamp works on 64 bits before the cast: -5 becomes 0, and a sum above Wallet::MaxBalance
    // becomes MaxBalance.
    return static_cast<int32_t>(std::clamp<int64_t>(effect.MoneyFor(count), 0, Wallet::MaxBalance));
}

bool HasItems() { return ItemGrantHooks::HasItems && ItemGrantHooks::HasItems(); }

// Adds the id to the item service's first or second active-effect list.
void AddToEffectList(bool second, int32_t itemId) {
    IActiveEffectList* lists[2] = {nullptr, nullptr};
    // The null start values are not used: an entry is read only after ItemEffects has answered
    // true.
    if (GameStateLinks::ItemEffects && GameStateLinks::ItemEffects(lists[0], lists[1])) lists[second ? 1 : 0]->Add(itemId);
}

void PublishAtPlayer(int32_t amount) {
    const auto player = PlayerControllerAccess::InScene();
    if (!player) return;
    // The body the player is on: the partner while no body is controlled, else the controlled character.
    const engine::Ref<CharacterBase> body = PlayerControllerAccess::ActiveCharacter(*player);
    // Without a player or a body there is no position to publish; the money granted before this
    // call stays granted.
    if (!body) return;
    GameState::ItemGrantEvents.OnNext({amount, body->transform()->position()});
}

}  // namespace

std::optional<ItemEffectData> ItemGrantCommands::EffectOf(int32_t itemId) {
    // Without a host a default row stands in, so a missing host and a missing item row go through
    // the same check below.
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const ItemData item = host ? host->Get<ItemData>(itemId) : ItemData();
    if (!item.HasBuffer()) {
        LogError(ItemRowMissingLog, itemId);
        return std::nullopt;
    }
    const ItemEffectData effect = item.PrimaryEffect(*host);
    if (!effect.HasBuffer()) {
        LogError(EffectRowMissingLog, itemId);
        return std::nullopt;
    }
    return effect;
}

void ItemGrantCommands::Give(int32_t itemId, int32_t count) {
    if (count < 1) return LogError(CountBelowOneLog, count);
    const auto effect = EffectOf(itemId);
    // Asked after EffectOf and before the joint test, so a missing row is logged even when there
    // is no item service.
    const bool items = HasItems();
    if (!effect || !items) return;
    if (effect->IsMoney()) {
        // The wallet, the earned-money record and the published event all get this clamped amount,
        // not the raw product.
        const int32_t amount = MoneyAmount(*effect, count);
        ItemGrantHooks::ItemWallet()->Add(amount);
        GameState::PlayRecords.AddMoneyEarned(amount);
        PublishAtPlayer(amount);
        return;
    }
    // The hook adds one copy per call, so a count of 3 calls it three times.
    for (int32_t i = 0; i < count; ++i) ItemGrantHooks::AddToInventory(itemId);
}

void ItemGrantCommands::Take(int32_t itemId, int32_t count) {
    if (count < 1) return LogError(CountBelowOneLog, count);
    const auto effect = EffectOf(itemId);
    const bool items = HasItems();
    if (!effect || !items) return;
    if (effect->IsMoney()) {
        // Kept unclamped, unlike in Give: a price cut down to MaxBalance could be paid from a full
        // wallet that does not cover it. With a balance of 50, a price of 80 spends nothing, not
        // 50.
        const int64_t amount = effect->MoneyFor(count);
        Wallet& wallet = *ItemGrantHooks::ItemWallet();
        if (amount >= 0 && amount <= wallet.Balance()) wallet.Spend(static_cast<int32_t>(amount));
        return;
    }
    for (int32_t i = 0; i < count; ++i) ItemGrantHooks::RemoveFromInventory(itemId);
}

bool ItemGrantCommands::CompareHeld(int32_t itemId, int32_t value, int32_t mode) {
    const auto effect = EffectOf(itemId);
    const bool items = HasItems();
    if (!effect || !items) return false;
    // Held as 64 bits so that the inventory count is not narrowed before the comparison.
    const int64_t held = effect->IsMoney() ? ItemGrantHooks::ItemWallet()->Balance() : ItemGrantHooks::HeldCount(itemId);
    return ItemData::CompareCount(mode, held, value);
}

void ItemGrantCommands::ApplyFoodEffect(int32_t foodId) {
    // The warning covers both an unset hook and a hook that answers false.
    if (ItemGrantHooks::Eat && ItemGrantHooks::Eat(foodId)) return;
    engine::Debug::LogWarning(fmt::format(fmt::runtime(NoFoodRegistryLog), TypeName, foodId));
}

void ItemGrantCommands::AddTimedEffectFirst(int32_t itemId) {
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const bool items = HasItems();
    const ItemData item = host ? host->Get<ItemData>(itemId) : ItemData();
    const auto effects = host ? host->GetAll<ItemEffectData>() : nullptr;
    // The row checks come before the service check, so a bad id is logged even when no list could
    // take it.
    if (!item.HasBuffer() || !effects || !item.HasListEffect(*effects)) return LogError(EffectRowMissingLog, itemId);
    if (items) AddToEffectList(false, itemId);
}

void ItemGrantCommands::AddTimedEffectSecond(int32_t itemId) {
    if (HasItems()) AddToEffectList(true, itemId);
}

}  // namespace orvane
