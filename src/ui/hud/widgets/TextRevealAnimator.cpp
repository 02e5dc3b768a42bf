#include "ui/hud/widgets/TextRevealAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::TextRevealAnimator, TextRevealAnimator)

namespace orvane {
namespace {

// Code points of UTF-8 text: every byte that does not continue a sequence.
std::int32_t CountCharacters(const std::string& text) {
    return static_cast<std::int32_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void TextRevealAnimator::SetText(const std::string& text, float charactersPerSecond) {
    KillFade();
    fadingOut_ = false;
    current_ = text;
    total_ = CountCharacters(text);
    speed_ = charactersPerSecond;
    elapsed_ = 0.0f;
    revealing_ = charactersPerSecond > 0.0f && total_ > 0;
    visible_ = revealing_ ? 0 : total_;
    if (Text) {
        Text->set_text(text);
        Text->set_alpha(1.0f);
    }
    ShowVisible();
}

void TextRevealAnimator::Clear() {
    KillFade();
    current_.clear();
    total_ = visible_ = 0;
    revealing_ = fadingOut_ = false;
    if (Text) {
        Text->set_text(std::string());
        Text->set_alpha(1.0f);
    }
    ShowVisible();
}

tween::TweenPtr TextRevealAnimator::FadeText(float from, float to, float seconds) {
    KillFade();
    const engine::Ref<ui::TMP_Text> text = Text;
    if (text) text->set_alpha(from);
    auto alpha = std::make_shared<float>(from);
    fade_ = tween::DOTween::To([alpha] { return *alpha; },
                               [alpha, text](float value) {
                                   *alpha = value;
                                   if (text) text->set_alpha(value);
                               },
                               to, seconds);
    return fade_;
}

void TextRevealAnimator::FinishReveal() {
    revealing_ = false;
    visible_ = total_;
    ShowVisible();
}

void TextRevealAnimator::Update() {
    if (!revealing_) return;
    elapsed_ += engine::Time::deltaTime();
    const double shown = std::floor(static_cast<double>(elapsed_) * speed_);
    visible_ = static_cast<std::int32_t>(std::min<double>(shown, total_));
    if (visible_ >= total_) revealing_ = false;
    ShowVisible();
}

void TextRevealAnimator::OnDestroy() { KillFade(); }

void TextRevealAnimator::ShowVisible() {
    if (Text) Text->set_maxVisibleCharacters(visible_);
}

void TextRevealAnimator::KillFade() {
    if (fade_ && fade_->IsActive()) fade_->Kill(false);
    fade_.reset();
}

}  // namespace orvane
