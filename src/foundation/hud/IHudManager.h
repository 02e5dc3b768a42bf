#pragma once

#include "engine/core/Ref.h"
#include "task/Task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ui {
class RectTransform;
}  // namespace ui

namespace orvane {

class QuestNoticePopup;

// What code below the HUD reaches on the HUD manager (the HUD root's manager). The HUD manager
// implements it.
class IHudManager {
public:
    virtual ~IHudManager() = default;

    // The HUD panel the health display hides while it is hidden; may be unset.
    virtual engine::Ref<engine::GameObject> GetPanelObject() const = 0;
    // Destroyed when a checkpoint is restored during a battle; may be unset.
    virtual engine::Ref<engine::GameObject> GetMapSelectObject() const = 0;
    // Shown and hidden around a minigame; may be unset.
    virtual engine::Ref<engine::GameObject> GetExtraObject() const = 0;
    // The manager's own rectangle (the HUD canvas object), or null.
    virtual const ui::RectTransform* OwnRect() const = 0;

    virtual void SetBusy(bool value) = 0;
    virtual bool IsOverlayOpen() const = 0;
    virtual task::Task<void> PlayIntroAsync() = 0;
    virtual task::Task<void> OpenExtraWindowAAsync() = 0;
    virtual task::Task<void> ShowQuestNoticeAsync() = 0;
    virtual void SetSortingOrder(int order) = 0;
    // Fails without an extra object.
    virtual void SetExtraObjectActive(bool active) = 0;
    virtual void SetSharedReference(engine::Ref<engine::Object> value) = 0;
    // Each of these does nothing while its part is unset.
    virtual void SetDisplayObjectActive(bool active) = 0;
    virtual void SetTopPartActive(bool active) = 0;
    virtual void FadeInScreen() = 0;
    virtual void RefreshChartState() = 0;
    virtual void UpdateChart() = 0;

    // The quest popup registered when it starts; none before.
    virtual const engine::Ref<QuestNoticePopup>& GetQuestPopup() const = 0;
    virtual void SetQuestPopup(engine::Ref<QuestNoticePopup> popup) = 0;
};

}  // namespace orvane
