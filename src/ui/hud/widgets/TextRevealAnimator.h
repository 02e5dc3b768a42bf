#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "tween/Tween.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The typewriter of the message box. Each message is laid out in the primary text; one of
// maxPrimaryLines lines or more goes to the overflow text instead. Characters appear through their
// vertex alphas at the message's speed, which accelerates for the first seconds; a continue
// indicator sits after the last revealed character (or at its home position) and bobs.
class TextRevealAnimator : public engine::MonoBehaviour {
public:
    static constexpr std::string_view NoCanvasRendererError =
        "TextRevealAnimator: the text has no canvas renderer; the message is dropped";

    engine::Ref<ui::TMP_Text> primaryText;
    // May be missing: every message then goes to the primary text.
    engine::Ref<ui::TMP_Text> overflowText;
    // The text of the current message; none once cleared.
    engine::Ref<ui::TMP_Text> activeText;
    std::int32_t maxPrimaryLines = 3;
    // May be missing.
    engine::Ref<ui::RectTransform> indicator;
    engine::Vector2 indicatorHome;
    tween::TweenPtr bobTween;
    // True: after the last revealed character, hidden while none is. False: at its home, shown.
    bool indicatorFollowsText = true;
    float indicatorOffsetX = 0.0f;
    float indicatorOffsetY = 0.0f;
    engine::Vector2 bobAmplitude;
    engine::AnimationCurve bobCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float bobPeriod = 0.75f;
    float bobTime = 0.0f;
    engine::Vector2 indicatorBase;
    // Without rich-text tags; none after Clear.
    std::optional<std::string> parsedText = std::string();
    // The layout of the active text, owned by it.
    ui::TMP_TextInfo* textInfo = nullptr;
    float elapsed = 0.0f;
    float charsPerSecond = 0.0f;
    float speedScale = 1.0f;
    // Characters per second, per second, up to accelerationTime.
    float acceleration = 0.1f;
    float accelerationTime = 3.0f;
    std::int32_t revealedCount = 0;

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool playing) { isPlaying_ = playing; }
    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool paused) { isPaused_ = paused; }

    // Starts a message at the speed (characters per second); 0.001 or less shows it at once.
    void SetText(const std::string& text, float speed);
    // Shows the whole message at once.
    void Complete();
    // Ends the reveal, leaving the characters as they are.
    void Stop() { isPlaying_ = false; }
    // Empties both texts at alpha 0 and forgets the message.
    void Clear();
    // Kills the active text's tweens, sets its alpha and tweens it; none without an active text.
    tween::TweenPtr FadeText(float from, float to, float duration);
    void HideIndicator();
    // Into the colours of every mesh of the message's layout (not uploaded).
    void SetAllVertexColors(engine::Color32 colour);
    // The alpha of one character's four vertex colours (not uploaded); line breaks and spaces keep theirs.
    void SetCharacterAlpha(std::int32_t index, float alpha);
    // One frame of the reveal.
    void Advance(float deltaTime);
    // Where the indicator goes for the characters revealed so far.
    void PlaceIndicator();

    // The old text of the message being replaced is fading out.
    void BeginFadeOut() { isFadingOut_ = true; }
    bool IsFadingOut() const { return isFadingOut_; }
    // A message is set and not cleared.
    bool HasText() const { return parsedText && !parsedText->empty(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<TextRevealAnimator>& f) {
        f("primaryText", &TextRevealAnimator::primaryText)("overflowText", &TextRevealAnimator::overflowText)(
            "maxPrimaryLines", &TextRevealAnimator::maxPrimaryLines)("indicator", &TextRevealAnimator::indicator)(
            "indicatorFollowsText", &TextRevealAnimator::indicatorFollowsText)(
            "indicatorOffsetX", &TextRevealAnimator::indicatorOffsetX)(
            "indicatorOffsetY", &TextRevealAnimator::indicatorOffsetY)("bobAmplitude", &TextRevealAnimator::bobAmplitude)(
            "bobPeriod", &TextRevealAnimator::bobPeriod)("speedScale", &TextRevealAnimator::speedScale)(
            "acceleration", &TextRevealAnimator::acceleration)(
            "accelerationTime", &TextRevealAnimator::accelerationTime);
    }

private:
    // The layout while its text lives.
    ui::TMP_TextInfo* Info() const { return activeText ? textInfo : nullptr; }
    std::int32_t CharacterCount() const;
    // At alpha 1 with a new mesh.
    void ShowWholeText(bool reparse);
    void ApplyBob();
    void SetIndicatorActive(bool active);
    void UploadColours();

    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool isFadingOut_ = false;
};

}  // namespace orvane
