/*
 * Writes a page's texts and picture into the view's widgets, each of which may be unset.
 */
#include "ui/info/tutorial/TutorialPageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

void TutorialPageView::Show(const std::string& title, const std::string& body,
                            const addressables::AsyncOperationHandle<engine::Sprite>& handle) {
    if (titleLabel) titleLabel->set_text(title);
    if (bodyLabel) bodyLabel->set_text(body);
    imageHandle = handle;
    if (!pageImage) return;
    // An empty handle hides the object but leaves its old sprite assigned until the next picture
    // or ClearImage.
    if (!handle.IsValid()) {
        pageImage->gameObject()->SetActive(false);
        return;
    }
    pageImage->gameObject()->SetActive(true);
    // Waits for the load, so the sprite is available before it is assigned.
    const engine::Ref<engine::Sprite> sprite = handle.WaitForCompletion();
    pageImage->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    pageImage->set_sprite(sprite);
}

// TutorialPages::Close calls this before the book releases its pages, so the image no longer
// refers to a sprite whose load is being released.
void TutorialPageView::ClearImage() {
    if (pageImage) pageImage->set_sprite({});
    imageHandle = {};
}

void TutorialPageView::DescribeFields(engine::Fields<TutorialPageView>& f) {
    f("pageImage", &TutorialPageView::pageImage)("titleLabel", &TutorialPageView::titleLabel)(
        "bodyLabel", &TutorialPageView::bodyLabel);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialPageView, TutorialPageView)
