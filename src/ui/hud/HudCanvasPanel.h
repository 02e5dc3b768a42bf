#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"

#include <vector>

namespace orvane {

class EffectPopupQueue;

// A HUD panel host: makes its two panels from their prefabs when it starts; the system menu hides
// and shows them.
class HudCanvasPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> panelInstanceB;
    engine::Ref<engine::GameObject> panelInstanceA;
    engine::Ref<engine::Camera> uiCamera;
    std::vector<engine::Ref<ui::Canvas>> canvases;
    bool camerasBound = false;
    bool hidden = false;
    // Filled by the character information pages.
    engine::Ref<engine::Component> infoPageSlot;
    // The popup queue; it registers itself here.
    engine::Ref<EffectPopupQueue> effectPopupQueue;
    engine::Ref<engine::GameObject> panelPrefabA;
    engine::Ref<engine::GameObject> panelPrefabB;

    // Shows or hides the popup queue's panels and the first panel.
    void SetVisible(bool visible);

    static void DescribeFields(engine::Fields<HudCanvasPanel>& f);

protected:
    void Start() override { InstantiatePanels(); }
    // Makes panel A, then panel B, under this object (a missing prefab makes nothing).
    void InstantiatePanels();
    void ApplyVisible(bool visible);
};

}  // namespace orvane
