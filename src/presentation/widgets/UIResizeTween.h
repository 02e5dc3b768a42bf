#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "tween/Tween.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Shadow.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// The panel on which event scripts show a block of text: faded in and out in place, or scrolled up
// through a viewport (a caption or a roll), optionally holding at the end and scrolling the last
// lines out. Cancelling an operation kills its tween and ends its task as cancelled.
class UIResizeTween : public engine::MonoBehaviour {
public:
    static constexpr float InstantFadeSeconds = 0.01f;

    engine::Ref<ui::ScrollRect> ScrollView;
    engine::Ref<ui::RectTransform> PanelRect;
    engine::Ref<ui::Shadow> TextEffect;
    engine::Ref<engine::Behaviour> SecondEffect;
    engine::Ref<ui::TMP_Text> Text;
    engine::Vector2Int DefaultPosition{0, 0};
    engine::Vector2Int DefaultSize{960, 540};
    // Taken on the first scrolling or clearing operation and kept.
    std::optional<engine::Color> SavedEffectColor;
    std::optional<engine::Vector2> SavedEffectOffset;
    std::optional<engine::Vector4> SavedTextMargin;
    // Kept for the callers; the panel does not read it.
    int32_t Setting = 0;

    void SetSetting(int32_t value) { Setting = value; }

    // Shows the text in place, fading it in over fadeSeconds (at once for 0.01 s or less).
    task::Task<void> ShowTextAsync(std::string text, float fadeSeconds, task::CancellationToken token);
    // Fades the text out (at once for 0.01 s or less).
    task::Task<void> ResizeAsync(float fadeSeconds, task::CancellationToken token);
    // Scrolls the text once through the default viewport.
    task::Task<void> ScrollTextAsync(std::string text, float seconds, task::CancellationToken token);
    // Scrolls the text through a viewport at position with size. With holdSeconds above 0 the scroll
    // stops when the end of the text reaches the bottom and waits; with extend it then scrolls the
    // last lines out at the same speed divided by extendDivisor (when above 0).
    task::Task<void> ScrollTextAsync(std::string text, float seconds, engine::Vector2Int position,
                                     engine::Vector2Int size, engine::Color effectColor, engine::Vector2 effectOffset,
                                     float holdSeconds, bool extend, float extendDivisor,
                                     task::CancellationToken token);
    void Clear();
    void ClearText();

    static void DescribeFields(engine::Fields<UIResizeTween>& f) {
        f("ScrollView", &UIResizeTween::ScrollView)("PanelRect", &UIResizeTween::PanelRect)(
            "TextEffect", &UIResizeTween::TextEffect)("SecondEffect", &UIResizeTween::SecondEffect)(
            "Text", &UIResizeTween::Text)("DefaultPosition", &UIResizeTween::DefaultPosition)(
            "DefaultSize", &UIResizeTween::DefaultSize)("Setting", &UIResizeTween::Setting);
    }

    // The tween of the scroll: one leg, or a sequence of leg, hold and (with extend) a leg out.
    // Texts that do not overflow the viewport stay at the top for the leg's time, and a text whose
    // end is already inside the first view scrolls out at the speed of the whole range.
    tween::TweenPtr BuildScroll(float seconds, float holdSeconds, bool extend, float extendDivisor);

private:
    void CaptureDefaults();
    void SetEffects(bool on);
};

}  // namespace orvane
