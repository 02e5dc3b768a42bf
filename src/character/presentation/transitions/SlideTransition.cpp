/*
 * Both effects share one base that places the panel and hands the movement to a tween; they differ
 * only in the flipped flag and the name key. An effect counts as playing until the tween completes
 * or Stop is called, whichever comes first.
 */
#include "character/presentation/transitions/SlideTransition.h"

#include "boot/scenes/StaticDefault.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsTransform.h"
#include "ui/RectTransform.h"

namespace orvane {

void SlideTransitionBase::Play() {
    playing_ = true;
    ui::RectTransform* rect = Graphic->rectTransform();
    rect->set_localScale(flipped_ ? engine::Vector3(-1.0f, -1.0f, 1.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
    Graphic->gameObject()->SetActive(true);
    // Only x is reset, so the panel keeps its height and depth. With StartX 0 and a width of 800
    // it then slides from 0 to -800.
    engine::Vector3 position = rect->localPosition();
    position.x = StartX;
    rect->set_localPosition(position);

    const engine::Ref<SlideTransitionBase> self(this);
    // The tween is kept under the graphic, so stopping the effect kills it.
    tween::DOLocalMoveX(rect, StartX - rect->rect().width(), Duration)
        ->SetTarget(Graphic.get())
        ->OnComplete([self] {
            if (!self) return;
            self->playing_ = false;
            if (self->flipped_) self->Graphic->gameObject()->SetActive(false);
        });
}

void SlideTransitionBase::Stop() {
    if (!playing_) return;
    playing_ = false;
    // A killed tween does not run its completion callback, so the flipped panel has to be hidden
    // here as well.
    tween::DOTween::Kill(Graphic.get());
    if (flipped_) Graphic->gameObject()->SetActive(false);
}

const std::string& SlideTransition::Name() const { return StaticDefault<SlideTransition>::Value(); }

const std::string& FlippedSlideTransition::Name() const { return StaticDefault<FlippedSlideTransition>::Value(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SlideTransition, SlideTransition)
ENGINE_REGISTER_TYPE_NAMED(orvane::FlippedSlideTransition, FlippedSlideTransition)
