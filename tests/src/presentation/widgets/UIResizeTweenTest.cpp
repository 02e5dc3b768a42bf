/*
 * Checks a panel that fades text in and out and scrolls a long text from top to bottom, with an
 * optional hold and an extra margin that lets the text roll out of view. Each test builds a panel
 * with a viewport 100 units high, starts tasks on it and steps frames at 60 per second. The scroll
 * tests compare the position with the value worked out for that moment, where 1 is the top and 0
 * the bottom. Layout, effect colour and margin are set in the call that starts a scroll, before
 * any frame runs.
 */
#include "presentation/widgets/UIResizeTween.h"

#include "engine/Engine.h"
#include "task/CancellationToken.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Shadow.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using orvane::UIResizeTween;

// A panel whose viewport is 100 units high; the text (the scroll view's content) is textHeight high.
struct ScrollPanel {
    Ref<UIResizeTween> panel;
    Ref<ui::RectTransform> textRect;

    // The default of 400 leaves an overflow of 400 - 100 = 300 units.
    explicit ScrollPanel(float textHeight = 400.0f) {
        Player::SetFrameRate(60);
        auto object = GameObject::Create("Panel");
        panel = object->AddComponent<UIResizeTween>();
        panel->PanelRect = Ref<ui::RectTransform>(ui::EnsureRectTransform(object.get()));
        auto viewObject = GameObject::Create("View");
        auto viewport = ui::EnsureRectTransform(viewObject.get());
        viewport->SetParent(object->transformPtr(), false);
        viewport->set_sizeDelta(Vector2(100, 100));
        panel->ScrollView = viewObject->AddComponent<ui::ScrollRect>();
        panel->ScrollView->set_movementType(ui::ScrollRect::MovementType::Clamped);
        auto textObject = GameObject::Create("Text");
        textRect = Ref<ui::RectTransform>(ui::EnsureRectTransform(textObject.get()));
        textRect->SetParent(viewObject->transformPtr(), false);
        textRect->set_sizeDelta(Vector2(100, textHeight));
        panel->ScrollView->set_content(textRect);
        panel->Text = textObject->AddComponent<ui::TextMeshProUGUI>();
        panel->TextEffect = textObject->AddComponent<ui::Shadow>();
        panel->SecondEffect = textObject->AddComponent<ui::Outline>();
        // Differs from the colours the tests pass in, so the hold test can tell at its end that
        // this one came back.
        panel->TextEffect->set_effectColor(Color(0, 0, 0, 0.5f));
        // Starts at zero, so a bottom margin of 100 after a run is the viewport height and nothing
        // else.
        panel->Text->set_margin(Vector4(0, 0, 0, 0));
    }

    float Position() const { return panel->ScrollView->verticalNormalizedPosition(); }
    // Steps whole seconds of frames.
    static void Seconds(float s) { Player::Step(static_cast<int>(std::lround(s * 60.0f))); }
};

TEST(UIResizeTweenTest, FadesOfAtMostAHundredthOfASecondShowAndHideAtOnce) {
    ScrollPanel p;
    // 0.01 still counts as immediate; no frame is stepped in this loop, so the tasks must be
    // complete on return.
    for (float seconds : {0.0f, 0.01f}) {
        auto shown = p.panel->ShowTextAsync("text", seconds, {});
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FLOAT_EQ(p.panel->Text->alpha(), 1.0f);
        EXPECT_FALSE(p.panel->TextEffect->enabled());
        EXPECT_FALSE(p.panel->SecondEffect->enabled());
        auto hidden = p.panel->ResizeAsync(seconds, {});
        EXPECT_TRUE(hidden.IsCompleted());
        EXPECT_FLOAT_EQ(p.panel->Text->alpha(), 0.0f);
    }
    // A 30-frame fade: 15 steps leave it part way, 18 more take it past its end.
    auto shown = p.panel->ShowTextAsync("text", 0.5f, {});
    EXPECT_FLOAT_EQ(p.panel->Text->alpha(), 0.0f);
    ScrollPanel::Seconds(0.25f);
    EXPECT_GT(p.panel->Text->alpha(), 0.0f);
    EXPECT_FALSE(shown.IsCompleted());
    ScrollPanel::Seconds(0.3f);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FLOAT_EQ(p.panel->Text->alpha(), 1.0f);
}

TEST(UIResizeTweenTest, HoldZeroScrollsFromTopToBottomInExactlyItsSecondsExtendOrNot) {
    // With hold 0 both values of extend must take the same 2 s, with no stop where the real text
    // ends.
    for (bool extend : {false, true}) {
        SCOPED_TRACE(extend ? "extend" : "plain");
        ScrollPanel p;
        auto job = p.panel->ScrollTextAsync("roll", 2.0f, {10, 20}, {300, 200}, Color(1, 0, 0, 1), Vector2(2, -2),
                                            0.0f, extend, 0.0f, {});
        EXPECT_FLOAT_EQ(p.Position(), 1.0f);
        EXPECT_TRUE(p.panel->TextEffect->enabled());
        EXPECT_TRUE(p.panel->SecondEffect->enabled());
        EXPECT_EQ(p.panel->TextEffect->effectColor(), Color(1, 0, 0, 1));
        EXPECT_EQ(p.panel->PanelRect->localPosition(), Vector3(10, 20, 0));
        EXPECT_EQ(p.panel->PanelRect->sizeDelta(), Vector2(300, 200));
        ScrollPanel::Seconds(1.0f);
        EXPECT_NEAR(p.Position(), 0.5f, 0.02f);
        // 60 + 59 = 119 frames, one short of the 120 of the scroll; the next two pass it.
        Player::Step(59);
        EXPECT_FALSE(job.IsCompleted());
        Player::Step(2);
        EXPECT_TRUE(job.IsCompleted());
        EXPECT_NEAR(p.Position(), 0.0f, 1e-4f);
    }
}

TEST(UIResizeTweenTest, HoldWithExtendStopsAtTheEndOfTheTextThenScrollsTheMarginOutAtTheSameSpeed) {
    // Viewport 100, text 400 with the 100 of the extended margin: overflow 300, run 200. The end of
    // the real text reaches the bottom at 1/3 after 2 s; the margin takes 2 / 200 x 100 = 1 s.
    ScrollPanel p;
    auto job = p.panel->ScrollTextAsync("roll", 2.0f, {0, 0}, {960, 540}, Color(0, 0, 0, 1), Vector2(1, -1), 2.0f,
                                        true, 0.0f, {});
    EXPECT_FLOAT_EQ(p.panel->Text->margin().w, 100.0f);
    // Half of the 2 s way from 1 down to 1/3 gives 2/3.
    ScrollPanel::Seconds(1.0f);
    EXPECT_NEAR(p.Position(), 2.0f / 3.0f, 0.02f);
    // At 2.5 s the scroll has stopped and the hold, from 2 s to 4 s, is running.
    ScrollPanel::Seconds(1.5f);
    EXPECT_NEAR(p.Position(), 1.0f / 3.0f, 1e-3f) << "holding";
    ScrollPanel::Seconds(1.5f);
    EXPECT_NEAR(p.Position(), 1.0f / 3.0f, 1e-3f) << "still holding at 4 s";
    // At 4.5 s half of the 1 s way out is done: 1/3 x 1/2 = 1/6.
    ScrollPanel::Seconds(0.5f);
    EXPECT_NEAR(p.Position(), 1.0f / 6.0f, 0.02f);
    EXPECT_FALSE(job.IsCompleted());
    ScrollPanel::Seconds(0.55f);
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_NEAR(p.Position(), 0.0f, 1e-4f);

    // The margin is saved on first use only: a second run adds the viewport height once.
    auto again = p.panel->ScrollTextAsync("roll", 2.0f, {0, 0}, {960, 540}, Color(0, 0, 0, 1), Vector2(1, -1), 2.0f,
                                          true, 2.0f, {});
    EXPECT_FLOAT_EQ(p.panel->Text->margin().w, 100.0f);
    // 2 s of scroll and 2 s of hold leave 0.55 s for the way out, which took about 1 s in the run
    // above.
    ScrollPanel::Seconds(4.0f + 0.5f + 0.05f);  // the way out at half speed
    EXPECT_TRUE(again.IsCompleted());

    // The margin and colour are checked without a step, so the call itself has to reset them.
    p.panel->ScrollTextAsync("short", 1.0f, {}).Forget();  // the short form: defaults, no extend
    EXPECT_FLOAT_EQ(p.panel->Text->margin().w, 0.0f);
    EXPECT_EQ(p.panel->TextEffect->effectColor(), Color(0, 0, 0, 0.5f)) << "the effect colour first captured";
}

TEST(UIResizeTweenTest, ATextThatDoesNotOverflowTheViewportStaysAtTheTopAndEndsInFiniteTime) {
    // At these heights the real text has no distance to scroll: 200 gives an overflow of 100, less
    // the margin of 100, so a run of 0. Dividing the scroll time by such a run would give no
    // finite duration for the way out.
    for (float height : {60.0f, 100.0f, 200.0f}) {  // shorter, equal, equal to viewport plus margin
        SCOPED_TRACE(height);
        ScrollPanel p(height);
        auto job = p.panel->ScrollTextAsync("short", 1.0f, {0, 0}, {960, 540}, Color(0, 0, 0, 1), Vector2(1, -1),
                                            1.0f, true, 0.0f, {});
        ScrollPanel::Seconds(1.5f);
        EXPECT_FALSE(std::isnan(p.Position()));
        EXPECT_GE(p.Position(), 0.0f);
        EXPECT_LE(p.Position(), 1.0f);
        // 3.5 s in total leave ample time after the 1 s scroll and the 1 s hold.
        ScrollPanel::Seconds(2.0f);
        EXPECT_TRUE(job.IsCompleted());
    }
}

TEST(UIResizeTweenTest, CancellingKillsTheScrollAndEndsTheTaskAsCancelledWhereItStood) {
    ScrollPanel p;
    task::CancellationTokenSource cts;
    auto job = p.panel->ScrollTextAsync("roll", 2.0f, {0, 0}, {960, 540}, Color(0, 0, 0, 1), Vector2(1, -1), 0.0f,
                                        false, 0.0f, cts.Token());
    ScrollPanel::Seconds(1.0f);
    cts.Cancel();
    // One frame is given for the cancel to take effect before the status is read.
    Player::Step();
    EXPECT_EQ(job.Status(), task::TaskStatus::Canceled);
    const float stood = p.Position();
    EXPECT_GT(stood, 0.3f);
    // A scroll still alive would have reached 0 in this second, so an unchanged position shows
    // that it was killed.
    ScrollPanel::Seconds(1.0f);
    EXPECT_FLOAT_EQ(p.Position(), stood);

    p.panel->Text->set_text("kept");
    p.panel->Clear();
    EXPECT_EQ(p.panel->Text->text(), "");
}

}  // namespace
