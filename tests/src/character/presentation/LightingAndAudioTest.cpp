/*
 * Checks that a LightingSwitcher swaps the global lighting together with two groups of scene
 * objects, and that an AmbientAudioSource adds the listener and the audio sources it lacks. The
 * lighting tests build a LightingScene, apply one set or the other and read the result back
 * through the static RenderSettings and LightmapSettings, so what one apply leaves there is the
 * starting point of the next. The audio tests fill in the component's fields right after adding it
 * and then step the player, since the listener and the playback they look for come with the first
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/presentation/AmbientAudioSource.h"
#include "character/presentation/LightingSwitcher.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Texture.h"

namespace {

using namespace engine;
using namespace orvane;

// The three channels are equal, so the one number decides the whole probe. The sets use 0.25 and
// 0.75, which makes their probes unequal when compared by value.
SphericalHarmonicsL2 Probe(float ambient) {
    SphericalHarmonicsL2 sh;
    sh.AddAmbientLight(Color(ambient, ambient, ambient, 1.0f));
    return sh;
}

// Each call makes new materials and textures. Two sets therefore never share a pointer, and the
// pointer comparisons in ExpectSetApplied can tell which set is in force.
Ref<LightingSet> MakeSet(float probe) {
    auto set = ScriptableObject::CreateInstance<LightingSet>();
    set->Skybox = Object::New<Material>();
    set->Reflection = Object::New<Texture2D>();
    set->Lightmaps = {LightmapData{Object::New<Texture2D>(), Object::New<Texture2D>(), {}}};
    set->BakedProbes = {Probe(probe)};
    return set;
}

struct LightingScene {
    Ref<LightingSwitcher> switcher;
    Ref<GameObject> firstOnly = GameObject::Create("FirstOnly");
    Ref<GameObject> secondOnly = GameObject::Create("SecondOnly");
    Ref<GameObject> both = GameObject::Create("Both");

    explicit LightingScene(bool withProbes = true) {
        LightmapSettings::set_lightProbes(withProbes ? Object::New<LightProbes>().get() : nullptr);
        // Starting from an empty list means that lightmaps found after an apply were put there by
        // the switcher.
        LightmapSettings::set_lightmaps({});
        auto object = GameObject::Create("Lighting");
        object->SetActive(false);  // fields first, then Awake prepares
        switcher = object->AddComponent<LightingSwitcher>();
        switcher->FirstSet = MakeSet(0.25f);
        switcher->SecondSet = MakeSet(0.75f);
        switcher->FirstSun = GameObject::Create("Sun1")->AddComponent<Light>();
        switcher->SecondSun = GameObject::Create("Sun2")->AddComponent<Light>();
        // The empty reference sits before `both` on purpose of order: ApplySecond shows `both`
        // through the second group and can hide it again only by getting past the empty entry.
        switcher->FirstObjects = {firstOnly->transform(), Ref<Component>(), both->transform()};
        switcher->SecondObjects = {secondOnly->transform(), both->transform()};
        object->SetActive(true);
    }
};

// The size is asserted before index 0 is read, as the list may be empty. A failed ASSERT_EQ
// returns from this helper only, and the calling test goes on. The probes are left to the callers,
// because lightProbes() is null in one of the scenes that use this check.
void ExpectSetApplied(const LightingSet& set, const Light* sun) {
    EXPECT_EQ(RenderSettings::skybox(), set.Skybox.get());
    EXPECT_EQ(RenderSettings::sun(), sun);
    EXPECT_EQ(RenderSettings::customReflectionTexture(), set.Reflection.get());
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, set.Lightmaps[0].lightmapColor);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapDir, set.Lightmaps[0].lightmapDir);
}

// An apply shows its own group first and hides the other group afterwards. With the steps the
// other way round, `both` would end visible, since it would be hidden by one list and then shown
// by the other.
TEST(LightingSwitcher, EachApplySwitchesItsSetAndAnObjectInBothGroupsEndsHidden) {
    LightingScene s;
    ASSERT_TRUE(s.switcher->FirstLightmaps.has_value());  // prepared at wake
    s.switcher->ApplyFirst();
    ExpectSetApplied(*s.switcher->FirstSet, s.switcher->FirstSun.get());
    EXPECT_EQ(LightmapSettings::lightProbes()->bakedProbes(), s.switcher->FirstSet->BakedProbes);
    EXPECT_TRUE(s.firstOnly->activeSelf());
    EXPECT_FALSE(s.secondOnly->activeSelf());
    EXPECT_FALSE(s.both->activeSelf());

    s.switcher->ApplySecond();
    ExpectSetApplied(*s.switcher->SecondSet, s.switcher->SecondSun.get());
    EXPECT_EQ(LightmapSettings::lightProbes()->bakedProbes(), s.switcher->SecondSet->BakedProbes);
    EXPECT_FALSE(s.firstOnly->activeSelf());
    EXPECT_TRUE(s.secondOnly->activeSelf());
    EXPECT_FALSE(s.both->activeSelf());
}

TEST(LightingSwitcher, NoLightmapsKeepTheCurrentOnesAndAMissingSetDoesNothing) {
    LightingScene s;
    s.switcher->ApplyFirst();
    // Taken before the second apply, so that the later check has the first set's textures to
    // compare with.
    const auto firstMaps = LightmapSettings::lightmaps();

    // Second lightmaps never built: everything else switches, the lightmaps stay.
    s.switcher->SecondLightmaps.reset();
    // An unset optional means that no copies were prepared. It differs from the empty vector used
    // further down, which is a real value and replaces the current lightmaps.
    s.switcher->ApplySecond();
    EXPECT_EQ(RenderSettings::skybox(), s.switcher->SecondSet->Skybox.get());
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, firstMaps[0].lightmapColor);

    // An empty array of lightmaps is applied as it is.
    s.switcher->FirstLightmaps = std::vector<LightmapData>{};
    s.switcher->ApplyFirst();
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());

    // Without its set, ApplySecond must leave before it touches the objects as well: the first
    // group is still shown and the second still hidden from the ApplyFirst above.
    s.switcher->SecondSet = {};
    s.switcher->ApplySecond();
    EXPECT_EQ(RenderSettings::skybox(), s.switcher->FirstSet->Skybox.get());
    EXPECT_TRUE(s.firstOnly->activeSelf());
    EXPECT_FALSE(s.secondOnly->activeSelf());

    // Preparing without a set leaves that set's copies as they were.
    s.switcher->FirstSet = {};
    // FirstLightmaps holds the empty vector assigned earlier. It must be neither filled nor reset
    // here, and the check below dereferences the optional, so it relies on a value being present.
    s.switcher->BuildLightmaps();
    EXPECT_TRUE(s.switcher->FirstLightmaps->empty());
}

// The null probes must neither be written through nor end the apply early, so the settings and
// both object groups are checked after it.
TEST(LightingSwitcher, ASceneWithoutLightProbesStillSwitchesEverythingElse) {
    LightingScene s(false);
    s.switcher->ApplySecond();
    EXPECT_EQ(LightmapSettings::lightProbes(), nullptr);
    ExpectSetApplied(*s.switcher->SecondSet, s.switcher->SecondSun.get());
    EXPECT_TRUE(s.secondOnly->activeSelf());
    EXPECT_FALSE(s.both->activeSelf());
}

TEST(LightingSwitcher, PreparationCollectsTheRenderersOfActiveObjects) {
    auto root = GameObject::Create("Root");
    auto shown = GameObject::Create("Shown");
    shown->transform()->SetParent(root->transform().get());
    auto hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform().get());
    auto a = shown->AddComponent<MeshRenderer>();
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    auto b = GameObject::Create("Other")->AddComponent<SkinnedMeshRenderer>();
    // The new object is active, so preparation runs inside AddComponent. The renderers therefore
    // have to exist, and Hidden has to be inactive, before this line.
    auto switcher = GameObject::Create("Lighting")->AddComponent<LightingSwitcher>();
    // The vectors are compared in order, `a` before `b`. The skinned renderer counts like the
    // plain one, while the one on Hidden is left out.
    EXPECT_EQ(switcher->SceneRenderers, (std::vector<Ref<Renderer>>{a, b}));
    EXPECT_FALSE(switcher->FirstLightmaps.has_value());  // no sets: nothing to copy
}

// A disabled listener does not count as present, so the first source adds its own. The second
// source finds that one enabled and adds nothing, which leaves two in total: the disabled one and
// the added one.
TEST(AmbientAudioSource, AddsAListenerOnlyWhenNoneIsEnabled) {
    auto existing = GameObject::Create("Listener")->AddComponent<AudioListener>();
    existing->set_enabled(false);
    auto first = GameObject::Create("Ambient1")->AddComponent<AmbientAudioSource>();
    Player::Step();
    auto added = first->GetComponent<AudioListener>();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->velocityUpdateMode(), AudioVelocityUpdateMode::Auto);

    auto second = GameObject::Create("Ambient2")->AddComponent<AmbientAudioSource>();
    Player::Step();
    EXPECT_FALSE(second->GetComponent<AudioListener>());
    EXPECT_EQ(Object::FindObjectsOfType<AudioListener>(true).size(), 2u);
}

TEST(AmbientAudioSource, PlaysLoopedOnOneSourceItAddsOnce) {
    // 441000 samples at 44100 per second last 10 seconds, far longer than the single frame stepped
    // before isPlaying is checked.
    auto clip = AudioClip::Create("wind", 44100 * 10, 2, 44100);
    auto ambient = GameObject::Create("Ambient")->AddComponent<AmbientAudioSource>();
    ambient->Clip = clip;
    ambient->PlayOnStart = true;
    // Clip and PlayOnStart must be set before this step, because the first frame reads them.
    Player::Step();
    ASSERT_TRUE(ambient->MainSource);
    EXPECT_TRUE(ambient->MainSource->isPlaying());
    EXPECT_TRUE(ambient->MainSource->loop());
    // The source does not start by itself on waking; the component starts it, after loading the
    // clip's data.
    EXPECT_FALSE(ambient->MainSource->playOnAwake());
    EXPECT_EQ(ambient->MainSource->clip(), clip);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);

    const auto source = ambient->MainSource;
    // Playing again must reuse the stored source. A second AudioSource on the object would show in
    // the count below.
    ambient->Play();
    EXPECT_EQ(ambient->MainSource, source);
    EXPECT_EQ(ambient->GetComponents<AudioSource>().size(), 1u);

    // Stopping also gives up the clip's sample data, the counterpart of the load that came with
    // playing.
    ambient->Stop();
    EXPECT_FALSE(ambient->MainSource->isPlaying());
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);

    // The other two sources come on request: the second looped, the third not.
    EXPECT_TRUE(ambient->AcquireSecondSource()->loop());
    EXPECT_FALSE(ambient->AcquireThirdSource()->loop());
    // A repeated request returns the source already stored in the field, so the total is three:
    // main, second and third.
    EXPECT_EQ(ambient->AcquireSecondSource(), ambient->SecondSource);
    EXPECT_EQ(ambient->GetComponents<AudioSource>().size(), 3u);
}

}  // namespace
