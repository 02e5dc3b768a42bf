// The message box's typewriter on a small text set-up: which text takes a message, the reveal on
// the virtual clock with its acceleration, instant messages, spaces, and the continue indicator.
#include "ui/hud/widgets/TextRevealAnimator.h"

#include "engine/Engine.h"
#include "ui/CanvasRenderer.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvane {
namespace text_reveal_animator_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

Ref<ui::TMP_Text> MakeText(const std::string& name, const Ref<GameObject>& parent, engine::Vector3 position) {
    auto object = GameObject::Create(name);
    auto rect = ui::EnsureRectTransform(object.get());
    object->transform()->SetParent(parent->transformPtr(), false);
    rect->set_sizeDelta({2000.0f, 400.0f});
    // Set after parenting, so the position is relative to the box. The expected indicator
    // positions add this offset to the character's own.
    object->transform()->set_localPosition(position);
    return object->AddComponent<ui::TextMeshProUGUI>();
}

// A box with a primary text, optionally an overflow text, and an indicator 8 wide; the animator
// wakes once its fields are set.
struct Box {
    Ref<GameObject> root = GameObject::Create("Box");
    Ref<TextRevealAnimator> animator;
    Ref<ui::RectTransform> indicator;

    explicit Box(bool withOverflow = false, bool follows = true) {
        // Four steps make one second, which keeps the times in the reveal sums exact.
        Player::SetFrameStep(0.25);
        ui::EnsureRectTransform(root.get());
        // Inactive until the fields are set, because the animator notes the indicator's home
        // position when it wakes.
        root->SetActive(false);
        animator = root->AddComponent<TextRevealAnimator>();
        animator->primaryText = MakeText("Primary", root, {10.0f, 20.0f, 0.0f});
        if (withOverflow) animator->overflowText = MakeText("Overflow", root, {0.0f, 0.0f, 0.0f});
        auto marker = GameObject::Create("Indicator");
        indicator = Ref<ui::RectTransform>(ui::EnsureRectTransform(marker.get()));
        marker->transform()->SetParent(root->transformPtr(), false);
        indicator->set_sizeDelta({8.0f, 8.0f});
        marker->transform()->set_localPosition({100.0f, -50.0f, 0.0f});
        animator->indicator = indicator;
        animator->indicatorFollowsText = follows;
        root->SetActive(true);
    }

    // Needs textInfo to be set, so the tests use this and the helpers below only after SetText.
    const ui::TMP_TextInfo& Info() const { return *animator->textInfo; }
    // The alpha byte of a character's first vertex, as the layout keeps it and as it was uploaded.
    std::uint8_t Alpha(int index) const {
        const ui::TMP_CharacterInfo& c = Info().characterInfo[static_cast<std::size_t>(index)];
        return Info().meshInfo[0].colors32[static_cast<std::size_t>(c.vertexIndex)].a;
    }
    // Reads the renderer's own vertices, so it would differ from Alpha() if the colours were
    // changed but not sent on.
    std::uint8_t UploadedAlpha(int index) const {
        const ui::TMP_CharacterInfo& c = Info().characterInfo[static_cast<std::size_t>(index)];
        return animator->activeText->canvasRenderer()->vertices()[static_cast<std::size_t>(c.vertexIndex)].color.a;
    }
    // Where the indicator sits after the character, before the bob.
    float AfterX(int index) const {
        // Right edge of the character, plus the text's x in the box, plus the indicator's width of
        // 8. With the primary text at x 10, an edge at 50 gives 50 + 10 + 8 = 68.
        return Info().characterInfo[static_cast<std::size_t>(index)].bottomRight.x +
               animator->activeText->transform()->localPosition().x + 8.0f;
    }
};

TEST(TextRevealAnimatorTest, AMessageOfMaxPrimaryLinesOrMoreGoesToTheOverflowText) {
    const struct {
        const char* text;
        bool withOverflow;
        bool onOverflow;
    } cases[] = {
        {"one\ntwo", true, false},
        {"one\ntwo\nthree", true, true},
        {"one\ntwo\nthree\nfour", true, true},
        {"one\ntwo\nthree", false, false},
    };
    for (const auto& c : cases) {
        Box box(c.withOverflow);
        // Leftover text, so the check on the unused text shows that the primary is emptied when
        // the overflow text takes the message.
        box.animator->primaryText->set_text("old");
        box.animator->SetText(c.text, 30.0f);
        // Two lines stay in the primary text and three move on, unless there is no overflow text,
        // in which case the primary takes them too.
        const Ref<ui::TMP_Text> expected = c.onOverflow ? box.animator->overflowText : box.animator->primaryText;
        EXPECT_EQ(box.animator->activeText, expected) << c.text;
        EXPECT_EQ(box.animator->activeText->text(), c.text) << c.text;
        if (c.withOverflow) {
            const Ref<ui::TMP_Text> other = c.onOverflow ? box.animator->primaryText : box.animator->overflowText;
            EXPECT_EQ(other->text(), "") << c.text;
        }
        EXPECT_EQ(box.animator->parsedText, std::string(c.text)) << c.text;
        EXPECT_TRUE(box.animator->IsPlaying()) << c.text;

        box.animator->Clear();
        EXPECT_FALSE(box.animator->IsPlaying());
        EXPECT_FALSE(box.animator->parsedText.has_value());
        EXPECT_FALSE(box.animator->activeText);
        EXPECT_EQ(box.animator->primaryText->text(), "");
        EXPECT_EQ(box.animator->primaryText->alpha(), 0.0f);
    }
}

TEST(TextRevealAnimatorTest, TheRevealAcceleratesForThreeSecondsAndShowsThePartialCharacter) {
    Box box;
    // The sums below follow (min(t, 3) x 0.1 x 0.5 + speed) x t. The whole part counts the
    // revealed characters and the fraction gives the alpha of the next one.
    box.animator->SetText(std::string(130, 'x'), 30.0f);
    EXPECT_EQ(box.Alpha(0), 0) << "every character starts hidden";
    Player::Step(4);  // 1 s: (1 x 0.1 x 0.5 + 30) x 1 = 30.05
    EXPECT_EQ(box.animator->revealedCount, 30);
    EXPECT_EQ(box.Alpha(29), 255);
    // 0.05 x 255 = 12.75, cut down to 12.
    EXPECT_EQ(box.Alpha(30), 12) << "0.05 of the 31st";
    EXPECT_EQ(box.UploadedAlpha(30), 12) << "the colours are uploaded each frame";
    EXPECT_EQ(box.Alpha(31), 0);

    Player::Step(12);  // 4 s: the acceleration term stays at its 3 s value, (0.15 + 30) x 4 = 120.6
    EXPECT_EQ(box.animator->revealedCount, 120);
    EXPECT_NEAR(box.Alpha(120), 153, 1) << "0.6 of 255 in single precision";
    EXPECT_TRUE(box.animator->IsPlaying());

    box.animator->SetIsPaused(true);
    // 2 s that must not count. Had the reveal gone on, all 130 characters would be out by the end
    // of them.
    Player::Step(8);
    EXPECT_EQ(box.animator->revealedCount, 120) << "a paused reveal stands still";
    box.animator->SetIsPaused(false);
    // Goes on from 4 s to 4.5 s: 30.15 x 4.5 is about 135.7, past the 130 characters, so the
    // reveal ends and the count stops at 130. One step would give only about 128.
    Player::Step(2);
    EXPECT_FALSE(box.animator->IsPlaying());
    EXPECT_EQ(box.animator->revealedCount, 130);
    EXPECT_EQ(box.animator->activeText->alpha(), 1.0f);
}

TEST(TextRevealAnimatorTest, ASkipOrAZeroSpeedScaleShowsEveryCharacterMidReveal) {
    for (const bool skip : {true, false}) {
        Box box;
        box.animator->SetText("Hello there", 2.0f);
        // 0.5 s at speed 2: (0.025 + 2) x 0.5 is about 1.01, so one of the 11 characters is out
        // and the reveal is well short of its end.
        Player::Step(2);
        ASSERT_TRUE(box.animator->IsPlaying());
        // The text's own alpha is 0 during the reveal and returns to 1 when it ends, by either
        // route.
        EXPECT_EQ(box.animator->activeText->alpha(), 0.0f) << "the characters carry the reveal";
        if (skip) {
            box.animator->Complete();
        } else {
            box.animator->speedScale = 0.0f;
            // A zero scale is acted on in the next frame, whereas Complete takes effect within the
            // call.
            Player::Step();
        }
        EXPECT_FALSE(box.animator->IsPlaying()) << skip;
        EXPECT_EQ(box.animator->revealedCount, 11) << skip;
        EXPECT_EQ(box.animator->activeText->alpha(), 1.0f) << skip;
        EXPECT_EQ(box.Alpha(10), 255) << skip;
        EXPECT_EQ(box.UploadedAlpha(10), 255) << skip;
    }
}

TEST(TextRevealAnimatorTest, ASpeedOfAThousandthOrLessShowsTheMessageAtOnce) {
    // The limit includes 0.001 itself, and negative speeds fall under it too. No frame is stepped
    // here, so SetText alone has to finish the message.
    for (const float speed : {0.0f, 0.001f, -1.0f}) {
        Box box;
        box.animator->SetText("Hello", speed);
        EXPECT_FALSE(box.animator->IsPlaying()) << speed;
        EXPECT_EQ(box.animator->revealedCount, 5) << speed;
        EXPECT_EQ(box.animator->activeText->alpha(), 1.0f) << speed;
        EXPECT_EQ(box.Alpha(4), 255) << speed;
        EXPECT_TRUE(box.indicator->gameObject()->activeSelf()) << speed;
        EXPECT_FLOAT_EQ(box.animator->indicatorBase.x, box.AfterX(4)) << speed;
    }
    Box box;
    box.animator->SetText("", 30.0f);
    EXPECT_FALSE(box.animator->IsPlaying()) << "an empty message starts nothing";
}

TEST(TextRevealAnimatorTest, ALongFrameEndsTheRevealWithTheIndicatorAfterTheLastCharacter) {
    Box box;
    box.animator->indicatorOffsetX = 3.0f;
    box.animator->indicatorOffsetY = -2.0f;
    box.animator->SetText("Hello there", 10.0f);
    EXPECT_FALSE(box.indicator->gameObject()->activeSelf()) << "hidden while nothing is revealed";
    // One step of 100 s: (0.15 + 10) x 100 = 1015, far more than the 11 characters, so the count
    // has to be held to the length.
    box.animator->Advance(100.0f);
    EXPECT_FALSE(box.animator->IsPlaying());
    EXPECT_EQ(box.animator->revealedCount, 11);
    EXPECT_TRUE(box.indicator->gameObject()->activeSelf());
    const ui::TMP_CharacterInfo& last = box.Info().characterInfo[10];
    EXPECT_FLOAT_EQ(box.animator->indicatorBase.x, box.AfterX(10) + 3.0f);
    // 20 is the primary text's y in the box and -2 the offset. The indicator's size adds to x but
    // not to y.
    EXPECT_FLOAT_EQ(box.animator->indicatorBase.y, last.bottomRight.y + 20.0f - 2.0f);

    // A quarter second at this speed gives a number no integer type here can hold. Converting such
    // a float is undefined in C++, so it has to be limited to the character count first.
    box.animator->SetText("Again", 1e30f);
    Player::Step();
    EXPECT_EQ(box.animator->revealedCount, 5) << "a speed beyond any count ends at the first frame";
}

TEST(TextRevealAnimatorTest, SpacesKeepTheirAlphaAndTheIndicatorCanFollowOne) {
    Box box;
    box.animator->SetText("a b", 1.0f);
    Player::Step(6);  // 1.5 s: (1.5 x 0.05 + 1) x 1.5 = 1.6125, the space is the partial character
    EXPECT_EQ(box.animator->revealedCount, 1);
    // The space is 0.6125 revealed, an alpha of about 156. Written to the vertices of "a" it would
    // show here in place of 255.
    EXPECT_EQ(box.Alpha(0), 255) << "the space's alpha goes nowhere";
    Player::Step(2);  // 2 s: 2.2
    EXPECT_EQ(box.animator->revealedCount, 2);
    // 2 s give (0.1 + 1) x 2 = 2.2, so "b" stands at 0.2 x 255 = 51.
    EXPECT_EQ(box.Alpha(2), 51);
    // The indicator follows the last fully revealed character, here the space at index 1, and not
    // the partly shown "b".
    EXPECT_FLOAT_EQ(box.animator->indicatorBase.x, box.AfterX(1)) << "after the space";

    // Overwrites the alphas of the reveal as well: 255 and 51 both become 4.
    box.animator->SetAllVertexColors(engine::Color32(1, 2, 3, 4));
    EXPECT_EQ(box.Alpha(0), 4);
    EXPECT_EQ(box.Alpha(2), 4);
}

TEST(TextRevealAnimatorTest, WithoutFollowingTheTextTheIndicatorBobsAtItsHome) {
    for (const bool follows : {false, true}) {
        Box box(false, follows);
        box.animator->bobAmplitude = engine::Vector2(0.0f, 10.0f);
        EXPECT_EQ(box.animator->indicatorHome, engine::Vector2(100.0f, -50.0f));
        box.animator->SetText("Hello", 1.0f);
        // An indicator that stays at its home shows as soon as the message starts, while one that
        // follows the text waits for a first character.
        EXPECT_EQ(box.indicator->gameObject()->activeSelf(), !follows) << "nothing revealed yet";
        Player::Step();
        // One frame at speed 1 reveals about a quarter of a character, so the following indicator
        // has no place yet and there is no position to check.
        if (follows) continue;
        const engine::Vector3 at = box.indicator->localPosition();
        EXPECT_EQ(at.x, 100.0f);
        // The bob adds between 0 and the amplitude of 10 to the home y of -50, so it moves upward
        // from home, up to -40.
        EXPECT_GT(at.y, -50.0f) << "bobbing";
        EXPECT_LE(at.y, -40.0f);
        // The base leaves out the bob, so it equals the home exactly even while the indicator
        // moves.
        EXPECT_EQ(box.animator->indicatorBase, box.animator->indicatorHome);
    }
}

TEST(TextRevealAnimatorTest, ThePrimaryTextWithoutAnObjectDropsTheMessageWithAnError) {
    Box box;
    // The captured log is shared, so entries from earlier tests are dropped before the search
    // below.
    engine::Debug::ClearCaptured();
    // Cleared after the box has woken, so SetText itself has to notice the missing text.
    box.animator->primaryText = {};
    box.animator->SetText("Hello", 10.0f);
    EXPECT_FALSE(box.animator->IsPlaying());
    EXPECT_FALSE(box.animator->activeText);
    bool logged = false;
    for (const auto& entry : engine::Debug::Captured())
        logged = logged || entry.message == TextRevealAnimator::NoCanvasRendererError;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(box.animator->FadeText(0.0f, 1.0f, 1.0f)) << "no active text, no fade";
}

}  // namespace text_reveal_animator_test
}  // namespace orvane
