#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"

#include <vector>

namespace orvane {

class EffectPopupQueue;

// A HUD panel made of two instantiated parts that the system menu hides while it is open.
class HudCanvasPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> panelInstanceB;
    engine::Ref<engine::GameObject> panelInstanceA;
    engine::Ref<engine::Camera> uiCamera;
    std::vector<engine::Ref<ui::Canvas>> canvases;
    bool camerasBound = false;
    bool hidden = false;
    engine::Ref<engine::Component> infoPageSlot;
    engine::Ref<EffectPopupQueue> effectPopupQueue;
    engine::Ref<engine::GameObject> panelPrefabA;
    engine::Ref<engine::GameObject> panelPrefabB;

    // Shows or hides the panel's first part.
    void SetVisible(bool visible);
};

}  // namespace orvane
