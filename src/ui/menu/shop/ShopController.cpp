/*
 * Turns the view's streams into steps on the model and writes the results back to the view. A buy
 * request opens the confirm step, a confirmed purchase runs Model->Purchase and locks the entries,
 * and the model's ConsumeDone later unlocks them or closes the visit. Runners are only told of
 * these events and decide nothing here. Setup must run first, since it creates the runner and the
 * subscriptions. Those subscriptions capture this and last until DisposeSubscriptions or the
 * destructor, not until Close, so most handlers test View and Model before they use them.
 */
#include "ui/menu/shop/ShopController.h"

#include "boot/AssetAddress.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/records/Wallet.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/shop/ShopItemList.h"
#include "ui/info/text/MenuTextKeys.h"

#include "addressables/Addressables.h"
#include "engine/core/Object.h"

#include <exception>
#include <string>
#include <utility>

namespace orvane {

namespace {

// A runner whose machine has not entered its first state yet (the frame of the opening) or has
// ended takes no event.
template <class Runner>
void SendToRunner(const std::unique_ptr<Runner>& runner, RunnerEvent event) {
    if (runner && runner->GetMachine() && runner->GetMachine()->IsRunning()) runner->GetMachine()->SendEvent(event);
}

}  // namespace

// The subscriptions go first because their handlers use the members released after them.
ShopController::~ShopController() {
    DisposeSubscriptions();
    if (ItemRunner) ItemRunner->Dispose();
    if (FoodRunner) FoodRunner->Dispose();
    ReleasePicture();
}

void ShopController::Setup(ShopKind kind, int32_t shopId, Wallet& wallet, engine::Ref<CharacterBase> character,
                           int64_t bodyId, bool closeAfterPurchase, int32_t preselectedItemId,
                           std::function<void()> closeCallback) {
    kind_ = kind;
    // A model passed to the constructor is kept; one is created only when there is none.
    if (!Model) Model = std::make_shared<ShopModel>();
    Model->Setup(kind, shopId, wallet, std::move(character), bodyId);
    if (View) {
        if (kind == ShopKind::Item)
            View->BuildItemShop(Model->ItemShopRows, Model->ItemRows, wallet.Balance(), preselectedItemId,
                                closeAfterPurchase);
        else
            View->BuildFoodShop(Model->FoodShopRows, Model->FoodRows, wallet.Balance(), preselectedItemId,
                                closeAfterPurchase);
    }
    if (kind == ShopKind::Item) {
        ItemRunner = std::make_unique<BasicStateRunner>();
        ItemRunner->Setup(BasicStateRunner::RunnerKind, shopId);
    } else {
        FoodRunner = std::make_unique<TickedStateRunner>();
        FoodRunner->Setup(TickedStateRunner::RunnerKind, shopId);
    }
    if (View) {
        // Only true passes the filter. The handlers set these flags back to false themselves, and
        // without the filter that reset would run the step again.
        Subscriptions.push_back(View->DetailRequested.AsObservable()
                                    .Where([](const bool& value) { return value; })
                                    .Subscribe([this](const bool&) { OnBuyRequested(); }));
        Subscriptions.push_back(
            View->SelectedIndex.AsObservable().Subscribe([this](const int32_t& index) { OnSelectionChanged(index); }));
        Subscriptions.push_back(View->ConfirmResult.AsObservable()
                                    .Where([](const bool& value) { return value; })
                                    .Subscribe([this](const bool&) { OnPurchaseConfirmed(); }));
        Subscriptions.push_back(View->CloseRequested.AsObservable()
                                    .Where([](const bool& value) { return value; })
                                    .Subscribe([this](const bool&) { OnCloseRequested(); }));
    }
    Subscriptions.push_back(Model->ConsumeDone.AsObservable()
                                .Where([](const bool& value) { return value; })
                                .Subscribe([this](const bool&) { OnConsumeFinished(); }));
    CloseCallback = std::move(closeCallback);
}

void ShopController::OnBuyRequested() {
    if (!View || !Model) return;
    const int32_t index = View->SelectedIndex.Value();
    const int32_t price = Model->PriceAt(index);
    // PriceAt answers -1 for an index without a row. A price of 0 is valid and goes on to the
    // confirm step.
    if (price < 0) return;
    // The flag tells the view whether the balance covers the price: with a price of 300, a balance
    // of 300 gives true and 299 gives false.
    View->SetConfirmMode(Model->Balance() >= price);
    if (kind_ == ShopKind::Food) SendToRunner(FoodRunner, RunnerEvent::BuyRequested);
}

void ShopController::OnSelectionChanged(int32_t index) {
    if (!View || !Model) return;
    if (kind_ == ShopKind::Item) {
        const ItemShopData row = Model->GetItemShopRow(index);
        // An index without a stock row, or a stock row without goods, leaves the detail panel as
        // it was.
        if (!row) return;
        const ItemData item = Model->FindItem(row->ItemId());
        if (!item) return;
        const engine::Ref<engine::Sprite> picture =
            item->IconName() ? LoadPicture(AssetAddress::Texture(item->IconName()->string_view())) : engine::Ref<engine::Sprite>();
        View->ShowDetail(MenuTextKeys::GetItemName(std::to_string(item->Id())),
                         ShopModel::BuildItemEffectText(std::to_string(item->EffectId())),
                         MenuTextKeys::GetItemEffectText(std::to_string(item->CollectionId())), row->Price(), picture);
        return;
    }
    const FoodShopData row = Model->GetFoodShopRow(index);
    if (!row) return;
    const FoodData food = Model->FindFood(row->FoodId());
    if (!food) return;
    const engine::Ref<engine::Sprite> picture =
        food->ImageName() ? LoadPicture(AssetAddress::ItemImage(food->ImageName()->string_view())) : engine::Ref<engine::Sprite>();
    View->ShowDetail(MenuTextKeys::GetFoodName(std::to_string(food->Id())),
                     ShopModel::BuildFoodEffectText(std::to_string(food->EffectGroupId())),
                     MenuTextKeys::GetItemEffectText(food->EffectText() ? food->EffectText()->string_view() : std::string_view()),
                     row->Price(), picture);
}

void ShopController::OnPurchaseConfirmed() {
    if (!View || !Model) return;
    // Both runners are addressed whatever the kind; SendToRunner skips the one that does not
    // exist.
    SendToRunner(ItemRunner, RunnerEvent::Confirmed);
    SendToRunner(FoodRunner, RunnerEvent::Confirmed);
    // The local pointer keeps the model alive through the purchase and the balance query, even if
    // Model is reset in between.
    const std::shared_ptr<ShopModel> model = Model;
    model->Purchase(View->SelectedIndex.Value());
    if (!View) return;
    // The entries stay locked until OnConsumeFinished, so no second purchase starts from the list
    // while the first is being consumed.
    View->SetEntriesEnabled(false);
    View->RefreshEntries(model->Balance());
    // Back to false, so that the next confirmation is a change to true again.
    View->ConfirmResult.SetValue(false);
}

void ShopController::OnCloseRequested() {
    // A forced purchase cannot be left by a close request; OnConsumeFinished closes it once
    // something has been bought.
    if (View && View->IsForcedPurchase()) return;
    Close();
}

void ShopController::OnConsumeFinished() {
    if (!Model) return;
    if (View) View->ReturnToList();
    // The flag is cleared before Close, which resets and drops the model.
    Model->ConsumeDone.SetValue(false);
    if (View) View->SetEntriesEnabled(true);
    if (View && View->IsForcedPurchase()) Close();
}

void ShopController::Close() {
    // The HUD and its shared state may both be missing; the rest of the closing does not depend on
    // them.
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->sharedState)
        hud->sharedState->VisibleDuringEvents = false;
    if (Model && Model->EatingSound()) {
        // The sound is fetched and stopped before Model->Reset, which forgets both the sound and
        // its pending delay.
        const engine::Ref<sound::SoundEvent> sound = Model->EatingSound();
        sound->Stop(Model->Character ? Model->Character->transformPtr() : nullptr, true);
    }
    if (View) engine::Object::Destroy(View->gameObjectPtr());
    if (Model) Model->Reset();
    Model.reset();
    // The runner's per-frame update ends with the visit.
    if (ItemRunner) ItemRunner->Dispose();
    if (FoodRunner) FoodRunner->Dispose();
    ItemRunner.reset();
    FoodRunner.reset();
    ReleasePicture();
    if (View) View->ClearBusyFlag();
    // The callback is moved out and the member emptied before the call, so a nested or later Close
    // cannot report the end twice. It runs last, and no member is touched after it.
    std::function<void()> callback = std::move(CloseCallback);
    CloseCallback = nullptr;
    if (callback) callback();
}

void ShopController::DisposeSubscriptions() {
    for (rx::Disposable& subscription : Subscriptions) subscription.Dispose();
    Subscriptions.clear();
}

// Waits for the texture and wraps it in a sprite that pictureSprite_ owns; the caller gets only a
// reference, which lasts until the next load or release. A missing texture or a failed load gives
// an empty reference, so the detail is shown without a picture.
engine::Ref<engine::Sprite> ShopController::LoadPicture(const std::string& address) {
    ReleasePicture();
    try {
        picture_ = addressables::Addressables::LoadAssetAsync<engine::Texture2D>(address);
        const engine::Ref<engine::Texture2D> texture = picture_.WaitForCompletion();
        if (!texture) return {};
        pictureSprite_ = engine::Sprite::CreateOwned(
            texture.get(), engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            engine::Vector2(0.0f, 0.0f));
        return engine::Ref<engine::Sprite>(pictureSprite_.get());
    } catch (const std::exception&) {
        return {};
    }
}

void ShopController::ReleasePicture() {
    // The sprite is built on the texture, so it goes before the handle that keeps the texture
    // loaded.
    pictureSprite_.reset();
    if (picture_.IsValid()) addressables::Addressables::Release(picture_);
    picture_ = {};
}

}  // namespace orvane
