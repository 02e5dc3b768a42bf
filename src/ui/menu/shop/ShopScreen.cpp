/*
 * Runs one shop visit at a time: it loads the window prefab, puts an instance under the canvas and
 * hands its list view to a fresh ShopController with a new ShopModel. The open flag ties the parts
 * together: the close callback clears it, and DisposeController releases the prefab handle once it
 * is clear. Open and OnDestroy release the handle whatever the flag says.
 */
#include "ui/menu/shop/ShopScreen.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "ui/info/shop/ShopItemList.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <exception>
#include <utility>

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopScreen, ShopScreen)

namespace orvane {

void ShopScreen::Open(std::int32_t kind, std::int32_t shopId, const engine::Ref<CharacterBase>& character,
                      std::int64_t bodyId, bool closeAfterPurchase, std::int32_t preselectedItemId,
                      std::function<void()> onClosed) {
    // A visit still open is left without its window and its subscriptions.
    DisposeController();
    // DisposeController keeps the handle while open_ is still set, so a visit cut short has to
    // give it up here, before window_ is assigned again.
    ReleaseWindow();
    if (kind != static_cast<std::int32_t>(ShopKind::Item) && kind != static_cast<std::int32_t>(ShopKind::Food)) {
        engine::Debug::LogWarningFormat(UnknownKindLog, kind);
        if (onClosed) onClosed();
        return;
    }
    engine::Ref<engine::GameObject> instance;
    try {
        window_ = addressables::Addressables::LoadAssetAsync<engine::GameObject>(PrefabAddress);
        // Blocks until the load ends. A null prefab or an exception leaves instance empty, and the
        // view check below turns both into the same logged failure.
        if (const engine::Ref<engine::GameObject> prefab = window_.WaitForCompletion())
            instance = engine::Object::Instantiate(prefab, canvas ? canvas->transformPtr() : nullptr);
    } catch (const std::exception&) {
        instance = {};
    }
    const engine::Ref<ShopItemList> view = instance ? instance->GetComponent<ShopItemList>() : engine::Ref<ShopItemList>();
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!view || !items) {
        engine::Debug::LogErrorFormat(NoWindowLog, PrefabAddress);
        if (instance) engine::Object::Destroy(instance.get());
        ReleaseWindow();
        if (onClosed) onClosed();
        return;
    }
    if (canvas) {
        canvas->set_sortingOrder(OpenSortingOrder);
        canvas->set_worldCamera(camera);
    }
    closeAfterPurchase_ = closeAfterPurchase;
    open_ = true;
    const engine::Ref<ShopScreen> self(this);
    // onClosed runs before MarkClosed, so IsOpen() still returns true inside it.
    auto closeCallback = [self, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        if (self) self->MarkClosed();
    };
    Controller = std::make_shared<ShopController>(view, std::make_shared<ShopModel>());
    Controller->Setup(static_cast<ShopKind>(kind), shopId, items->Wallet(), character, bodyId, closeAfterPurchase,
                      preselectedItemId, std::move(closeCallback));
}

void ShopScreen::DisposeController() {
    if (Controller) Controller->DisposeSubscriptions();
    Controller.reset();
    // The window of an ended visit is gone: its prefab is released.
    if (!open_) ReleaseWindow();
}

void ShopScreen::OnDestroy() {
    if (Controller) Controller->DisposeSubscriptions();
    Controller.reset();
    ReleaseWindow();
}

// The handle is reset after the release so that a later call does not release it twice.
void ShopScreen::ReleaseWindow() {
    if (window_.IsValid()) addressables::Addressables::Release(window_);
    window_ = {};
}

}  // namespace orvane
