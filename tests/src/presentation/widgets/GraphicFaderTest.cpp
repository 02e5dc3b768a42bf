/*
 * Steps a fader over a raw image through simulated frames and checks the colour and enabled flag
 * it leaves on that image. Each test builds a fresh scene, starts a fade or sets a colour, and
 * reads the image or the task's status back. Cancelling has two outcomes here: a colour fade ends
 * as succeeded, while a wait for a transition ends as cancelled.
 */
#include "presentation/widgets/GraphicFader.h"

#include "boot/scenes/SceneDirector.h"

#include "engine/Engine.h"
#include "engine/rendering/Texture.h"
#include "tween/DOTween.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace engine;

// A fader over a raw image; with a texture unless asked otherwise.
struct FaderScene {
    Ref<GameObject> object = GameObject::Create("Fade");
    Ref<ui::RawImage> image = object->AddComponent<ui::RawImage>();
    Ref<GraphicFader> fader = object->AddComponent<GraphicFader>();

    explicit FaderScene(bool textured = true) {
        // A fixed 60 frames per second turns step counts into seconds, so 30 steps are half a
        // second.
        Player::SetFrameRate(60);
        if (textured) image->set_texture(Object::New<Texture2D>(4, 4));
        fader->Target = image;
    }
};

TEST(GraphicFader, IsHiddenAtAlphaOneHundredthAndBelowOrWithoutATexture) {
    FaderScene s;
    // The threshold itself counts as hidden: 0.01 is still hidden, while 0.0101 is not.
    for (const auto& [alpha, hidden] : std::vector<std::pair<float, bool>>{{0.0f, true}, {0.01f, true}, {0.0101f, false}, {1.0f, false}}) {
        s.image->set_color(Color(1, 1, 1, alpha));
        EXPECT_EQ(s.fader->IsHidden(), hidden) << alpha;
    }
    FaderScene plain(false);
    plain.image->set_color(Color(1, 1, 1, 1));
    EXPECT_TRUE(plain.fader->IsHidden());
}

TEST(GraphicFader, WithoutAGraphicColoursReportTransparentAndFalse) {
    FaderScene s;
    s.fader->Target = {};
    EXPECT_EQ(s.fader->GetColor(), Color(0, 0, 0, 0));
    EXPECT_FALSE(s.fader->SetColor(Color(1, 0, 0, 1)));
    EXPECT_THROW(s.fader->Refresh(), NullReferenceException);
}

TEST(GraphicFader, AFadeEndsOnItsTargetAndAppliesVisibility) {
    // The opaque white target without a texture must end disabled, so the final visibility depends
    // on the texture as well as on alpha.
    for (const auto& [target, textured, enabled] : std::vector<std::tuple<Color, bool, bool>>{
             {Color(0, 0, 0, 0), true, false}, {Color(1, 1, 1, 1), true, true}, {Color(1, 1, 1, 1), false, false}}) {
        FaderScene s(textured);
        s.image->set_enabled(false);
        auto fade = s.fader->FadeAsync(Color(0.2f, 0.2f, 0.2f, 0.5f), target, 0.5f, {});
        EXPECT_TRUE(s.image->enabled()) << "a fade enables its graphic first";
        // The fade takes about 30 frames; the limit of 120 stops the loop if it never completes.
        Player::RunUntil([&] { return fade.IsCompleted(); }, 120);
        ASSERT_EQ(fade.Status(), task::TaskStatus::Succeeded);
        EXPECT_EQ(s.image->color(), target);
        EXPECT_EQ(s.image->enabled(), enabled);
    }
}

TEST(GraphicFader, ACancelledFadeStaysHalfWayAndEnabled) {
    FaderScene s;
    s.image->set_color(Color(0, 0, 0, 0));
    task::CancellationTokenSource cancel;
    auto fade = s.fader->FadeToAsync(Color(0, 0, 0, 1), 1.0f, cancel.Token());
    Player::Step(30);
    cancel.Cancel();
    // Together with the 30 frames before the cancel this covers the whole 1 s fade, so an alpha
    // below 0.9 shows that it really stopped.
    Player::Step(30);
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded) << "a cancelled fade ends without an error";
    const float alpha = s.image->color().a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.9f);
    EXPECT_TRUE(s.image->enabled());
}

TEST(GraphicFader, ImmediateColoursKillRunningFadesAndRefreshEndsDisabled) {
    FaderScene s;
    auto fade = s.fader->FadeToAsync(Color(1, 1, 1, 1), 1.0f, {});
    Player::Step(5);
    s.fader->SetColorImmediate(Color(0, 1, 0, 1));
    // 5 + 70 frames pass the 60-frame end of the fade, where a fade still alive would have written
    // white.
    Player::Step(70);
    EXPECT_EQ(s.image->color(), Color(0, 1, 0, 1)) << "the killed fade did not write its end colour";
    EXPECT_TRUE(s.image->enabled());
    s.fader->Refresh();
    EXPECT_EQ(s.image->color(), Color(0, 0, 0, 0));
    EXPECT_FALSE(s.image->enabled());
}

TEST(GraphicFader, TheFieldTransitionsPlayThroughTheDirectorAndACancelEndsTheWait) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    FaderScene s;
    auto director = SceneDirector::Instance();
    ASSERT_TRUE(director);
    auto in = s.fader->PlayInTransitionAsync({});
    Player::Step(2);
    EXPECT_TRUE(director->IsTransitionPlaying());
    EXPECT_FALSE(in.IsCompleted());
    Player::RunUntil([&] { return in.IsCompleted(); }, 200);
    EXPECT_EQ(in.Status(), task::TaskStatus::Succeeded);

    task::CancellationTokenSource cancel;
    auto out = s.fader->PlayOutTransitionAsync(cancel.Token());
    Player::Step(2);
    cancel.Cancel();
    Player::Step(1);
    EXPECT_EQ(out.Status(), task::TaskStatus::Canceled);
    EXPECT_EQ(s.image->color(), Color(1, 1, 1, 1)) << "the fader's own graphic is not touched";
}

}  // namespace
}  // namespace orvane
