/*
 * Checks volume profiles, their parameters and the copy a volume makes of a shared profile. A
 * profile holds at most one component of each type, and each parameter pairs a value with an
 * override flag.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "render/Volume.h"

using namespace engine;
using namespace render;

TEST(VolumeProfile, TryGetHasAdd) {
  auto profile = ScriptableObject::CreateInstance<VolumeProfile>();
  Vignette* v = nullptr;
  EXPECT_FALSE(profile->TryGet(v));
  EXPECT_EQ(v, nullptr);
  // Passing true switches on the override of the component's parameters; without it they start
  // switched off, as the vignette below shows.
  ColorAdjustments* ca = profile->Add<ColorAdjustments>(true);
  EXPECT_TRUE(ca->saturation.overrideState());
  EXPECT_TRUE(profile->Has<ColorAdjustments>());
  EXPECT_FALSE(profile->Has<Vignette>());
  // A second component of the same type is refused with an exception.
  EXPECT_THROW(profile->Add<ColorAdjustments>(), std::logic_error);
  profile->Add<Vignette>();
  ASSERT_TRUE(profile->TryGet(v));
  EXPECT_FALSE(v->intensity.overrideState());
  profile->Remove<Vignette>();
  EXPECT_FALSE(profile->Has<Vignette>());
}

TEST(VolumeParameter, ClampsAndCopiesAsValues) {
  Vignette v;
  // Override sets the flag and clamps the value to the parameter's range, here 3 to 1.
  v.intensity.Override(3.0f);
  EXPECT_TRUE(v.intensity.overrideState());
  EXPECT_FLOAT_EQ(v.intensity.value(), 1.0f);
  ColorAdjustments ca;
  ca.saturation.Override(-150.0f);
  EXPECT_FLOAT_EQ(ca.saturation.value(), -100.0f);

  // A saved copy restores value and override state.
  v.color.Override(Color(1, 0.7f, 0.4f, 1));
  ColorParameter saved = v.color;
  v.color.Override(Color::black());
  v.color.set_overrideState(false);
  v.color = saved;
  EXPECT_EQ(v.color.value(), Color(1, 0.7f, 0.4f, 1));
  EXPECT_TRUE(v.color.overrideState());
  EXPECT_FALSE(v.color.hdr);
}

TEST(Volume, ProfileIsAnInstanceOfTheSharedOne) {
  auto shared = ScriptableObject::CreateInstance<VolumeProfile>();
  shared->set_name("Post");
  shared->Add<Vignette>()->intensity.Override(0.2f);
  auto go = GameObject::Create("Volume");
  auto vol = go->AddComponent<Volume>();
  vol->set_sharedProfile(shared.get());
  EXPECT_FALSE(vol->HasInstantiatedProfile());
  // The first call makes the volume's own copy and later calls return that same copy, so the check
  // for an instance has to come before it. Edits to the copy leave the shared profile at 0.2.
  VolumeProfile* own = vol->profile();
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(vol->profile(), own);
  Vignette* v = nullptr;
  ASSERT_TRUE(own->TryGet(v));
  v->intensity.Override(0.9f);
  Vignette* original = nullptr;
  ASSERT_TRUE(shared->TryGet(original));
  EXPECT_FLOAT_EQ(original->intensity.value(), 0.2f);
  EXPECT_FLOAT_EQ(v->intensity.value(), 0.9f);
}
