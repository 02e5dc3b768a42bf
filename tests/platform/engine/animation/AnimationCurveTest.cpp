/*
 * Exercises keyframe curves and the Animation component that plays a single clip. The curve tests
 * build curves from key lists, edit them or read them from JSON, then compare Evaluate with values
 * worked out by hand. The Animation test follows one component through activation, frame steps,
 * stopping and looping, and its play count carries over from one step to the next, so the order of
 * its calls matters.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/ReadContext.h"

#include <cmath>
#include <limits>

using namespace engine;

TEST(AnimationCurve, HermiteBetweenKeysAndTheEndValuesOutside) {
  // Zero tangents: a smooth step between the keys.
  const AnimationCurve step{{-90, 1}, {0, 1}, {90, 0}};
  struct Case {
    float time;
    float value;
  };
  // At 22.5 the curve is a quarter of the way from key 0 to key 90, so the value is 1 - (3 *
  // 0.25^2 - 2 * 0.25^3) = 0.84375. Times before -90 or after 90 take the nearest end key's value.
  for (const Case c : {Case{-200, 1}, Case{-90, 1}, Case{-45, 1}, Case{0, 1}, Case{45, 0.5f}, Case{22.5f, 0.84375f},
                       Case{90, 0}, Case{500, 0}})
    EXPECT_NEAR(step.Evaluate(c.time), c.value, 1e-6f) << c.time;
  // Tangents of the line's slope give the line.
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  for (float t = 0; t <= 4; t += 0.5f) EXPECT_NEAR(line.Evaluate(t), 2 + 2 * t, 1e-5f) << t;
  // An infinite tangent holds the value up to the next key.
  const AnimationCurve stepped{{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 7}};
  EXPECT_EQ(stepped.Evaluate(0.99f), 3.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 7.0f);
  // No keys, one key, two keys at one time, NaN.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  const AnimationCurve single{{2, 5}};
  EXPECT_EQ(single.Evaluate(-1), 5.0f);
  EXPECT_EQ(single.Evaluate(9), 5.0f);
  const AnimationCurve twin{{1, 1}, {1, 2}, {2, 4}};
  EXPECT_TRUE(std::isfinite(twin.Evaluate(1.0f)));
  // Halfway between the second key at time 1 and the key at time 2: with zero tangents that is the
  // mean of 2 and 4. The later of the twin keys therefore starts the segment.
  EXPECT_NEAR(twin.Evaluate(1.5f), 3.0f, 1e-6f);
  // NaN compares false with every key time, yet the result must be a real key value, here the
  // first key's 1.
  EXPECT_EQ(step.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndContentInAnyOrderEvaluatesTheSame) {
  AnimationCurve curve{{2, 0}, {0, 0}};
  // AddKey returns the index where the key landed: time 1 sorts between 0 and 2, so it is 1.
  EXPECT_EQ(curve.AddKey(1, 1), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve[2].time, 2.0f);
  EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);
  curve.RemoveKey(1);
  EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
  EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);

  AnimationCurve read;
  ReadContext c("curve.json");
  FieldValue<AnimationCurve>::Read(Json::parse(R"({"keys": [{"time": 90, "value": 0}, {"time": -90, "value": 1},
                                                            {"time": 0, "value": 1}]})"),
                                   read, c);
  EXPECT_TRUE(c.errors.empty());
  const AnimationCurve sorted{{-90, 1}, {0, 1}, {90, 0}};
  for (float t : {-100.0f, -30.0f, 10.0f, 45.0f, 80.0f}) EXPECT_EQ(read.Evaluate(t), sorted.Evaluate(t)) << t;
}

TEST(Animation, PlaysItsDefaultClipForTheClipsLengthAndOnEnableWhenAutomatic) {
  Player::SetFrameRate(50);
  auto go = GameObject::Create("Door");
  // The object is inactive while the component is added, so automatic play waits until a clip has
  // been set.
  go->SetActive(false);
  auto animation = go->AddComponent<Animation>();
  EXPECT_FALSE(animation->Play()) << "no clip";
  EXPECT_EQ(animation->playCount(), 0);
  auto clip = Object::New<AnimationClip>("Open");
  clip->set_length(0.5f);
  animation->set_clip(clip);
  go->SetActive(true);  // plays automatically
  EXPECT_EQ(animation->playCount(), 1);
  EXPECT_EQ(animation->playedClip(), "Open");
  EXPECT_TRUE(animation->isPlaying());
  // At 0.02 s a frame the 0.5 s clip lasts 25 frames: 20 frames leave it playing, 30 take it past
  // its end.
  Player::Step(20);
  EXPECT_TRUE(animation->isPlaying());
  Player::Step(10);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(animation->Play());
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  clip->set_isLooping(true);
  animation->set_playAutomatically(false);
  EXPECT_TRUE(animation->Play());
  Player::Step(100);
  EXPECT_TRUE(animation->isPlaying());
  go->SetActive(false);
  go->SetActive(true);
  // The three plays are the automatic one and the two successful Play calls; the early call
  // without a clip was not counted.
  EXPECT_EQ(animation->playCount(), 3) << "no automatic play";
  EXPECT_FALSE(animation->isPlaying());

  // By name: only the clip it holds.
  EXPECT_FALSE(animation->Play("Close", PlayMode::StopAll));
  EXPECT_EQ(animation->playCount(), 3);
  EXPECT_TRUE(animation->Play("Open", PlayMode::StopSameLayer));
  EXPECT_EQ(animation->playCount(), 4);
  EXPECT_TRUE(animation->isPlaying());
}
