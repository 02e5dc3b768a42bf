#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace ui {
class Image;
class TMP_Text;
}  // namespace ui

namespace orvane {

// Draws a tutorial page: title, body and the picture of a load handle (the picture object is hidden
// for an empty handle).
class TutorialPageView : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Image> pageImage;
    engine::Ref<ui::TMP_Text> titleLabel;
    engine::Ref<ui::TMP_Text> bodyLabel;
    // The load of the picture shown; the book owns it.
    addressables::AsyncOperationHandle<engine::Sprite> imageHandle;

    // A pending load is finished at once (the assets stand-in completes loads synchronously).
    virtual void Show(const std::string& title, const std::string& body,
                      const addressables::AsyncOperationHandle<engine::Sprite>& handle);
    // No sprite, and the handle forgotten (not released).
    void ClearImage();

    static void DescribeFields(engine::Fields<TutorialPageView>& f);
};

}  // namespace orvane
