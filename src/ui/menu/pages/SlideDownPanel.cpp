/*
 * Slides a target vertically from a set start height to one panel height below its home position.
 * Awake measures the home and the height, Play builds the tween from them, and Stop ends it and
 * restores the home. Without a target all three do nothing.
 */
#include "ui/menu/pages/SlideDownPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "tween/DOTween.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SlideDownPanel, SlideDownPanel)

namespace orvane {

void SlideDownPanel::Awake() {
    if (!Target) return;
    height_ = Target->sizeDelta().y;
    const engine::Vector3 p = Target->localPosition();
    home_ = {p.x, p.y};
}

void SlideDownPanel::Play() {
    if (!Target) return;
    // The tween's callbacks run after Play returns, so they hold their own copies of these values.
    const engine::Ref<ui::RectTransform> target = Target;
    const float startHeight = StartHeight;
    const engine::Vector2 home = home_;
    // Starts from the start height, where the target is put when the slide begins.
    slide_ = tween::DOTween::To([startHeight] { return startHeight; },
                                [target](float y) {
                                    if (!target) return;
                                    // Reads the current position so that x and z are kept and only
                                    // y follows the tween. With home y 0 and height 200 the slide
                                    // ends at -200.
                                    engine::Vector3 p = target->localPosition();
                                    p.y = y;
                                    target->set_localPosition(p);
                                },
                                home.y - height_, Duration);
    slide_->SetTarget(Target.get());
    slide_->WatchObject(Target.get());
    if (Ease.length() > 0) slide_->SetEase(Ease);
    slide_->OnStart([target, home, startHeight] {
        if (target) target->set_localPosition({home.x, startHeight, 0.0f});
    });
}

void SlideDownPanel::Stop() {
    // Killing leaves the target wherever the slide had reached, so its position is put back
    // explicitly below.
    if (slide_) slide_->Kill();
    slide_ = nullptr;
    if (Target) Target->set_localPosition({home_.x, home_.y, 0.0f});
}

void SlideDownPanel::DescribeFields(engine::Fields<SlideDownPanel>& f) {
    f("Target", &SlideDownPanel::Target)("StartHeight", &SlideDownPanel::StartHeight)("Duration", &SlideDownPanel::Duration);
}

void SlideDownPanel::RegisterMessages(engine::MessageTable<SlideDownPanel>& m) {
    m.Add("Play", &SlideDownPanel::Play).Add("Stop", &SlideDownPanel::Stop);
}

}  // namespace orvane
