// The platform's render switches: the renderer tint, the render feature toggle and the render
// settings adjuster with the scene effect and the volumes.
#include "field/stage/RenderSettingsAdjuster.h"
#include "field/stage/RendererFeatureToggle.h"
#include "field/stage/RendererTint.h"
#include "masterdata/tables/MapData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/rendering/Renderer.h"
#include "render/SceneEffect.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalAdditionalCameraData.h"
#include "render/UniversalRenderPipelineAsset.h"
#include "render/Volume.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace render_switches_test {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::RuntimePlatform;
using engine::SceneManager;

// The tests read only a feature's name and its active flag, so both overrides can stay empty.
class NamedFeature : public render::ScriptableRendererFeature {
public:
    void Create() override {}
    void AddRenderPasses(render::ScriptableRenderer&, render::RenderingData&) override {}
};

// The name is what counts here: the toggle keeps its features in a map keyed by it, so two
// features of one name compete for one entry.
Ref<NamedFeature> Feature(std::string_view name) {
    auto feature = engine::ScriptableObject::CreateInstance<NamedFeature>();
    feature->set_name(std::string(name));
    return feature;
}

// The two scene arguments may be equal, as for map 81, which then has a single scene whatever the
// choice between the two names.
masterdata::MapDataT Map(int32_t id, const std::string& scene, const std::string& alt) {
    masterdata::MapDataT m;
    m.Id = id, m.Name = "Map" + std::to_string(id), m.SceneName = scene, m.SceneNameAlt = alt;
    return m;
}

// Each scene but "Title" has an effect root whose children are a decoy effect, a light and the
// effect the adjuster takes (the last child of the name, in another case), and an active and an
// inactive volume over one shared profile.
class RenderSwitches : public ::testing::Test {
protected:
    // Three separate features carry this one name, so the tests compare pointers and flags of the
    // instances to tell which one the toggle took.
    static constexpr std::string_view Quest = RendererFeatureToggle::DefaultFeatureName;

    void SetUp() override {
        // "Hub" and "Title" are left out of the rows on purpose: they are the scenes that belong
        // to no map.
        host = t10::Host({t10::Table<MapData>(mdtest::DataFolder(), {Map(3, "Forest_Day", "Forest_Night"),
                                                                       Map(81, "Ruins", "Ruins"),
                                                                       Map(5, "Lake_Day", "Lake_Night")})});
        // Renderer 0 and 1 each have the quest feature; 2, the default, is used by no camera data.
        pipeline = engine::ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
        // The position in this list becomes the renderer index that CameraWithRenderer takes: 0
        // holds questA and other, 1 holds questB, 2 holds questDefault.
        for (const auto& features : {std::vector{questA, other}, std::vector{questB}, std::vector{questDefault}}) {
            auto data = engine::ScriptableObject::CreateInstance<render::UniversalRendererData>();
            for (const auto& f : features) data->rendererFeatures.push_back(f);
            pipeline->AddRenderer(data);
        }
        pipeline->set_defaultRendererIndex(2);
        engine::GraphicsSettings::set_defaultRenderPipeline(pipeline);
        profile = engine::ScriptableObject::CreateInstance<render::VolumeProfile>();
        // The source has to be in place before the first LoadScene below, since it is what fills a
        // scene with objects. It accepts every name, so the tests can load scenes that exist only
        // as strings.
        SceneManager::SetSceneSource([this](const std::string& name, engine::Scene) {
            if (name != "Title") FillScene();
            return true;
        });
        SceneManager::LoadScene("Hub");
    }

    // The order of the children is a contract with the SceneEffect helper: child 0 is the decoy,
    // child 1 has no effect component and child 2 is the one the adjuster must pick.
    void FillScene() {
        auto root = GameObject::Create(std::string(RenderSettingsAdjuster::EffectRootName));
        for (const char* child : {"SceneEffect", "Lights", "sceneEFFECT"}) {
            auto object = GameObject::Create(child);
            object->transform()->SetParent(root->transform().get(), false);
            if (std::string_view(child) == "Lights") continue;
            auto effect = object->AddComponent<render::SceneEffect>();
            // Each effect gets settings of its own, so a change to the taken effect cannot show up
            // in the decoy's validation count.
            effect->settings = engine::ScriptableObject::CreateInstance<render::SceneEffectSettings>();
        }
        // Both volumes point at the same shared profile, so a volume that reports an instantiated
        // one can only have got it from the adjuster.
        for (const bool active : {true, false}) {
            auto object = GameObject::Create(active ? "Volume" : "Unused volume");
            object->AddComponent<render::Volume>()->set_sharedProfile(profile.get());
            object->SetActive(active);
        }
    }

    // The effect the adjuster takes in the active scene, and the decoy before it.
    static Ref<render::SceneEffect> SceneEffect(int child = 2) {
        // Searches only the roots of the active scene, so after an additive load it still looks in
        // one scene. Without an effect root, as in "Title", the answer is an empty Ref; a child
        // index past the three that FillScene makes is not checked.
        for (const auto& root : SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == RenderSettingsAdjuster::EffectRootName)
                return root->transform()->GetChild(child)->GetComponent<render::SceneEffect>();
        return {};
    }

    // The index refers to the pipeline's renderers in the order SetUp added them. The camera is
    // added first, then the data that names its renderer.
    static Ref<render::UniversalAdditionalCameraData> CameraWithRenderer(const char* name, int index) {
        auto object = GameObject::Create(name);
        object->AddComponent<engine::Camera>();
        auto data = object->AddComponent<render::UniversalAdditionalCameraData>();
        data->SetRenderer(index);
        return data;
    }

    Ref<MasterDataHost> host;
    Ref<render::UniversalRenderPipelineAsset> pipeline;
    // These are made while the fixture is constructed, before SetUp, which needs them to fill the
    // renderers.
    Ref<NamedFeature> questA = Feature(Quest), other = Feature("Other"), questB = Feature(Quest),
                      questDefault = Feature(Quest);
    Ref<render::VolumeProfile> profile;
};

// What a case expects of the taken effect: Unchanged leaves object and settings alone, Off
// deactivates its game object but keeps the component enabled, Reduced keeps it active with mode
// 1, intensity 10 and end distance 50.
enum class Effect { Unchanged, Off, Reduced };

// One adjuster lives through all platforms, while the cameras, the toggle and the tinted objects
// are made anew for each. The tint and the toggle are checked in "Hub" first, because the scene
// loop at the end replaces that scene.
TEST_F(RenderSwitches, EachPlatformGetsItsTintItsFeatureSwitchAndItsSceneEffect) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), yellow(1, 1, 0, 1), white = Color::white();
    struct Case {
        RuntimePlatform platform;
        // Empty means that no colour may be written to the renderer at all, which differs from
        // writing white.
        std::optional<Color> tint;
        // Tells only whether switching on has an effect; switching off must work on every platform
        // of the list.
        bool featureSwitchesOn;
        // For the scenes of map 3, map 81, another map and no map.
        std::vector<Effect> effects;
    };
    const std::vector<Effect> unchanged(4, Effect::Unchanged);
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, red, true, unchanged},
        {RuntimePlatform::XboxOne, yellow, true, unchanged},
        {RuntimePlatform::PS5, std::nullopt, true, unchanged},  // its own tint is off, the default on
        {RuntimePlatform::Switch, blue, false, {Effect::Off, Effect::Off, Effect::Reduced, Effect::Reduced}},
    };
    // The index here is the index into a case's effects. "Forest_Night" is the alternative scene
    // of map 3 and "Lake_Day" the first scene of map 5, so both name columns are matched.
    const std::vector<std::string> scenes{"Forest_Night", "Ruins", "Lake_Day", "Hub"};
    // Created once, before a platform is set, so the results below depend on the platform being
    // read at each load.
    RenderSettingsAdjuster::Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The platform must be set before the load, because the adjuster acts on loading.
        engine::Application::SetPlatform(c.platform);
        SceneManager::LoadScene("Hub");
        // The features belong to the fixture and survive the load, so what the previous platform
        // switched off has to be switched on again.
        for (const auto& f : {questA, other, questB, questDefault}) f->SetActive(true);
        CameraWithRenderer("First", 0);
        CameraWithRenderer("Second", 1);
        CameraWithRenderer("First again", 0);  // a renderer seen twice counts once
        GameObject::Create("Plain")->AddComponent<engine::Camera>();  // no pipeline data: no renderer
        auto toggle = GameObject::Create("Toggle")->AddComponent<RendererFeatureToggle>();

        auto material = engine::Object::New<engine::Material>();
        material->SetColor(RendererTint::DefaultPropertyName, white);
        auto bare = engine::Object::New<engine::Material>();  // no colour property
        std::vector<Ref<engine::Renderer>> renderers;
        // Renderer 0 gets the material with the colour property, renderer 1 the one without it.
        for (engine::Material* shared : {material.get(), bare.get()}) {
            auto object = GameObject::Create("Tinted");
            auto renderer = object->AddComponent<engine::MeshRenderer>();
            renderer->set_sharedMaterial(shared);
            auto tint = object->AddComponent<RendererTint>();
            // Linux has no entry of its own here and takes Default, red. The PS5 entry is present
            // but off, and that yields no tint instead of falling back to Default.
            tint->Default = {true, red};
            tint->Switch = {true, blue};
            tint->PS5 = {false, yellow};
            tint->XboxOne = {true, yellow};
            renderers.push_back(renderer);
        }
        // The frame lets the toggle and the tints start; their results are read only after it.
        engine::Player::Step();

        // Renderers 0 and 1 hold three features, but questA and questB share a name, so two
        // entries remain. Renderer 0 appears twice and still adds nothing.
        ASSERT_EQ(toggle->Features.size(), 2u);
        EXPECT_EQ(toggle->Features.at(std::string(Quest)).get(), questB.get()) << "the later of the same name";
        toggle->SetFeatureActive(false);
        EXPECT_FALSE(questB->isActive());
        // Only the instance in the map is switched: questA has the same name but lost its entry,
        // and questDefault sits in a renderer that no camera data names.
        EXPECT_TRUE(questA->isActive() && other->isActive() && questDefault->isActive());
        toggle->SetFeatureActive(true);
        // On Switch the feature stays off after this call, since it was switched off just above
        // and switching on is ignored there.
        EXPECT_EQ(questB->isActive(), c.featureSwitchesOn);

        engine::MaterialPropertyBlock block;
        renderers[0]->GetPropertyBlock(block);
        EXPECT_EQ(block.HasColor(RendererTint::DefaultPropertyName), c.tint.has_value());
        if (c.tint) {
            EXPECT_EQ(block.GetColor(RendererTint::DefaultPropertyName), *c.tint);
        }
        EXPECT_EQ(material->GetColor(RendererTint::DefaultPropertyName), white) << "the shared material stays";
        // Without the colour property not even an empty block may be set.
        EXPECT_FALSE(renderers[1]->HasPropertyBlock());

        for (size_t i = 0; i < scenes.size(); ++i) {
            SCOPED_TRACE(scenes[i]);
            SceneManager::LoadScene(scenes[i]);
            // Every load builds fresh effects, so the counts below start from zero for each scene.
            const auto effect = SceneEffect();
            ASSERT_TRUE(effect);
            const render::SceneEffectSettings& settings = *effect->settings;
            const Effect expected = c.effects[i];
            EXPECT_EQ(effect->gameObject()->activeSelf(), expected != Effect::Off);
            EXPECT_TRUE(effect->enabled());
            // The count is 1 for Off as well, although the values checked below then keep their
            // initial state.
            EXPECT_EQ(settings.validationCount(), expected == Effect::Unchanged ? 0 : 1);
            const bool reduced = expected == Effect::Reduced;
            EXPECT_EQ(settings.mode, reduced ? 1 : 0);
            EXPECT_FLOAT_EQ(settings.intensity, reduced ? 10.0f : 1.0f);
            EXPECT_FLOAT_EQ(settings.startDistance, 0.0f);
            EXPECT_FLOAT_EQ(settings.endDistance, reduced ? 50.0f : 100.0f);
            // Restarted, it renders with the new settings.
            EXPECT_EQ(effect->enableCount(), reduced ? 2 : 1);
            EXPECT_EQ(effect->applied()->mode, reduced ? 1 : 0);
            // The decoy has the exact name and comes first, so an adjuster that stopped at the
            // first match would fail here.
            const auto decoy = SceneEffect(0);
            EXPECT_TRUE(decoy->gameObject()->activeSelf());
            EXPECT_EQ(decoy->settings->validationCount(), 0);
        }
    }
}

// The feature is switched on before the toggle starts, so finding it off can only be the work of
// the start. The camera uses renderer 0 alone, which makes questA the collected instance here.
TEST_F(RenderSwitches, TheToggleStartsWithTheFeatureOffInTheTitleOnly) {
    for (const auto& [scene, on] : {std::pair{"Title", false}, std::pair{"Hub", true}}) {
        SCOPED_TRACE(scene);
        SceneManager::LoadScene(scene);
        questA->SetActive(true);
        CameraWithRenderer("Camera", 0);
        GameObject::Create("Toggle")->AddComponent<RendererFeatureToggle>();
        engine::Player::Step();
        EXPECT_EQ(questA->isActive(), on);
    }
}

TEST_F(RenderSwitches, AToggleSwitchedBeforeItStartsStillReachesTheFeature) {
    questB->SetActive(false);
    CameraWithRenderer("Camera", 1);
    auto toggle = GameObject::Create("Toggle")->AddComponent<RendererFeatureToggle>();
    // No frame has run since the toggle was added, so this call has to find the features without
    // waiting for the start.
    toggle->SetFeatureActive(true);
    EXPECT_TRUE(questB->isActive()) << "the field scene's entry runs before the toggle's start";
    engine::Player::Step();
    EXPECT_TRUE(questB->isActive()) << "starting outside the title leaves it as it was set";
}

TEST_F(RenderSwitches, EveryActiveVolumeGetsItsOwnProfileOnWakeAndOneFrameAfterEachLoad) {
    // The argument includes inactive objects; without it the unused volume would escape the
    // checks.
    const auto volumes = [] { return engine::Object::FindObjectsOfType<render::Volume>(true); };
    RenderSettingsAdjuster::Create();
    // No frame is stepped after Create: the volumes already present are handled within that call.
    for (const auto& volume : volumes())
        EXPECT_EQ(volume->HasInstantiatedProfile(), volume->gameObject()->activeSelf()) << volume->name();

    // The additive load keeps the two volumes of "Hub" and brings two more, hence four.
    SceneManager::LoadScene("Lake_Day", engine::LoadSceneMode::Additive);
    ASSERT_EQ(volumes().size(), 4u);
    // Adds up booleans: of the four volumes only the active one of "Hub" has its own profile so
    // far.
    size_t own = 0;
    for (const auto& volume : volumes()) own += volume->HasInstantiatedProfile();
    EXPECT_EQ(own, 1u) << "the new scene's volume waits a frame";
    engine::Player::Step();
    for (const auto& volume : volumes()) {
        SCOPED_TRACE(volume->name());
        const bool active = volume->gameObject()->activeSelf();
        EXPECT_EQ(volume->HasInstantiatedProfile(), active);
        if (active) {
            EXPECT_NE(volume->profile(), profile.get());
        }
    }
}

TEST_F(RenderSwitches, CreateMakesOneHiddenKeptObjectThatAdjustsEveryLaterLoad) {
    auto adjuster = RenderSettingsAdjuster::Create();
    size_t named = 0;
    for (const auto& object : engine::Object::FindObjectsOfType<GameObject>(true))
        named += object->name() == RenderSettingsAdjuster::ObjectName;
    EXPECT_EQ(named, 1u);
    EXPECT_EQ(static_cast<int>(adjuster->gameObject()->hideFlags()), 61);

    SceneManager::LoadScene("Ruins");
    ASSERT_TRUE(adjuster) << "it outlives the load";
    EXPECT_EQ(adjuster->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    // The switch of platform comes after Create and after one load, so the next load must look at
    // it afresh. "Lake_Night" belongs to map 5, for which Switch reduces the effect.
    engine::Application::SetPlatform(RuntimePlatform::Switch);
    SceneManager::LoadScene("Lake_Night");
    EXPECT_EQ(SceneEffect()->settings->mode, 1);
}

}  // namespace render_switches_test
}  // namespace orvane
