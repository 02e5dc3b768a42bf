#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <vector>

namespace orvane {

// A short popup above the player: it joins the HUD manager's popups, pushes the older ones up a
// stack step, fades in, holds, fades out and destroys itself, following the player's body in late
// update all along. Its spawner sets the area it is placed in before queueing it.
class FloatingPopup : public engine::MonoBehaviour {
public:
    static constexpr float StackStep = 30.0f;
    static constexpr float AnchorLift = 5.0f;
    static constexpr float FollowRate = 15.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr int HoldDelayMilliseconds = 100;
    static constexpr float SlideSeconds = 0.2f;

    // The HUD area in whose local space the popup is placed.
    engine::Ref<ui::RectTransform> canvasArea;
    // The graphics that fade.
    std::vector<engine::Ref<ui::Graphic>> graphics;
    // The main text; fades with the graphics (may be absent).
    engine::Ref<ui::Graphic> label;
    // A second text that derived popups fill; not faded here.
    engine::Ref<ui::TMP_Text> detailText;
    bool isHolding = false;
    // Canvas units added to the height, one per frame of each fade.
    float rise = 0.0f;
    // 0 for the newest popup on screen.
    std::int32_t stackIndex = 0;
    bool isSliding = false;
    // The part of the current stack step travelled, 0 to 30.
    float slideOffset = 0.0f;

    // The player's body projected into canvasArea; (0, 0) without a main camera or a body.
    engine::Vector2 GetAnchorPoint() const;
    // The popup's whole life on screen, ending with its destruction.
    task::Task<void> ShowAsync();
    // Moves the older popup up one stack step.
    task::Task<void> SlideUpAsync(float duration, engine::Ref<FloatingPopup> popup);
    // Moves the popup towards its place above the player.
    void FollowPlayer();
    // Where a popup heads for above the anchor point: x kept to hundredths (halves to even), y
    // lifted by its stack place, the slide travelled and its rise.
    static engine::Vector2 TargetPoint(engine::Vector2 anchor, std::int32_t stackIndex, bool sliding, float slideOffset,
                                       float rise);

    static void DescribeFields(engine::Fields<FloatingPopup>& f) {
        f("canvasArea", &FloatingPopup::canvasArea)("graphics", &FloatingPopup::graphics)(
            "label", &FloatingPopup::label)("detailText", &FloatingPopup::detailText);
    }

protected:
    void Start() override;

private:
    task::Task<void> FadeAsync(bool in);
};

}  // namespace orvane
