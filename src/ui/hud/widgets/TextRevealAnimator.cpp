/*
 * SetText picks the text that holds the message, builds its mesh and hides the characters through
 * their vertex alphas. Update then calls Advance each frame, which turns the elapsed time into a
 * number of revealed characters, writes and uploads the alphas and places the indicator. These
 * steps share activeText, textInfo and revealedCount, so SetText sets them before it uses
 * PlaceIndicator. A separate looping tween moves the indicator around indicatorBase.
 */
#include "ui/hud/widgets/TextRevealAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/CanvasRenderer.h"

#include <exception>

ENGINE_REGISTER_TYPE_NAMED(orvane::TextRevealAnimator, TextRevealAnimator)

namespace orvane {
namespace {

// Adds a canvas renderer when the text has none; false when it still has none.
bool EnsureCanvasRenderer(ui::TMP_Text& text) {
    engine::GameObject* object = text.gameObjectPtr();
    if (!object) return false;
    if (!object->GetComponent<ui::CanvasRenderer>()) object->AddComponent<ui::CanvasRenderer>();
    return static_cast<bool>(object->GetComponent<ui::CanvasRenderer>());
}

void EmptyText(const engine::Ref<ui::TMP_Text>& text) {
    if (!text) return;
    text->set_text(std::string());
    // Tweens are killed before the alpha is set, so that a running fade can't write over the 0.
    tween::DOTween::Kill(text.get());
    text->set_alpha(0.0f);
}

}  // namespace

void TextRevealAnimator::Awake() {
    Clear();
    if (!indicator) return;
    // The home is read before the bob starts, because ApplyBob overwrites the indicator's position
    // from then on.
    const engine::Vector3 home = indicator->localPosition();
    indicatorHome = indicatorBase = engine::Vector2(home.x, home.y);
    const engine::Ref<TextRevealAnimator> self(this);
    // Runs bobTime up to bobPeriod within bobPeriod seconds and restarts without end, which is why
    // OnDestroy kills it. The callbacks test self in case they run once the component is gone.
    bobTween = tween::DOTween::To([self] { return self ? self->bobTime : 0.0f; },
                                  [self](float value) {
                                      if (!self) return;
                                      self->bobTime = value;
                                      self->ApplyBob();
                                  },
                                  bobPeriod, bobPeriod)
                   ->SetLoops(-1, tween::LoopType::Restart);
}

void TextRevealAnimator::OnDestroy() {
    if (bobTween && bobTween->IsActive()) bobTween->Kill(false);
    bobTween.reset();
}

void TextRevealAnimator::OnDisable() { Clear(); }

void TextRevealAnimator::Update() {
    // A pause leaves isPlaying_ and elapsed alone, so the reveal later goes on from the same
    // character.
    if (!isPaused_ && isPlaying_) Advance(engine::Time::deltaTime());
}

std::int32_t TextRevealAnimator::CharacterCount() const {
    const ui::TMP_TextInfo* info = Info();
    return info ? info->characterCount : 0;
}

void TextRevealAnimator::SetText(const std::string& text, float speed) {
    charsPerSecond = speed;
    isPlaying_ = true;
    if (text.empty()) {
        isPlaying_ = false;
        return;
    }
    elapsed = 0.0f;
    isFadingOut_ = false;
    if (!primaryText || !EnsureCanvasRenderer(*primaryText)) {
        engine::Debug::LogError(NoCanvasRendererError, this);
        isPlaying_ = false;
        return;
    }
    primaryText->ClearMesh();
    if (overflowText) {
        if (!EnsureCanvasRenderer(*overflowText)) {
            engine::Debug::LogError(NoCanvasRendererError, this);
            isPlaying_ = false;
            return;
        }
        overflowText->ClearMesh();
        // With maxPrimaryLines at 3, a message of two lines stays in the primary text and one of
        // three goes to the overflow text. The text not chosen is emptied, or the previous message
        // could remain beside the new one.
        if (primaryText->GetTextInfo(text).lineCount < maxPrimaryLines) {
            activeText = primaryText;
            overflowText->set_text(std::string());
        } else {
            activeText = overflowText;
            overflowText->GetTextInfo(text);
            primaryText->set_text(std::string());
        }
    } else {
        activeText = primaryText;
    }
    activeText->set_text(text);
    parsedText = activeText->GetParsedText();
    // CharacterCount reads through this pointer, so it must be set before either branch below.
    textInfo = &activeText->textInfo();

    if (speed > 0.001f) {
        // The mesh is made first, so that the hidden characters are what it starts with whatever
        // alpha the text has.
        revealedCount = 0;
        activeText->ForceMeshUpdate();
        for (std::int32_t i = 0; i < CharacterCount(); ++i) SetCharacterAlpha(i, 0.0f);
        UploadColours();
        isPlaying_ = true;
        PlaceIndicator();
    } else {
        // The count goes to the end before PlaceIndicator runs, which puts a following indicator
        // straight after the last character.
        revealedCount = CharacterCount();
        ShowWholeText(true);
        isPlaying_ = false;
        PlaceIndicator();
    }
}

void TextRevealAnimator::Advance(float deltaTime) {
    elapsed += deltaTime;
    // speedScale counts here but not in SetText's test, so a scale of 0 ends a running reveal on
    // its next frame with the whole text shown.
    const float rate = speedScale * charsPerSecond;
    const std::int32_t count = CharacterCount();
    if (rate <= 0.001f) {
        isPlaying_ = false;
        revealedCount = count;
        ShowWholeText(false);
    } else {
        // The gain from acceleration stops growing at accelerationTime. With a rate of 20,
        // acceleration 0.1 and a time limit of 3, 2 s give (2 * 0.05 + 20) * 2 = 40.2 characters,
        // and 5 s give (3 * 0.05 + 20) * 5 = 100.75.
        const float t = accelerationTime > 0.0f && elapsed >= accelerationTime ? accelerationTime : elapsed;
        const float d = (t * acceleration * 0.5f + rate) * elapsed;
        // Compared as a float first: a script's speed may be far beyond any int.
        if (d < static_cast<float>(count)) {
            const auto n = static_cast<std::int32_t>(d);
            const float f = d - static_cast<float>(n);
            // Starts at the character the last frame left partly shown, so a long frame that
            // passes several leaves none half transparent. At d = 40.2, characters up to index 39
            // are opaque and index 40 gets alpha 0.2. Since d is below count, n is a valid index.
            for (std::int32_t i = revealedCount; i < n; ++i) SetCharacterAlpha(i, 1.0f);
            SetCharacterAlpha(n, f);
            revealedCount = n;
        } else {
            ShowWholeText(false);
            isPlaying_ = false;
            revealedCount = count;
        }
    }
    UploadColours();
    PlaceIndicator();
}

void TextRevealAnimator::Complete() {
    isPlaying_ = false;
    // Set before PlaceIndicator, which reads it. The colours need no upload of their own, as
    // ShowWholeText makes a new mesh.
    revealedCount = CharacterCount();
    ShowWholeText(false);
    PlaceIndicator();
}

void TextRevealAnimator::ShowWholeText(bool reparse) {
    if (!activeText) return;
    // A new mesh takes the text's own alpha, which stays 0 while characters are revealed.
    activeText->set_alpha(1.0f);
    activeText->ForceMeshUpdate(false, reparse);
}

void TextRevealAnimator::Clear() {
    parsedText.reset();
    EmptyText(primaryText);
    EmptyText(overflowText);
    if (indicatorFollowsText && indicator) SetIndicatorActive(false);
    isPlaying_ = false;
    isFadingOut_ = false;
    // Dropped together with activeText, which owns the layout; Info gives none once either is
    // gone.
    textInfo = nullptr;
    activeText = {};
}

tween::TweenPtr TextRevealAnimator::FadeText(float from, float to, float duration) {
    if (!activeText) return nullptr;
    // An older fade has to end first, or two tweens would write the same alpha.
    tween::DOTween::Kill(activeText.get());
    activeText->set_alpha(from);
    return tween::DOFade(activeText.get(), to, duration);
}

void TextRevealAnimator::HideIndicator() {
    if (indicator) SetIndicatorActive(false);
}

void TextRevealAnimator::SetAllVertexColors(engine::Color32 colour) {
    ui::TMP_TextInfo* info = Info();
    if (!info) return;
    for (ui::TMP_MeshInfo& mesh : info->meshInfo)
        for (engine::Color32& vertex : mesh.colors32) vertex = colour;
}

void TextRevealAnimator::SetCharacterAlpha(std::int32_t index, float alpha) {
    try {
        ui::TMP_TextInfo* info = Info();
        // The count and the array size are both tested, since the array need not be as long as the
        // count.
        if (!info || index < 0 || index >= info->characterCount ||
            index >= static_cast<std::int32_t>(info->characterInfo.size()))
            return;
        const ui::TMP_CharacterInfo& c = info->characterInfo[static_cast<std::size_t>(index)];
        if (c.character == U'\n' || c.character == U'\r' || c.character == U' ' || c.character == U'\u3000') return;
        // Other characters the layout does not draw have no quad of their own.
        if (!c.isVisible) return;
        const std::int32_t material = c.materialReferenceIndex;
        if (material < 0 || c.vertexIndex < 0 || material >= static_cast<std::int32_t>(info->meshInfo.size())) return;
        std::vector<engine::Color32>& colours = info->meshInfo[static_cast<std::size_t>(material)].colors32;
        // A character's four vertices lie in a row from vertexIndex: at 8, the mesh needs at least
        // 12 colours.
        if (static_cast<std::size_t>(c.vertexIndex) + 4 > colours.size()) return;
        // The fraction is cut off, so 0.5 becomes 127. The alpha is expected within 0 to 1;
        // nothing here clamps it.
        const auto byte = static_cast<std::uint8_t>(static_cast<std::int32_t>(alpha * 255.0f));
        for (std::size_t k = 0; k < 4; ++k) colours[static_cast<std::size_t>(c.vertexIndex) + k].a = byte;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, this);
    }
}

void TextRevealAnimator::UploadColours() {
    if (activeText) activeText->UpdateVertexData(ui::TMP_VertexDataUpdateFlags::Colors32);
}

void TextRevealAnimator::PlaceIndicator() {
    const ui::TMP_TextInfo* info = Info();
    if (indicator && activeText && indicatorFollowsText) {
        // The last revealed character is at revealedCount - 1, so a count of 0 has none to follow.
        if (revealedCount <= 0 || !info || revealedCount > static_cast<std::int32_t>(info->characterInfo.size())) {
            SetIndicatorActive(false);
            return;
        }
        SetIndicatorActive(true);
        const ui::TMP_CharacterInfo& c = info->characterInfo[static_cast<std::size_t>(revealedCount - 1)];
        const engine::Vector3 textPosition = activeText->transform()->localPosition();
        // bottomRight is relative to the text, so the text's local position is added to place the
        // indicator.
        indicatorBase = engine::Vector2(c.bottomRight.x + textPosition.x + indicator->sizeDelta().x + indicatorOffsetX,
                                        c.bottomRight.y + textPosition.y + indicatorOffsetY);
        ApplyBob();
        return;
    }
    // Only the base changes here; the next ApplyBob, called from the tween, moves the indicator
    // there.
    indicatorBase = indicatorHome;
    if (indicator) SetIndicatorActive(true);
}

void TextRevealAnimator::ApplyBob() {
    if (!indicator) return;
    // The curve is read over 0 to 1: with a period of 0.75, a bobTime of 0.375 reads it at 0.5. A
    // period of 0 or less gives no offset instead of a division by zero.
    const float v = bobPeriod > 0.0f ? bobCurve.Evaluate(bobTime / bobPeriod) : 0.0f;
    indicator->set_localPosition(
        engine::Vector3(indicatorBase.x + bobAmplitude.x * v, indicatorBase.y + bobAmplitude.y * v, 0.0f));
}

void TextRevealAnimator::SetIndicatorActive(bool active) {
    // Callers must have tested indicator, which is used here without a check.
    if (engine::GameObject* object = indicator->gameObjectPtr()) object->SetActive(active);
}

}  // namespace orvane
