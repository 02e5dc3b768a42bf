/*
 * Runs the life of a popup that floats near the player and stacks with others. ShowAsync adds it
 * to the active list, pushes older popups up, fades it in, holds it, fades it out and destroys it.
 * The coroutines do not move the rectangle themselves: they write stackIndex, isSliding,
 * slideOffset and rise, and FollowPlayer turns these into a target point on late update and eases
 * towards it.
 */
#include "presentation/popups/FloatingPopup.h"

#include "presentation/hud/HudPlacement.h"
#include "presentation/popups/FloatingPopupHooks.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "rx/ObservableTriggers.h"
#include "task/DestroyToken.h"
#include "task/Waits.h"

#include <algorithm>
#include <memory>

ENGINE_REGISTER_TYPE_NAMED(orvane::FloatingPopup, FloatingPopup)

namespace orvane {

namespace {

// Null when the hook is not set; callers then skip the stacking and the removal.
std::vector<engine::Ref<FloatingPopup>>* ActivePopups() {
    return FloatingPopupHooks::ActivePopups ? FloatingPopupHooks::ActivePopups() : nullptr;
}

void SetAlpha(const engine::Ref<ui::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->set_color(color);
}

}  // namespace

void FloatingPopup::Start() {
    const engine::Ref<FloatingPopup> self(this);
    rx::LateUpdateAsObservable(this)
        .Subscribe([self](const rx::Unit&) {
            if (self) self->FollowPlayer();
        })
        .AddTo(this);
}

engine::Vector2 FloatingPopup::GetAnchorPoint() const {
    const engine::Ref<engine::Transform> body =
        FloatingPopupHooks::PlayerBody ? FloatingPopupHooks::PlayerBody() : engine::Ref<engine::Transform>();
    // Without a camera or a player body the anchor falls back to the local origin, as it does when
    // the projection gives no point.
    if (!engine::Camera::main() || !body) return engine::Vector2(0.0f, 0.0f);
    return HudPlacement::ToLocalPoint(body->position(), canvasArea.get()).value_or(engine::Vector2(0.0f, 0.0f));
}

engine::Vector2 FloatingPopup::TargetPoint(engine::Vector2 anchor, std::int32_t stackIndex, bool sliding,
                                           float slideOffset, float rise) {
    // Rounds x to hundredths, so 12.3456 becomes 12.35.
    const float x = engine::Mathf::Round(anchor.x * 100.0f) / 100.0f;
    const float y = anchor.y + AnchorLift;
    // A slide to index 2 starts one StackStep up and gains slideOffset until it reaches two, the
    // same height the resting formula gives for index 2. The popup therefore does not jump when
    // isSliding is cleared.
    const float ty = sliding ? static_cast<float>(stackIndex - 1) * StackStep + y + slideOffset + rise
                             : static_cast<float>(stackIndex) * StackStep + y + rise;
    return engine::Vector2(x, ty);
}

void FloatingPopup::FollowPlayer() {
    const engine::Vector2 target = TargetPoint(GetAnchorPoint(), stackIndex, isSliding, slideOffset, rise);
    const float x = target.x;
    const float ty = target.y;
    auto* rect = dynamic_cast<ui::RectTransform*>(transformPtr());
    if (!rect) return;
    // The clamp keeps a long frame from overshooting the target. With a factor of 0.25, a popup at
    // 0 with its target at 10 moves to 2.5.
    const float factor = engine::Mathf::Clamp01(engine::Time::deltaTime() * FollowRate);
    const engine::Vector2 from = rect->anchoredPosition();
    rect->set_anchoredPosition(engine::Vector2(from.x + (x - from.x) * factor, from.y + (ty - from.y) * factor));
}

task::Task<void> FloatingPopup::FadeAsync(bool in) {
    const engine::Ref<FloatingPopup> self(this);
    // Held by shared pointer so that copies of the predicate count the same time.
    auto elapsed = std::make_shared<float>(0.0f);
    auto faded = [self, elapsed, in] {
        // Returning true ends the wait once the popup is gone.
        if (!self) return true;
        const float t = engine::Mathf::Clamp01(*elapsed / FadeSeconds);
        self->rise += 1.0f;
        // Smoothstep: t of 0.5 gives 0.5, so a fade in adds 0.25 to the alpha on that check and a
        // fade out takes 0.5 away. The steps add up from check to check, so the fade can finish
        // before FadeSeconds have passed.
        const float s = t * t * (3.0f - 2.0f * t);
        const float step = in ? s * 0.5f : s;
        auto next = [&](const engine::Ref<ui::Graphic>& g) {
            if (!g) return;
            const float a = g->color().a;
            SetAlpha(g, in ? std::min(a + step, 1.0f) : std::max(a - step, 0.0f));
        };
        for (const engine::Ref<ui::Graphic>& g : self->graphics) next(g);
        next(self->label);
        *elapsed += engine::Time::deltaTime();
        // Only the graphics decide the end, and empty references count as finished. The label
        // takes the same steps alongside them.
        return std::all_of(self->graphics.begin(), self->graphics.end(), [in](const engine::Ref<ui::Graphic>& g) {
            return !g || (in ? g->color().a >= 1.0f : g->color().a <= 0.0f);
        });
    };
    co_await task::WaitUntil(faded, task::PlayerLoopTiming::PostLateUpdate, task::GetCancellationTokenOnDestroy(this));
}

task::Task<void> FloatingPopup::ShowAsync() {
    const engine::Ref<FloatingPopup> self(this);
    isHolding = false;
    if (std::vector<engine::Ref<FloatingPopup>>* const list = ActivePopups()) {
        std::vector<engine::Ref<FloatingPopup>>& popups = *list;
        popups.push_back(self);
        if (!isSliding) {
            // The copy leaves out the popup just pushed, which is the last in the list.
            const std::vector<engine::Ref<FloatingPopup>> older(popups.begin(), popups.end() - 1);
            const auto count = static_cast<std::int32_t>(older.size() + 1);
            for (std::size_t i = 0; i < older.size(); ++i) {
                if (!older[i]) continue;
                older[i]->isSliding = true;
                // With two older popups count is 3, so the oldest gets index 2 and the next one
                // index 1: the older the popup, the higher it sits.
                older[i]->stackIndex = count - static_cast<std::int32_t>(i) - 1;
                SlideUpAsync(SlideSeconds, older[i]).Forget();
            }
        }
    }
    // The fade in adds to the current alpha, so everything has to start fully transparent.
    for (const engine::Ref<ui::Graphic>& g : graphics)
        if (g) g->set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (label) label->set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

    co_await FadeAsync(true);
    co_await task::Delay(HoldDelayMilliseconds);
    // The delay is given no cancellation token, so the popup may have been destroyed by the time
    // it resumes.
    if (!self) co_return;
    isHolding = true;
    auto held = std::make_shared<float>(0.0f);
    auto holdOver = [held] {
        *held += engine::Time::deltaTime();
        return *held > HoldSeconds;
    };
    co_await task::WaitUntil(holdOver, task::PlayerLoopTiming::PostLateUpdate,
                             task::GetCancellationTokenOnDestroy(this));
    co_await FadeAsync(false);
    if (!self) co_return;
    // The popup itself leaves the list: another one may have ended out of order.
    if (std::vector<engine::Ref<FloatingPopup>>* const list = ActivePopups()) std::erase(*list, self);
    // Destroyed only after leaving the list, so later popups do not find it among the older ones.
    engine::Object::Destroy(gameObject());
}

// Works on the popup passed in, which is an older one and not the one that started the slide.
task::Task<void> FloatingPopup::SlideUpAsync(float duration, engine::Ref<FloatingPopup> popup) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        if (!popup) co_return;
        // The offset grows linearly: a quarter of the duration gives a quarter of StackStep.
        popup->slideOffset = engine::Mathf::Clamp01(elapsed / duration) * StackStep;
        co_await task::Yield();
    }
    co_await task::Delay(HoldDelayMilliseconds);
    if (!popup) co_return;
    // Sets the full step explicitly, which also covers a duration of zero, where the loop never
    // runs.
    popup->slideOffset = StackStep;
    popup->isSliding = false;
}

}  // namespace orvane
