#pragma once

#include "presentation/popups/PopupQueue.h"
#include "presentation/popups/FloatingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

#include <deque>

namespace orvane {

class AutoHudPanel;
class HudStatusPanel;

// The HUD component that shows queued floating popups one after another: the next one once the
// one shown last holds. Spawners put a deactivated popup at the back of `queue` directly.
class EffectPopupQueue : public engine::MonoBehaviour, public IPopupQueue {
public:
    // Shown and hidden together with the status panel.
    engine::Ref<engine::GameObject> panelA;
    engine::Ref<engine::GameObject> panelB;
    engine::Ref<HudStatusPanel> statusPanel;
    // First in, first out.
    std::deque<engine::Ref<FloatingPopup>> queue;
    // The popup shown last, or none.
    engine::Ref<FloatingPopup> current;
    // Made under the queue when it starts.
    engine::Ref<engine::GameObject> startPrefab;

    // At the back of the queue.
    void Enqueue(engine::Ref<FloatingPopup> popup) override { queue.push_back(std::move(popup)); }
    void Pump();
    // Takes the next live popup and starts its show; one shown while the player has no body is
    // destroyed instead, so the queue moves on.
    void ShowNext();
    void SetVisible(bool visible);

    // The player's body transform, or none.
    static engine::Ref<engine::Transform> GetPlayerBodyTransform();
    // The queue of the registered HUD root's panel host, or none.
    static engine::Ref<EffectPopupQueue> OfHud();

    static void DescribeFields(engine::Fields<EffectPopupQueue>& f);

protected:
    // Registers in the HUD root's panel host, starts pumping and makes the start prefab.
    void Start() override;
};

}  // namespace orvane
