#pragma once

#include "event/commands/message/ShopKind.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemShopData.h"

#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "sound/SoundEvent.h"
#include "tween/Tween.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class CharacterBase;
class Wallet;

// One shop visit's goods and the purchase itself: payment, use or eating, the records, the voice
// lines and the consume animation, whose end ConsumeDone reports.
class ShopModel : public std::enable_shared_from_this<ShopModel> {
public:
    // Clips of the consume animation, by entry (animation number or food category - 1).
    static constexpr std::array<std::string_view, 6> ConsumeClipNames = {
        "ShopConsume1", "ShopConsume2", "ShopConsume3", "ShopConsume4", "ShopConsume5", "ShopConsume6"};
    // Joined before a clip name; the whole is an animation address.
    static constexpr std::string_view ConsumeClipPrefix = "Shop/";
    // Follows every effect line.
    static constexpr std::string_view EffectLineSeparator = "\n";
    // The eating sound starts this long (plus one frame) after the purchase, ignoring the time scale.
    static constexpr float EatingSoundDelay = 0.8f;
    // The consume states of the character animator (CharacterAnimation::StateNames entries).
    static constexpr int ConsumeStateA = 162;
    static constexpr int ConsumeStateB = 163;
    static constexpr const char* NoEatingSoundLog = "ShopModel: no eating sound for food kind {}";
    static constexpr const char* UseFailedLog = "ShopModel: item {} could not be used: {}";

    std::vector<FoodShopData> FoodShopRows;
    std::vector<ItemShopData> ItemShopRows;
    std::vector<FoodData> FoodRows;
    std::vector<ItemData> ItemRows;
    ShopKind Kind = ShopKind::Item;
    engine::Ref<CharacterBase> Character;
    BodyData Body;
    std::array<std::string, 6> FoodAnimationNames;
    std::array<std::string, 6> ItemAnimationNames;
    rx::ReactiveProperty<bool> ConsumeDone{false};

    ShopModel();
    ~ShopModel();
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    // Loads the shop's rows ordered by goods id (a stock row without a goods row keeps its place
    // with an empty row) and the body row (empty for an unknown id).
    void Setup(ShopKind kind, int32_t shopId, Wallet& wallet, engine::Ref<CharacterBase> character, int64_t bodyId);
    // Buys the shop row at the index; an index outside the rows does nothing.
    void Purchase(int32_t index);
    // Ends the consume state: no eating sound, command 0 to the character, no frame watch.
    void Reset();
    // Appends the food to GameState::PurchasedIds unless it is there, reporting the new size.
    static void RecordFoodEaten(int32_t foodId);
    // The effect lines of an effect group given as text; empty for a text that is not a number.
    static std::string BuildItemEffectText(std::string_view groupId);
    static std::string BuildFoodEffectText(std::string_view groupId);
    // The first goods row with the id; the empty row when none.
    ItemData FindItem(int32_t itemId) const;
    FoodData FindFood(int32_t foodId) const;
    // The shop row at the index; the empty row outside the rows.
    ItemShopData GetItemShopRow(int32_t index) const;
    FoodShopData GetFoodShopRow(int32_t index) const;
    // The price of the shop row at the index; -1 outside the rows.
    int32_t PriceAt(int32_t index) const;

    int32_t Balance() const;
    // One frame of the consume wait.
    void WaitConsumeAnimation();
    // Starts the eating sound of the category; a category without a usable sound logs an error.
    void PlayEatingSound(FoodKind category);

    bool IsConsuming() const { return !frameWatch_.IsDisposed(); }
    const engine::Ref<sound::SoundEvent>& EatingSound() const { return eatingSound_; }

private:
    // Plays the clip of the table entry; false when nothing plays (no clip or no animator).
    bool PlayConsumeAnimation(const std::string& clipName);
    void PlayVoice(const BodyData& body, std::string_view key) const;
    void StartFrameWatch(bool animated);
    void FinishConsume(bool animated);

    Wallet* wallet_ = nullptr;
    rx::Disposable frameWatch_;
    bool consumeAnimated_ = false;
    engine::Ref<sound::SoundEvent> eatingSound_;
    tween::TweenPtr eatingDelay_;
};

}  // namespace orvane
