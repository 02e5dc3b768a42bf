#pragma once

#include "ui/info/tutorial/TutorialPageView.h"

#include "engine/math/Vector2.h"

namespace ui {
class RectTransform;
}

namespace orvane {

// A page view that sizes its text block and moves its anchor by whether the page shows a picture.
class TutorialPageLayoutView : public TutorialPageView {
public:
    engine::Ref<ui::RectTransform> bodyRect;
    engine::Vector2 bodySizeWithImage;
    engine::Vector2 bodySizeWithoutImage;
    engine::Ref<ui::RectTransform> anchorRect;
    engine::Vector2 anchorPositionWithImage;
    engine::Vector2 anchorPositionWithoutImage;

    void Show(const std::string& title, const std::string& body,
              const addressables::AsyncOperationHandle<engine::Sprite>& handle) override;

    static void DescribeFields(engine::Fields<TutorialPageLayoutView>& f);
};

}  // namespace orvane
