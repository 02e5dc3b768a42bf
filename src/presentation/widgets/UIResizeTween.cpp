/*
 * Drives a text inside a scroll view: it fades in, fades out, or scrolls from top to bottom, and
 * each task ends with its tween. Scrolling changes the text's margin and effect values, so their
 * first values are saved once and later calls start from those.
 */
#include "presentation/widgets/UIResizeTween.h"

#include "foundation/core/objects/TransformUtil.h"

#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/Sequence.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsScrollRect.h"
#include "tween/TweenTask.h"

#include <algorithm>

namespace orvane {

namespace {

// Cancelling kills the tween where it stands and cancels the await, so alpha or scroll position
// stays at the value reached.
task::Task<void> Await(const tween::TweenPtr& tween, task::CancellationToken token) {
    return tween::ToTask(tween, tween::TweenCancelBehaviour::KillAndCancelAwait, std::move(token));
}

}  // namespace

// Each value is saved only while its slot is empty; otherwise a later call would take values
// changed by an earlier scroll for the defaults.
void UIResizeTween::CaptureDefaults() {
    if (!SavedEffectColor) SavedEffectColor = TextEffect->effectColor();
    if (!SavedEffectOffset) SavedEffectOffset = TextEffect->effectDistance();
    if (!SavedTextMargin) SavedTextMargin = Text->margin();
}

void UIResizeTween::SetEffects(bool on) {
    TextEffect->set_enabled(on);
    SecondEffect->set_enabled(on);
}

task::Task<void> UIResizeTween::ShowTextAsync(std::string text, float fadeSeconds, task::CancellationToken token) {
    tween::DOTween::Kill(ScrollView.get());
    SetEffects(false);
    Text->set_text(std::move(text));
    if (fadeSeconds > InstantFadeSeconds) {
        Text->set_alpha(0.0f);
        co_await Await(tween::DOFade(Text.get(), 1.0f, fadeSeconds), std::move(token));
        co_return;
    }
    // A fade still running on the text would overwrite the alpha set next, so it is killed first.
    tween::DOTween::Kill(Text.get());
    Text->set_alpha(1.0f);
}

// Fades the text out to alpha 0, or sets that at once for a short time; no size changes here.
task::Task<void> UIResizeTween::ResizeAsync(float fadeSeconds, task::CancellationToken token) {
    tween::DOTween::Kill(ScrollView.get());
    if (fadeSeconds > InstantFadeSeconds) {
        co_await Await(tween::DOFade(Text.get(), 0.0f, fadeSeconds), std::move(token));
        co_return;
    }
    tween::DOTween::Kill(Text.get());
    Text->set_alpha(0.0f);
}

task::Task<void> UIResizeTween::ScrollTextAsync(std::string text, float seconds, task::CancellationToken token) {
    // Must come first: the saved values are dereferenced in the call below.
    CaptureDefaults();
    return ScrollTextAsync(std::move(text), seconds, DefaultPosition, DefaultSize, *SavedEffectColor,
                           *SavedEffectOffset, 0.0f, false, 0.0f, std::move(token));
}

task::Task<void> UIResizeTween::ScrollTextAsync(std::string text, float seconds, engine::Vector2Int position,
                                                engine::Vector2Int size, engine::Color effectColor,
                                                engine::Vector2 effectOffset, float holdSeconds, bool extend,
                                                float extendDivisor, task::CancellationToken token) {
    CaptureDefaults();
    Text->set_text(std::move(text));

    // Starts from the saved margin, not the current one, so that repeated extended scrolls don't
    // add up. The extra bottom space, one viewport high, lets the text scroll fully out of view.
    engine::Vector4 margin = *SavedTextMargin;
    if (extend) margin.w += ScrollView->viewRect()->rect().height();
    Text->set_margin(margin);
    // Applies text and margin now instead of at the next canvas rebuild, because heights are read
    // later in this same call.
    Text->ForceMeshUpdate();

    SetEffects(true);
    TextEffect->set_effectColor(effectColor);
    TextEffect->set_effectDistance(effectOffset);

    TransformUtil::SetLocalPosition(PanelRect,
                                    engine::Vector3(static_cast<float>(position.x), static_cast<float>(position.y), 0));
    PanelRect->set_sizeDelta(engine::Vector2(static_cast<float>(size.x), static_cast<float>(size.y)));

    tween::DOTween::Kill(ScrollView.get());
    // 1 is the top of the content and 0 the bottom.
    ScrollView->set_verticalNormalizedPosition(1.0f);

    co_await Await(BuildScroll(seconds, holdSeconds, extend, extendDivisor), std::move(token));
}

// Without a hold, one linear scroll covers the full way in the given seconds, extra margin
// included. With a hold, it scrolls to the end of the real text, waits, and when extended scrolls
// on through the bottom margin.
tween::TweenPtr UIResizeTween::BuildScroll(float seconds, float holdSeconds, bool extend, float extendDivisor) {
    ui::ScrollRect* scroll = ScrollView.get();
    if (holdSeconds <= 0.0f) return tween::DOVerticalNormalizedPos(scroll, 0.0f, seconds)->SetEase(tween::Ease::Linear);

    const float textHeight = Text->rectTransform()->rect().height();
    const float viewHeight = scroll->viewRect()->rect().height();
    const float bottomMargin = Text->margin().w;
    const float overflow = textHeight - viewHeight;
    const float run = overflow - bottomMargin;

    // Where the end of the real text reaches the bottom of the viewport.
    const float stop = overflow > 0.0f ? std::clamp(1.0f - run / overflow, 0.0f, 1.0f) : 1.0f;
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::DOVerticalNormalizedPos(scroll, stop, seconds)->SetEase(tween::Ease::Linear));
    sequence->AppendInterval(holdSeconds);
    if (extend) {
        const float divisor = extendDivisor > 0.0f ? extendDivisor : 1.0f;
        float outSeconds = seconds;
        if (overflow > 0.0f && run > 0.0f) {
            // Keeps the speed of the first part: 300 units in 6 seconds make the remaining 200
            // take 4, and a divisor of 2 shortens that to 2.
            outSeconds = seconds / run * bottomMargin;
        } else if (overflow > 0.0f) {
            outSeconds = seconds * stop;
        }
        sequence->Append(
            tween::DOVerticalNormalizedPos(scroll, 0.0f, outSeconds / divisor)->SetEase(tween::Ease::Linear));
    }
    sequence->Play();
    return sequence;
}

void UIResizeTween::Clear() {
    Text->set_text("");
    // Saves the defaults here as well, so clearing before the first scroll is enough to record
    // them.
    CaptureDefaults();
}

void UIResizeTween::ClearText() { Text->set_text(""); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UIResizeTween, UIResizeTween)
