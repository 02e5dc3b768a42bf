#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"

namespace orvane {

// The arrow beside the speaker's name that points to the speaking side. Its secondary graphic shows
// from the second showing on.
class DirectionIndicator : public engine::MonoBehaviour {
public:
    // Its transform's horizontal scale carries the direction.
    engine::Ref<engine::Animator> arrow;
    engine::Ref<engine::GameObject> secondary;
    // Taken from the secondary object when it wakes, unless set.
    engine::Ref<ui::Graphic> secondaryGraphic;
    engine::Ref<ui::CanvasGroup> canvasGroup;
    bool wasShown = false;
    bool lastFacesRight = false;

    void Awake() override;
    // Points the arrow (restarting its animation on the first showing and on a change of side) and
    // sets the alpha.
    void Show(bool facesRight, float alpha);

    static void DescribeFields(engine::Fields<DirectionIndicator>& f) {
        f("arrow", &DirectionIndicator::arrow)("secondary", &DirectionIndicator::secondary)(
            "secondaryGraphic", &DirectionIndicator::secondaryGraphic)("canvasGroup", &DirectionIndicator::canvasGroup);
    }
};

}  // namespace orvane
