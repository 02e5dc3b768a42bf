#pragma once

#include "ui/menu/shop/BasicStateRunner.h"
#include "ui/menu/shop/ShopModel.h"
#include "ui/menu/shop/TickedStateRunner.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;
class ShopItemList;
class Wallet;

// One shop visit: joins the list view to the model, runs the purchase steps on the view's
// streams, and reports the visit's end once through the close callback.
class ShopController {
public:
    engine::Ref<ShopItemList> View;
    std::shared_ptr<ShopModel> Model;
    // Only the runner of the shop's kind exists.
    std::unique_ptr<BasicStateRunner> ItemRunner;
    std::unique_ptr<TickedStateRunner> FoodRunner;
    std::function<void()> CloseCallback;
    std::vector<rx::Disposable> Subscriptions;

    ShopController() = default;
    ShopController(engine::Ref<ShopItemList> view, std::shared_ptr<ShopModel> model)
        : View(std::move(view)), Model(std::move(model)) {}
    ~ShopController();
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Loads the rows, builds the view, starts the runner of the kind and subscribes to the streams.
    void Setup(ShopKind kind, int32_t shopId, Wallet& wallet, engine::Ref<CharacterBase> character, int64_t bodyId,
               bool closeAfterPurchase, int32_t preselectedItemId, std::function<void()> closeCallback);

    void OnBuyRequested();
    void OnSelectionChanged(int32_t index);
    void OnPurchaseConfirmed();
    void OnCloseRequested();
    void OnConsumeFinished();

    // Ends the visit: the view goes, the model and the runner are ended and forgotten, the close
    // callback runs once.
    void Close();
    // Disposes every subscription and empties the list.
    void DisposeSubscriptions();

private:
    // The detail panel's picture; the one of the previous selection is released.
    engine::Ref<engine::Sprite> LoadPicture(const std::string& address);
    void ReleasePicture();

    ShopKind kind_ = ShopKind::Item;
    addressables::AsyncOperationHandle<engine::Texture2D> picture_;
    std::shared_ptr<engine::Sprite> pictureSprite_;
};

}  // namespace orvane
