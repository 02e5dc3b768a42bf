#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"

namespace orvane {

// The active body's portrait beside the status page, shown with object B (A, C and D hidden) and
// its animation while the panel is shown. Without an active body the portrait is hidden.
class BodyPortraitPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectA;
    engine::Ref<engine::GameObject> objectB;
    engine::Ref<engine::GameObject> objectC;
    engine::Ref<engine::GameObject> objectD;
    engine::Ref<engine::GameObject> portraitObject;
    engine::Ref<ui::Image> portraitImage;
    engine::Ref<engine::Behaviour> animation;

    static void DescribeFields(engine::Fields<BodyPortraitPanel>& f) {
        f("objectA", &BodyPortraitPanel::objectA)("objectB", &BodyPortraitPanel::objectB)(
            "objectC", &BodyPortraitPanel::objectC)("objectD", &BodyPortraitPanel::objectD)(
            "portraitObject", &BodyPortraitPanel::portraitObject)("portraitImage", &BodyPortraitPanel::portraitImage)(
            "animation", &BodyPortraitPanel::animation);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleasePortrait(); }

private:
    void ReleasePortrait();

    addressables::AsyncOperationHandle<engine::Sprite> portrait_;
};

}  // namespace orvane
