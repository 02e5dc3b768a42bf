// Tweens of a rect's anchored position and size, with a curve ease.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "tween/ShortcutsRectTransform.h"
#include "tween/TweenKit.h"

namespace rect_tween_test {

using engine::Player;
using engine::Vector2;

// Ui is a member, so gtest builds a fresh canvas and event system for each test and no rect
// carries over between them.
class RectTweenTest : public ::testing::Test {
 protected:
  // A tenth of a second per frame makes Step(5) half a second, which is half of a one-second
  // tween.
  void SetUp() override { Player::SetFrameStep(0.1); }
  uitest::Ui u;
};

TEST_F(RectTweenTest, AnchorXAndYMoveOneAxisAndLeaveTheOther) {
  auto go = u.Node("Slide", Vector2(0, 0), Vector2(50, 20));
  auto* rt = dynamic_cast<ui::RectTransform*>(go->transformPtr());
  rt->set_anchoredPosition(Vector2(10, 5));
  // Linear from 10 to 110, so half the time gives 10 + 100 * 0.5 = 60.
  tween::DOAnchorPosX(rt, 110.0f, 1.0f)->SetEase(tween::Ease::Linear);
  Player::Step(5);
  EXPECT_NEAR(rt->anchoredPosition().x, 60.0f, 1e-3);
  // The 7 must survive the remaining frames: the X tween may write x alone, not a whole vector
  // remembered from its start.
  rt->set_anchoredPosition(Vector2(rt->anchoredPosition().x, 7));  // moved by someone else meanwhile
  Player::Step(5);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(110, 7));

  // No ease is set, so the value is checked just at the end of the 0.5 seconds, where the tween
  // must have landed on its target.
  tween::DOAnchorPosY(rt, -3.0f, 0.5f);
  Player::Step(5);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(110, -3));
}

TEST_F(RectTweenTest, AnchorPosAndSizeDeltaSnapAndDieWithTheirObject) {
  auto go = u.Node("Frame", Vector2(0, 0), Vector2(100, 40));
  auto* rt = dynamic_cast<ui::RectTransform*>(go->transformPtr());
  // The last argument turns on snapping to whole numbers. The size tween below leaves it off and
  // passes through 150 = 100 + 100 * 0.5 and 60 = 40 + 40 * 0.5.
  auto move = tween::DOAnchorPos(rt, Vector2(3, 3), 1.0f, true)->SetEase(tween::Ease::Linear);
  auto size = tween::DOSizeDelta(rt, Vector2(200, 80), 1.0f)->SetEase(tween::Ease::Linear);
  Player::Step(5);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(2, 2));  // 1.5 rounded
  EXPECT_NEAR(rt->sizeDelta().x, 150.0f, 1e-3);
  EXPECT_NEAR(rt->sizeDelta().y, 60.0f, 1e-3);
  // Both tweens are only half done here, so what ends them is the loss of their target; the one
  // further frame gives them the chance to notice it.
  engine::Object::DestroyImmediate(go.get());
  Player::Step();
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(size->IsActive());
}

TEST_F(RectTweenTest, ACurveEaseScalesTimeToTheCurvesLastKeyAndAPlainEaseDropsIt) {
  float x = 0;
  // Flat at both ends over 0..2 in curve time: smoothstep of half the curve time.
  const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 2, 1);
  tween::DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)->SetEase(curve);
  Player::Step(2);  // fraction 0.2 -> curve time 0.4 -> 0.104
  EXPECT_NEAR(x, 1.04f, 1e-3);
  Player::Step(4);  // fraction 0.6 -> curve time 1.2 -> 0.648
  EXPECT_NEAR(x, 6.48f, 1e-3);
  // At fraction 1 the curve time is 2, the last key, whose value 1 gives the full 10.
  Player::Step(4);
  EXPECT_FLOAT_EQ(x, 10.0f);

  float y = 0;
  tween::DOTween::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1.0f)
      ->SetEase(curve)
      ->SetEase(tween::Ease::Linear);
  Player::Step(5);
  EXPECT_NEAR(y, 5.0f, 1e-3);
}

}  // namespace rect_tween_test
