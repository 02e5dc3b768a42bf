/*
 * Brings a message image in with two tweens, one targeting its transform and one the image, which
 * are killed by target on a new show or on disable.
 */
#include "event/commands/SlidingMessagePanel.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsTransform.h"
#include "ui/RectTransform.h"

namespace orvane {

tween::TweenerPtr<float> SlidingMessagePanel::Show(bool fromLeft) {
    const float half = rectTransform()->sizeDelta().x * 0.5f;
    const engine::Vector3 rest = fromLeft ? LeftPosition : RightPosition;
    engine::Vector3 start = rest;
    // A width of 400 and a left rest x of -100 give a start at -300.
    start.x = fromLeft ? rest.x - half : rest.x + half;
    transform()->set_localPosition(start);
    set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Kills by target, so it has to run before the new tweens exist.
    KillTweens();
    tween::DOLocalMoveX(transformPtr(), rest.x, SlideDuration)->Play();
    auto fade = tween::DOFade(static_cast<ui::Image*>(this), 1.0f, SlideDuration);
    fade->SetEase(tween::Ease::InCirc);
    fade->Play();
    // Both tweens last SlideDuration, so the fade's end also marks the slide's.
    return fade;
}

void SlidingMessagePanel::SnapLeft() { transform()->set_localPosition(LeftPosition); }

void SlidingMessagePanel::SnapRight() { transform()->set_localPosition(RightPosition); }

void SlidingMessagePanel::OnDisable() {
    KillTweens();
    ui::Image::OnDisable();
}

void SlidingMessagePanel::KillTweens() {
    tween::DOTween::Kill(transformPtr());
    tween::DOTween::Kill(static_cast<ui::Image*>(this));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SlidingMessagePanel, SlidingMessagePanel)
