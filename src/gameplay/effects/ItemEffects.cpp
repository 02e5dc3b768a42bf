/*
 * Applies item effects to the player and reports them through GameState's events. The recovery
 * handlers find the player's body, change its life or gauge and then send a notice; if the value
 * is missing, they return before doing either. Money is drawn from a range, scaled by a passive
 * skill and the meal rate, added to the wallet and reported with its position. One recovery
 * handler also serves a buff kind through ApplyTo, which heals the given character and sends no
 * notice.
 */
#include "gameplay/effects/ItemEffects.h"

#include "foundation/character/PassiveSkillQueries.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/ItemService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace orvane {

namespace {

void Notice(const ItemEffectData& row, int32_t itemId) {
    // The row's raw amount is sent: for a percent recovery that is the percentage, not the life
    // gained.
    GameState::ItemEffectEvents.OnNext({row.Kind(), row->Amount(), ItemNoticeKey(itemId)});
}

int32_t PercentOfMaximum(int32_t percent, const IIntRange& value) {
    // The fraction is cut off: 25 percent of a maximum of 250 is 62.5, which gives 62.
    return TruncateToInt(static_cast<float>(percent) * 0.01f * static_cast<float>(value.Maximum()));
}

}  // namespace

int32_t ItemNoticeKey(int32_t itemId) {
    const ItemData item = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<ItemData>(itemId) : ItemData();
    // A key of 0 marks an item that could not be looked up, so the notice can still go out.
    return item.HasBuffer() ? item->CollectionId() : 0;
}

void RecoveryEffect::Apply(int32_t id, const ItemEffectData& row) {
    const engine::Ref<CharacterComponent> body = FindPlayerBodyComponent();
    if (!body || !body->Status) return;
    HealPlayer(row->Amount());
    Notice(row, id);
}

void PercentRecoveryEffect::Apply(int32_t id, const ItemEffectData& row) {
    const engine::Ref<CharacterComponent> body = FindPlayerBodyComponent();
    if (!body || !body->Status) return;
    body->Status->Add(PercentOfMaximum(row->Amount(), *body->Status));
    Notice(row, id);
}

void PercentRecoveryEffect::ApplyTo(int32_t /*id*/, const BuffSkillEffect& row, CharacterBase& character) {
    const CharacterComponent* status = character.Components ? character.Components->Component.get() : nullptr;
    if (!status || !status->Status) return;
    status->Status->Add(PercentOfMaximum(row->Amount(), *status->Status));
}

void Value5Effect::Apply(int32_t id, const ItemEffectData& row) {
    const engine::Ref<CharacterComponent> body = FindPlayerBodyComponent();
    if (!body || !body->BodyGauge) return;
    body->BodyGauge->Add(row->Amount());
    Notice(row, id);
}

int32_t MoneyEffect::Gain(int32_t drawn, int32_t percent, float mealRate) {
    // The order matters: the passive percentage is applied and truncated first, and the meal bonus
    // is rounded from that result. 55 drawn at 150 percent is 82.5, cut to 82; a meal rate of 0.2
    // adds 16 and the gain is 98.
    const int32_t gain = TruncateToInt(static_cast<float>(drawn) * (static_cast<float>(percent) / 100.0f));
    const int32_t bonus = engine::Mathf::RoundToInt(static_cast<float>(gain) * mealRate);
    // Added in 64 bits and then clamped, because the sum of two large parts may not fit an int32.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(gain) + bonus, INT32_MIN, INT32_MAX));
}

void MoneyEffect::ApplyAt(int32_t /*id*/, const ItemEffectData& row, const engine::Vector3& position) {
    const int32_t low = row->Value();
    // The draw is meant to include high, hence the high + 1 below, which is left out at INT32_MAX
    // because the sum would overflow.
    const int32_t high = row->Amount();
    const engine::Ref<CharacterComponent> body = FindPlayerBodyComponent();
    // 100 is the neutral percentage, used when there is no body or passive set.
    const int32_t percent = body && body->PassiveSet ? PassiveSkillQueries::Kind25Percent(*body->PassiveSet) : 100;
    // The engine's seeded source; an empty range (high below low) gives low.
    const int32_t drawn = engine::Random::Range(low, high == INT32_MAX ? high : high + 1);
    const float mealRate = CharacterStatusRegistry::HasInstance()
                               ? CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::LastMealKind).Rate
                               : 0.0f;
    const int32_t gain = Gain(drawn, percent, mealRate);
    if (const std::shared_ptr<ItemService> items = GlobalGameState::Items())
        items->Wallet().Add(gain);  // kept within 0..999999
    // The event and the play record carry the computed gain, also when the wallet's limit keeps
    // part of it out or there is no item service.
    GameState::ItemGrantEvents.OnNext({gain, position});
    GameState::PlayRecords.AddMoneyEarned(gain);
}

}  // namespace orvane
