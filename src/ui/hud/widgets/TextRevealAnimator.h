#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "tween/Tween.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// Reveals a text character by character at a speed in characters per second (scaled time), and
// fades the text's alpha.
class TextRevealAnimator : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Text;

    // Shows the text at full alpha and starts revealing it; a speed of 0 or less shows it at once.
    void SetText(const std::string& text, float charactersPerSecond);
    // Stops the reveal and a fade, empties the text and puts the alpha back to 1.
    void Clear();
    // Tweens the text's alpha from one value to the other; the tween.
    tween::TweenPtr FadeText(float from, float to, float seconds);
    // Shows the rest of the text at once.
    void FinishReveal();
    // Marks the text as being faded out.
    void BeginFadeOut() { fadingOut_ = true; }

    bool IsRevealing() const { return revealing_; }
    bool IsFadingOut() const { return fadingOut_; }
    // The text shown or being revealed; empty for none.
    const std::string& CurrentText() const { return current_; }
    bool HasText() const { return !current_.empty(); }
    // The characters shown so far.
    std::int32_t VisibleCharacters() const { return visible_; }

    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<TextRevealAnimator>& f) { f("Text", &TextRevealAnimator::Text); }

private:
    void ShowVisible();
    void KillFade();

    std::string current_;
    std::int32_t total_ = 0;
    std::int32_t visible_ = 0;
    float speed_ = 0.0f;
    float elapsed_ = 0.0f;
    bool revealing_ = false;
    bool fadingOut_ = false;
    tween::TweenPtr fade_;
};

}  // namespace orvane
