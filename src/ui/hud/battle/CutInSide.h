/*
 * Holds the scene references and the travel coordinates for one side of a sliding cut-in, and
 * contains no animation logic itself. The values come in through the field description, which ties
 * each member to a serialized name.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/MaskableGraphic.h"
#include "ui/RectTransform.h"

namespace orvane {

// One side of the battle cut-in: the band, the portrait and the title that slide in, the graphics
// that fade in, and the mask whose padding reveals the title.
class CutInSide : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> bandObject;
    engine::Ref<engine::GameObject> portraitObject;
    engine::Ref<engine::GameObject> titleObject;
    // The band and the portrait travel along x and the title along y. Start and end both default
    // to 0, so a pair left unset describes no movement.
    float bandStartX = 0.0f;
    float bandEndX = 0.0f;
    float portraitStartX = 0.0f;
    float portraitEndX = 0.0f;
    float titleStartY = 0.0f;
    float titleEndY = 0.0f;
    // The lettered graphics are held by the base type, so different kinds of graphic can fill
    // them, while the portrait and the name must be images.
    engine::Ref<ui::Graphic> graphicA;
    engine::Ref<ui::Image> portraitImage;
    engine::Ref<ui::Graphic> graphicB;
    engine::Ref<ui::Graphic> graphicC;
    engine::Ref<ui::Image> nameImage;
    engine::Ref<ui::RectTransform> portraitRect;
    engine::Ref<ui::RectTransform> nameRect;
    engine::Ref<ui::RectMask2D> revealMask;

    // The string keys are independent of the member names: renaming a member does not require
    // changing its key.
    static void DescribeFields(engine::Fields<CutInSide>& f) {
        f("bandObject", &CutInSide::bandObject)("portraitObject", &CutInSide::portraitObject)(
            "titleObject", &CutInSide::titleObject)("bandStartX", &CutInSide::bandStartX)(
            "bandEndX", &CutInSide::bandEndX)("portraitStartX", &CutInSide::portraitStartX)(
            "portraitEndX", &CutInSide::portraitEndX)("titleStartY", &CutInSide::titleStartY)(
            "titleEndY", &CutInSide::titleEndY)("graphicA", &CutInSide::graphicA)(
            "portraitImage", &CutInSide::portraitImage)("graphicB", &CutInSide::graphicB)(
            "graphicC", &CutInSide::graphicC)("nameImage", &CutInSide::nameImage)(
            "portraitRect", &CutInSide::portraitRect)("nameRect", &CutInSide::nameRect)(
            "revealMask", &CutInSide::revealMask);
    }
};

}  // namespace orvane
