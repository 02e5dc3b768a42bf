#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

namespace orvane {

// The side arrow: at the left edge pointing left for a negative direction, else at the right edge.
class DirectionArrowView : public engine::MonoBehaviour {
public:
    static constexpr float EdgeX = 786.5f;
    static constexpr float ArrowY = 44.0f;

    engine::Ref<ui::RectTransform> arrow;

    void Apply(float direction);

    static void DescribeFields(engine::Fields<DirectionArrowView>& f) { f("arrow", &DirectionArrowView::arrow); }
};

}  // namespace orvane
