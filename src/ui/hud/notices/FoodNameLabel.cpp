/*
 * Runs the dish notice from fade-in to applying the effects. ShowAsync drives it: Show sets the
 * texts, starting alphas and position, one tween sequence fades the label in, a delay holds it,
 * and a second sequence fades it out and ends in Hide. Follow runs beside this in late update and
 * keeps the label over the player's body, through the same PlaceOver that Show uses.
 */
#include "ui/hud/notices/FoodNameLabel.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/FoodEffectRegistry.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/gauges/PlayerLocator.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"
#include "task/Waits.h"
#include "tween/DOTween.h"
#include "tween/Sequence.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodNameLabel, FoodNameLabel)

namespace orvane {

namespace {

void SetAlpha(ui::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->set_color(c);
}

// Starts from the graphic's current colour and changes the alpha alone; the graphic must not be
// null, so callers check first.
tween::TweenPtr FadeTo(ui::Graphic* graphic, float alpha) {
    engine::Color to = graphic->color();
    to.a = alpha;
    return tween::DOColor(graphic, to, FoodNameLabel::FadeSeconds)->SetEase(tween::Ease::InCubic);
}

engine::Ref<CharacterMarkerHost> MarkerHost() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->manager ? hud->manager->characterMarkerHost : engine::Ref<CharacterMarkerHost>();
}

// One sequence of the graphics' fades and the rise, all from time 0.
tween::SequencePtr FadeSequence(FoodNameLabel& label, std::initializer_list<ui::Graphic*> graphics, float alpha) {
    const tween::SequencePtr sequence = tween::DOTween::Sequence();
    // Every tween is inserted at time 0, so the sequence lasts 0.2 s however many graphics it has.
    // Null graphics are skipped.
    for (ui::Graphic* graphic : graphics)
        if (graphic) sequence->Insert(0.0f, FadeTo(graphic, alpha));
    engine::Transform* t = label.transformPtr();
    // The end height is fixed when the sequence is built: a label at world y 1.0 gets 1.05 as its
    // goal.
    sequence->Insert(0.0f,
                     tween::DOMoveY(t, t->position().y + FoodNameLabel::RiseY, FoodNameLabel::FadeSeconds)
                         ->SetEase(tween::Ease::InCubic));
    return sequence;
}

}  // namespace

void FoodNameLabel::DescribeFields(engine::Fields<FoodNameLabel>& f) {
    using L = FoodNameLabel;
    f("nameText", &L::nameText)("backImage", &L::backImage)("captionText", &L::captionText)(
        "hideObject", &L::hideObject)("showObject", &L::showObject)("extraGraphics", &L::extraGraphics)(
        "iconGraphic", &L::iconGraphic);
}

void FoodNameLabel::Start() {
    // Late update comes after the frame's normal updates, so the label reads where the target
    // stands once those have moved it.
    rx::LateUpdateAsObservable(this).Subscribe([this](const rx::Unit&) { Follow(); }).AddTo(this);
}

void FoodNameLabel::PlaceOver(const engine::Transform& target, float offsetY) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    const ui::RectTransform* canvas = hud && hud->manager ? hud->manager->CanvasRect() : nullptr;
    // When the projection gives no point, the label keeps its last position.
    if (const auto at = HudProjection::ToLocalPoint(target.position(), canvas, offsetY))
        transform()->set_localPosition(engine::Vector3(at->x, at->y, 0.0f));
}

void FoodNameLabel::Show(const Combination& dish) {
    // Without a player body the earlier followTarget and position stay as they are.
    if (const engine::Ref<engine::Transform> body = PlayerLocator::GetPlayerBodyTransform()) {
        followTarget = body;
        PlaceOver(*body, ShowOffsetY);
    }
    if (captionText) captionText->gameObject()->SetActive(true);
    if (showObject) showObject->SetActive(true);
    for (const engine::Ref<ui::Graphic>& graphic : extraGraphics) SetAlpha(graphic.get(), 1.0f);
    // The back image is not part of the fade-in, so it is made opaque here, while the caption
    // starts clear because the fade-in raises it to 1.
    SetAlpha(backImage.get(), 1.0f);
    SetAlpha(captionText.get(), 0.0f);
    // An empty row falls back to id 0 instead of being read.
    if (nameText) nameText->set_text(MenuTextKeys::GetMealName(std::to_string(dish.HasBuffer() ? dish->Id() : 0)));
    if (MarkerHost()) {
        ApplyCaptionMaterial();
        ApplyNameMaterial();
    }
}

void FoodNameLabel::ApplyCaptionMaterial() {
    if (const engine::Ref<CharacterMarkerHost> host = MarkerHost(); host && captionText)
        captionText->set_fontSharedMaterial(host->GetAsset(CaptionMaterialKey));
}

void FoodNameLabel::ApplyNameMaterial() {
    if (const engine::Ref<CharacterMarkerHost> host = MarkerHost(); host && nameText)
        nameText->set_fontSharedMaterial(host->GetAsset(NameMaterialKey));
}

void FoodNameLabel::Hide() {
    if (captionText) captionText->gameObject()->SetActive(false);
    if (hideObject) hideObject->SetActive(false);
}

void FoodNameLabel::Follow() {
    // followTarget is set by Show, so nothing moves before the first notice.
    if (!followTarget || EventScriptPlayer::IsPlaying()) return;
    PlaceOver(*followTarget, FollowOffsetY);
}

task::Task<void> FoodNameLabel::ShowAsync(engine::Ref<FoodNameLabel> label, Combination dish) {
    if (!label) co_return;
    label->Show(dish);
    const tween::SequencePtr fadeIn =
        FadeSequence(*label, {label->iconGraphic.get(), label->nameText.get(), label->captionText.get()}, 1.0f);
    fadeIn->OnComplete([] {});
    co_await tween::ToTask(fadeIn);
    co_await task::Delay(HoldMilliseconds, task::DelayType::DeltaTime);
    // The label is checked again because it may have gone during the waits; in that case the
    // routine ends before the dish is applied.
    if (!label) co_return;
    // The back image joins this fade, and the name runs in its own tween of the same length,
    // started below and not awaited.
    const tween::SequencePtr fadeOut =
        FadeSequence(*label, {label->backImage.get(), label->iconGraphic.get(), label->captionText.get()}, 0.0f);
    fadeOut->OnComplete([label] {
        if (label) label->Hide();
    });
    if (label->nameText) FadeTo(label->nameText.get(), 0.0f);
    co_await tween::ToTask(fadeOut);
    // Reached about 1.7 s after the start: 0.2 s in, 1.3 s held, 0.2 s out.
    if (const engine::Ref<FoodEffectRegistry> registry = GlobalGameState::FoodEffects())
        static_cast<IContextService&>(*registry).ApplyDish();
}

}  // namespace orvane
