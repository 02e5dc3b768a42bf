/*
 * Lays out a tutorial page after the base view has drawn it, choosing between two stored sizes and
 * positions by whether the picture is showing.
 */
#include "ui/info/tutorial/TutorialPageLayoutView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace orvane {

void TutorialPageLayoutView::Show(const std::string& title, const std::string& body,
                                  const addressables::AsyncOperationHandle<engine::Sprite>& handle) {
    // The base call comes first because it switches the picture object on or off, and the test
    // below reads that state. In the other order the layout would follow the previous page.
    TutorialPageView::Show(title, body, handle);
    const bool withImage = pageImage && pageImage->isActiveAndEnabled();
    // A view without a picture component takes the without-image values; either rect may be unset.
    if (bodyRect) bodyRect->set_sizeDelta(withImage ? bodySizeWithImage : bodySizeWithoutImage);
    if (anchorRect) anchorRect->set_anchoredPosition(withImage ? anchorPositionWithImage : anchorPositionWithoutImage);
}

void TutorialPageLayoutView::DescribeFields(engine::Fields<TutorialPageLayoutView>& f) {
    using V = TutorialPageLayoutView;
    f.Base<TutorialPageView>();
    f("bodyRect", &V::bodyRect)("bodySizeWithImage", &V::bodySizeWithImage)(
        "bodySizeWithoutImage", &V::bodySizeWithoutImage)("anchorRect", &V::anchorRect)(
        "anchorPositionWithImage", &V::anchorPositionWithImage)("anchorPositionWithoutImage",
                                                                &V::anchorPositionWithoutImage);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialPageLayoutView, TutorialPageLayoutView)
