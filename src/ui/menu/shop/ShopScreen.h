#pragma once

#include "ui/menu/shop/ShopController.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane {

class CharacterBase;

// The scene's shop: it runs one visit at a time, each with its own controller and window, and
// tells the opener when the visit has ended. A visit that cannot open ends at once.
class ShopScreen : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t OpenSortingOrder = 4;
    // The shop window prefab: a ShopItemList on its root.
    static constexpr const char* PrefabAddress = "UI/Prefab/ShopWindow";
    static constexpr const char* UnknownKindLog = "ShopScreen: no shop of kind {}";
    static constexpr const char* NoWindowLog = "ShopScreen: the shop window {} did not load";

    engine::Ref<ui::Canvas> canvas;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<ShopController> Controller;

    bool IsOpen() const { return open_; }
    bool CloseAfterPurchase() const { return closeAfterPurchase_; }

    // Opens a visit of the shop of the kind (1 items, 2 food); onClosed runs once when it ends.
    void Open(std::int32_t kind, std::int32_t shopId, const engine::Ref<CharacterBase>& character, std::int64_t bodyId,
              bool closeAfterPurchase, std::int32_t preselectedItemId, std::function<void()> onClosed);
    // Disposes the current controller's subscriptions and forgets it.
    void DisposeController();
    void ClearCloseAfterPurchase() { closeAfterPurchase_ = false; }
    void MarkClosed() { open_ = false; }

    static void DescribeFields(engine::Fields<ShopScreen>& f) {
        f("canvas", &ShopScreen::canvas)("camera", &ShopScreen::camera);
    }

protected:
    void OnDestroy() override;

private:
    void ReleaseWindow();

    addressables::AsyncOperationHandle<engine::GameObject> window_;
    bool open_ = false;
    bool closeAfterPurchase_ = false;
};

}  // namespace orvane
