/*
 * Holds the rows of one shop and carries out a purchase with its payment, effects, animation and
 * sounds. Setup loads stock and goods; Purchase then pays, applies the item or food and starts a
 * per-frame watch. That watch ends in FinishConsume, which raises ConsumeDone, the signal the
 * owner waits for before it allows the next purchase. The watch and the delayed eating sound hold
 * only weak references, so the model must be owned by a shared_ptr. Reset or the destructor stops
 * both.
 */
#include "ui/menu/shop/ShopModel.h"

#include "boot/AssetAddress.h"
#include "character/ai/AiTaskUtil.h"
#include "character/animation/CharacterAnimation.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "gameplay/FoodEffectRegistry.h"
#include "gameplay/ItemService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemEffectData.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"
#include "presentation/records/Wallet.h"
#include "save/AchievementService.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/text/MenuTextKeys.h"

#include "addressables/Addressables.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "rx/ObservableSources.h"
#include "tween/DOTween.h"

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// Null while there is no master-data host; the functions using it then leave rows empty or skip
// the lookup.
MasterDataHost* ShopHost() { return MasterDataHost::HasInstance() ? MasterDataHost::Instance().get() : nullptr; }

// The effect rows of the group in master-data order; none for a text that is not a number.
std::vector<ItemEffectData> ShopGroupRows(std::string_view groupText) {
    // -1 marks unreadable text, so a group numbered -1 could not be looked up either.
    const int32_t group = ParseUtil::ToInt(groupText, -1);
    MasterDataHost* host = ShopHost();
    if (group == -1 || !host) return {};
    auto rows = host->FindAll<ItemEffectData>([group](const ItemEffectData& row) { return row->GroupId() == group; });
    return rows ? std::move(*rows) : std::vector<ItemEffectData>();
}

// Stock rows in goods-id order and, in the same order, their goods rows.
template <class StockRow, class Goods, class GoodsId>
void LoadShopRows(std::vector<StockRow>& stock, std::vector<Goods>& goods, int32_t shopId, GoodsId goodsId) {
    MasterDataHost* host = ShopHost();
    if (!host) return;
    stock = StockRow::Stock(*host, shopId);
    // One goods entry is added for each stock row, even when the lookup finds nothing, which keeps
    // the two lists in step.
    for (const StockRow& row : stock) goods.push_back(host->Get<Goods>(goodsId(row)));
}

template <class Row>
Row ShopRowAt(const std::vector<Row>& rows, int32_t index) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With two
    // rows, 0 and 1 give a row while -1 and 2 give an empty one that callers must test.
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : Row();
}

template <class Row>
Row FirstShopRowWithId(const std::vector<Row>& rows, int32_t id) {
    // Goods sold in several stock rows appear here several times; the first match is enough
    // because the id decides the row. Empty entries are skipped.
    for (const Row& row : rows)
        if (row && row->Id() == id) return row;
    return Row();
}

AssetManager::SoundRef EatingSlotSound(int32_t slot) {
    if (!AssetManager::HasInstance()) return {};
    const AssetManager& assets = *AssetManager::Instance();
    switch (slot) {
        case 13: return assets.GetAssetSlot13();
        case 14: return assets.GetAssetSlot14();
        case 15: return assets.GetAssetSlot15();
        case 16: return assets.GetAssetSlot16();
        case 17: return assets.GetAssetSlot17();
        default: return {};
    }
}

}  // namespace

// Both name lists start with the same clips but are separate, so one kind's clips can be changed
// without the other's.
ShopModel::ShopModel() {
    for (size_t i = 0; i < ConsumeClipNames.size(); ++i) {
        FoodAnimationNames[i] = std::string(ConsumeClipNames[i]);
        ItemAnimationNames[i] = std::string(ConsumeClipNames[i]);
    }
}

ShopModel::~ShopModel() {
    frameWatch_.Dispose();
    if (eatingDelay_) eatingDelay_->Kill();
}

void ShopModel::Setup(ShopKind kind, int32_t shopId, Wallet& wallet, engine::Ref<CharacterBase> character,
                      int64_t bodyId) {
    Kind = kind;
    wallet_ = &wallet;
    Character = std::move(character);
    if (kind == ShopKind::Item)
        LoadShopRows(ItemShopRows, ItemRows, shopId, [](const ItemShopData& row) { return row->ItemId(); });
    else if (kind == ShopKind::Food)
        LoadShopRows(FoodShopRows, FoodRows, shopId, [](const FoodShopData& row) { return row->FoodId(); });
    // This body supplies the voice at the purchase; the voice after the consume is looked up
    // through the character instead.
    if (MasterDataHost* host = ShopHost()) Body = host->Get<BodyData>(bodyId);
}

int32_t ShopModel::Balance() const { return wallet_ ? wallet_->Balance() : 0; }

// -1 stands for "no such row" and is the value callers test for, since 0 is a real price.
int32_t ShopModel::PriceAt(int32_t index) const {
    if (Kind == ShopKind::Item) {
        const ItemShopData row = GetItemShopRow(index);
        return row ? row->Price() : -1;
    }
    const FoodShopData row = GetFoodShopRow(index);
    return row ? row->Price() : -1;
}

void ShopModel::Purchase(int32_t index) {
    const int32_t price = PriceAt(index);
    // A price of 0 or more proves that the row exists, which is why the row lookups below are used
    // without another test.
    if (price < 0 || !wallet_) return;
    PlayVoice(Body, AssetKeys::ShopPurchaseVoiceKey);
    bool animated = false;
    if (Kind == ShopKind::Item) {
        const ItemShopData row = GetItemShopRow(index);
        wallet_->Spend(price);
        const ItemData item = FindItem(row->ItemId());
        // An animation number outside 1..6 has no clip.
        const int32_t entry = item ? item.ShopAnimationIndex() : -1;
        if (entry >= 0) animated = PlayConsumeAnimation(ItemAnimationNames[static_cast<size_t>(entry)]);
        if (const std::shared_ptr<ItemService> items = GlobalGameState::Items()) {
            // The price is already paid here. A failing item is logged and the purchase carries
            // on, so the watch still starts and ConsumeDone can still release the locked list.
            try {
                items->UseItem(row->ItemId());
            } catch (const std::exception& error) {
                engine::Debug::LogErrorFormat(UseFailedLog, row->ItemId(), error.what());
            }
        }
    } else {
        const FoodShopData row = GetFoodShopRow(index);
        wallet_->Spend(price);
        const int32_t foodId = row->FoodId();
        const FoodData food = FindFood(foodId);
        // A category outside 1..6 has neither clip nor eating sound.
        const int32_t entry = food ? food.ShopAnimationIndex() : -1;
        if (entry >= 0) {
            animated = PlayConsumeAnimation(FoodAnimationNames[static_cast<size_t>(entry)]);
            const FoodKind category = food->Kind();
            const std::weak_ptr<ShopModel> weak = weak_from_this();
            // Only the latest purchase may sound, so a delay still pending from an earlier one is
            // dropped.
            if (eatingDelay_) eatingDelay_->Kill();
            // The sound starts after the current frame's duration plus EatingSoundDelay. The
            // closing true makes the delay ignore the time scale, so it also runs out while game
            // time is stopped.
            eatingDelay_ = tween::DOTween::DelayedCall(
                engine::Time::deltaTime() + EatingSoundDelay,
                [weak, category] {
                    if (const std::shared_ptr<ShopModel> self = weak.lock()) self->PlayEatingSound(category);
                },
                true);
        }
        if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->sharedState) {
            std::vector<int32_t>& bought = hud->sharedState->BoughtFoodIds;
            // The HUD list holds each food id once, whereas Eat below runs at every purchase.
            if (std::find(bought.begin(), bought.end(), foodId) == bought.end()) bought.push_back(foodId);
        }
        if (const engine::Ref<FoodEffectRegistry> foods = GlobalGameState::FoodEffects()) foods->Eat(foodId);
        RecordFoodEaten(foodId);
    }
    // The watch starts even when nothing plays. ConsumeDone then comes from a frame update after
    // Purchase has returned, not from inside it, so the caller can lock its list first.
    StartFrameWatch(animated);
}

// Returns true only when the clip was started, which tells the watch whether there is an animation
// to wait for. A missing unit, animator, override controller or clip gives false, and the purchase
// ends without one.
bool ShopModel::PlayConsumeAnimation(const std::string& clipName) {
    StatusSetup* unit = AiTaskUtil::UnitOf(Character.get());
    CharacterAnimation* animation = unit ? unit->Animation.get() : nullptr;
    // The override clip needs the animator and its override controller.
    if (!animation || !animation->TargetAnimator || !animation->OverrideController()) return false;
    engine::Ref<engine::AnimationClip> clip;
    try {
        clip = addressables::Addressables::LoadAssetAsync<engine::AnimationClip>(
                   AssetAddress::Animation(std::string(ConsumeClipPrefix) + clipName))
                   .WaitForCompletion();
    } catch (const std::exception&) {
        // A failed load counts as a missing clip.
        clip = {};
    }
    if (!clip) return false;
    // The facing is read from the character the player controls, found through the scene registry.
    // Without a registry, player or controlled character it stays false.
    bool facingNegativeX = false;
    if (SceneNamedObjectRegistry* registry = AiTaskUtil::Registry()) {
        const engine::Ref<engine::Object> object = registry->TryGetObject(PlayerController::ObjectName);
        const auto* player = dynamic_cast<const PlayerController*>(object.get());
        if (player && player->ControlledCharacter)
            facingNegativeX =
                CharacterUtil::IsFacingNegativeX(player->ControlledCharacter->transform()->eulerAngles().y);
    }
    animation->PlayOverrideClip(clip, facingNegativeX, 1.0f);
    // Command 0, sent by FinishConsume or Reset, is the counterpart of this one.
    Character->ReceiveCommand(5);
    return true;
}

void ShopModel::PlayVoice(const BodyData& body, std::string_view key) const {
    if (!body || !body->SoundSetName() || !Character) return;
    const engine::Ref<ActorView> view = Character->GetComponent<ActorView>();
    if (view) view->Sound.PlayKeyed(body->SoundSetName()->string_view(), AssetKeys::Category1, key, -1, 1.0f);
}

void ShopModel::StartFrameWatch(bool animated) {
    frameWatch_.Dispose();
    consumeAnimated_ = animated;
    // The subscription is stored in this model, so a shared pointer inside it would form a cycle
    // and keep the model alive.
    const std::weak_ptr<ShopModel> weak = weak_from_this();
    frameWatch_ = rx::EveryUpdate().Subscribe([weak](const int64_t&) {
        if (const std::shared_ptr<ShopModel> self = weak.lock()) self->WaitConsumeAnimation();
    });
}

void ShopModel::WaitConsumeAnimation() {
    // Stops a frame call that arrives after FinishConsume or Reset has ended the watch, so one
    // purchase does not raise ConsumeDone twice.
    if (frameWatch_.IsDisposed()) return;
    // Nothing plays: the consume ends on the first frame.
    if (!consumeAnimated_) return FinishConsume(false);
    StatusSetup* unit = AiTaskUtil::UnitOf(Character.get());
    const CharacterAnimation* animation = unit ? unit->Animation.get() : nullptr;
    // The character or its animator is gone: no consume state can end any more.
    if (!animation || !animation->TargetAnimator) return FinishConsume(false);
    const engine::AnimatorStateInfo info = animation->GetCurrentStateInfo();
    const auto& names = CharacterAnimation::StateNames();
    // The consume is over when one of its two states has played once. At 0.98 the watch waits, and
    // at 1.02 it finishes only if the state is one of the two; another state that has run past 1.0
    // is not taken for the consume.
    if (info.normalizedTime() < 1.0f) return;
    if (!info.IsName(names[ConsumeStateA]) && !info.IsName(names[ConsumeStateB])) return;
    FinishConsume(true);
}

void ShopModel::FinishConsume(bool animated) {
    // The handlers of ConsumeDone may close the visit: the watch ends first.
    frameWatch_.Dispose();
    if (animated) {
        const CharacterParameterCalculator* calculator = AiTaskUtil::CalculatorOf(Character.get());
        MasterDataHost* host = ShopHost();
        if (calculator && host) PlayVoice(host->Get<BodyData>(calculator->CharacterId()), AssetKeys::ShopConsumedVoiceKey);
        if (Character) Character->ReceiveCommand(0);
    }
    // A handler of ConsumeDone may drop the owner's last reference, as closing the visit does.
    // This one keeps the model, and the stream inside it, alive until SetValue returns.
    const std::shared_ptr<ShopModel> keep = shared_from_this();
    ConsumeDone.SetValue(true);
}

void ShopModel::PlayEatingSound(FoodKind category) {
    const auto value = static_cast<int32_t>(category);
    // Only values from 0 to 6 are looked up. Anything else, like a category without a slot, ends
    // in the logged error below.
    const std::optional<int32_t> slot = value >= 0 && value <= 6 ? SoundCatalog::FoodSlot(category) : std::nullopt;
    const AssetManager::SoundRef sound = slot ? EatingSlotSound(*slot) : AssetManager::SoundRef();
    if (!sound) {
        engine::Debug::LogErrorFormat(NoEatingSoundLog, masterdata::EnumNameFoodKind(category));
        // Forgets the sound of an earlier purchase, so that it is not taken for the current one.
        eatingSound_ = {};
        return;
    }
    eatingSound_ = sound;
    sound->Play(Character ? Character->transformPtr() : nullptr);
}

// Ends whatever a purchase left running: the pending sound can no longer start, the character gets
// command 0 and the watch stops without raising ConsumeDone. A sound already playing is not
// stopped, only forgotten, so the caller has to stop it beforehand.
void ShopModel::Reset() {
    if (eatingDelay_) eatingDelay_->Kill();
    eatingDelay_.reset();
    eatingSound_ = {};
    if (Character) Character->ReceiveCommand(0);
    frameWatch_.Dispose();
}

void ShopModel::RecordFoodEaten(int32_t foodId) {
    // The list is static and outlives this model, so foods eaten in earlier visits count as well.
    std::vector<int32_t>& eaten = GameState::PurchasedIds;
    if (std::find(eaten.begin(), eaten.end(), foodId) != eaten.end()) return;
    eaten.push_back(foodId);
    // Reports how many different foods were eaten: with 3 and 7 in the list, food 9 reports 3,
    // while a second 7 has already returned above.
    AchievementService::Instance()->ReportValue(static_cast<int32_t>(eaten.size()));
}

// Writes one line per effect row, each followed by the separator, the last one included. A group
// without rows gives an empty text.
std::string ShopModel::BuildItemEffectText(std::string_view groupId) {
    std::string text;
    for (const ItemEffectData& row : ShopGroupRows(groupId)) {
        text += MenuTextKeys::FormatItemEffectCount(row.KindName(), row->Amount());
        text += EffectLineSeparator;
    }
    return text;
}

std::string ShopModel::BuildFoodEffectText(std::string_view groupId) {
    std::string text;
    for (const ItemEffectData& row : ShopGroupRows(groupId)) {
        // Foods use the row's food-shop amount and the plain effect format, where items use Amount
        // and the count format.
        text += MenuTextKeys::FormatItemEffectText(row.KindName(), row.FoodShopAmount());
        text += EffectLineSeparator;
    }
    return text;
}

ItemData ShopModel::FindItem(int32_t itemId) const { return FirstShopRowWithId(ItemRows, itemId); }
FoodData ShopModel::FindFood(int32_t foodId) const { return FirstShopRowWithId(FoodRows, foodId); }
ItemShopData ShopModel::GetItemShopRow(int32_t index) const { return ShopRowAt(ItemShopRows, index); }
FoodShopData ShopModel::GetFoodShopRow(int32_t index) const { return ShopRowAt(FoodShopRows, index); }

}  // namespace orvane
