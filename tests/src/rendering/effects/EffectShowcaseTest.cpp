/*
 * Checks a showcase that displays one effect prefab at a time, replays it at an interval and
 * switches the scene between day and night lighting. The Showcase fixture builds the scene and the
 * prefabs, and the first Player::Step() starts the component. Tests then drive it directly through
 * ChangeEffect and ToggleNight, or through key presses and clicks that the GUI picks up during a
 * frame. Screen DPI and render settings are shared by the whole process, so the fixture sets the
 * lighting before the start and its destructor puts the DPI back to 96.
 */
#include "rendering/effects/EffectShowcase.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderSettings.h"
#include "src/rendering/cameras/CameraDevices.h"

namespace orvane {
namespace effect_showcase_test {

using namespace engine;
using camera_devices::CameraDevices;
using inputsys::Key;

// Counts its enables: a replay shows as one more.
class EnableCounter : public MonoBehaviour {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// A showcase over prefabs "Fx0".. with a sun, one extra light and a probe; started by the first frame.
struct Showcase {
    // Holds the shared pointers to the prefab assets. The showcase is given only Refs made from
    // raw pointers, so this list has to outlast its use of them.
    std::vector<std::shared_ptr<GameObject>> prefabAssets;
    Ref<GameObject> sunGo = GameObject::Create("Sun");
    Ref<GameObject> extraGo = GameObject::Create("Lamp");
    Ref<GameObject> go = GameObject::Create("Showcase");
    Ref<EffectShowcase> showcase;
    Ref<ReflectionProbe> probe;

    explicit Showcase(int prefabs, std::vector<float> intervals = {}) {
        // The labels, clicks and arrow keys reach the showcase through the GUI, which needs this
        // pass to run during Player::Step().
        GUI::InstallPass();
        auto sun = sunGo->AddComponent<Light>();
        sun->set_intensity(1.3f);
        sun->set_shadows(LightShadows::Soft);
        sunGo->transform()->set_rotation(Quaternion::Euler(50, -30, 0));
        auto extra = extraGo->AddComponent<Light>();
        probe = go->AddComponent<ReflectionProbe>();
        showcase = go->AddComponent<EffectShowcase>();
        // The component has been added already, but it does not start until the first frame, so
        // everything assigned from here on is in place when it reads it.
        for (int i = 0; i < prefabs; ++i) {
            auto asset = GameObject::CreateAsset("Fx" + std::to_string(i));
            asset->AddComponent<EnableCounter>();
            showcase->effectPrefabs.push_back(Ref<GameObject>(asset.get()));
            prefabAssets.push_back(asset);
        }
        showcase->repeatIntervals = std::move(intervals);
        showcase->sun = sun;
        showcase->extraLights = {extra};
        showcase->reflectionProbe = probe;
        // Values unlike the night ones and set before the first frame, since the showcase records
        // the scene's lighting when it starts and has to bring exactly these back.
        RenderSettings::set_ambientLight({0.4f, 0.5f, 0.6f, 1.0f});
        RenderSettings::set_ambientIntensity(1.2f);
        RenderSettings::set_reflectionIntensity(0.9f);
    }
    ~Showcase() {
        // The instance is reached through the showcase, so it goes before the showcase's own
        // object. Destroying at once also keeps it out of the next fixture's liveClones(), which
        // searches the whole scene.
        if (showcase->currentInstance) Object::DestroyImmediate(showcase->currentInstance.get());
        for (auto* g : {go.get(), sunGo.get(), extraGo.get()}) Object::DestroyImmediate(g);
        Screen::SetDpi(96);
    }
    std::string currentName() const { return showcase->currentInstance ? showcase->currentInstance->name() : ""; }
    // Recognises instances by the suffix that instantiating adds to a name. The prefab assets lack
    // it and are not counted, and neither are inactive objects.
    int liveClones() const {
        int n = 0;
        for (const auto& g : Object::FindObjectsOfType<GameObject>())
            if (g->name().find("(Clone)") != std::string::npos) ++n;
        return n;
    }
};

TEST(EffectShowcase, StepsWrapBothWaysKeepingOneInstance) {
    Showcase s(3);
    Player::Step();
    EXPECT_EQ(s.currentName(), "Fx0(Clone)");
    struct Step {
        int delta, index;
    };
    // Starts from index 0 with three prefabs: a step back wraps to 2, a step on wraps to 0, and
    // the remaining steps walk the list and wrap once more.
    for (const Step st : {Step{-1, 2}, Step{+1, 0}, Step{+1, 1}, Step{+1, 2}, Step{+1, 0}}) {
        s.showcase->ChangeEffect(st.delta);
        EXPECT_EQ(s.showcase->currentIndex, st.index);
        EXPECT_EQ(s.currentName(), "Fx" + std::to_string(st.index) + "(Clone)");
        Player::Step();  // the destroyed ones go at the end of the frame
        EXPECT_EQ(s.liveClones(), 1);
    }
}

TEST(EffectShowcase, ReplaysAtItsIntervalStopOnAShortOneAndSurviveAListOfAnotherLength) {
    Player::SetFrameStep(0.1);
    {
        Showcase s(2, {0.5f, 0.1f});
        Player::Step();
        auto counter = s.showcase->currentInstance->GetComponent<EnableCounter>();
        Player::Step(11);  // 1.1 s: two replays
        // One enable when the instance appeared, then replays at 0.5 s and 1.0 s. The eleventh
        // frame leaves a margin for rounding in the summed frame times.
        EXPECT_EQ(counter->enables, 3);
        s.showcase->ChangeEffect(+1);  // 0.1: cancels without scheduling
        EXPECT_FALSE(s.showcase->IsInvoking());
    }
    {
        Showcase s(2, {0.5f});  // one interval for two prefabs: nothing is cancelled or scheduled
        Player::Step();
        EXPECT_FALSE(s.showcase->IsInvoking());
        // Scheduled by hand under the showcase's own method name, to stand for a replay left
        // running from before. With a list of another length, ChangeEffect must leave it alone.
        s.showcase->InvokeRepeating(EffectShowcase::RestartMethodName, 0.5f, 0.5f);
        s.showcase->ChangeEffect(+1);
        EXPECT_TRUE(s.showcase->IsInvoking());
        auto counter = s.showcase->currentInstance->GetComponent<EnableCounter>();
        // 0.6 s, enough for the first repeat at 0.5 s: one enable from the creation and one from
        // the replay.
        Player::Step(6);
        EXPECT_GE(counter->enables, 2) << "the earlier replay now replays the new instance";
    }
}

TEST(EffectShowcase, AHeldArrowActsOnceAndAnyReleaseRearms) {
    CameraDevices devices;
    Showcase s(4);
    Player::Step();
    devices.Press(Key::LeftArrow);
    Player::Step();
    EXPECT_EQ(s.showcase->currentIndex, 0) << "latched by the lighting switch at start";
    devices.Release(Key::LeftArrow);
    Player::Step();
    devices.Press(Key::LeftArrow);
    Player::Step(3);
    EXPECT_EQ(s.showcase->currentIndex, 3) << "once, though the GUI runs several times a frame";
    devices.Press(Key::RightArrow);  // another arrow while latched
    Player::Step();
    EXPECT_EQ(s.showcase->currentIndex, 3);
    devices.Release(Key::DownArrow);  // not held: no release
    devices.Release(Key::LeftArrow);
    Player::Step();
    devices.Release(Key::RightArrow);
    Player::Step();
    devices.Press(Key::RightArrow);
    Player::Step();
    // One step on from 3 wraps to 0. Had the right arrow, still held, acted when the left one was
    // released, the index would now be 1.
    EXPECT_EQ(s.showcase->currentIndex, 0);
    EXPECT_EQ(s.liveClones(), 1);
}

TEST(EffectShowcase, TheButtonsAndLabelsScaleWithTheDpi) {
    struct Case {
        float dpi;
        float scale;
        int fontSize;
    };
    // A DPI of 0, as reported when the platform does not know it, gives scale 1 just like 199. At
    // 400 the scale is 2 and the font grows from 15 to 30.
    for (const Case c : {Case{199, 1, 15}, Case{400, 2, 30}, Case{0, 1, 15}}) {
        // Set in every round, because the destructor of the previous round's fixture has put it
        // back to 96.
        Screen::SetDpi(c.dpi);
        Showcase s(2);
        Player::Step();
        EXPECT_FLOAT_EQ(s.showcase->guiScale, c.scale) << c.dpi;
        const auto& drawn = GUI::drawn();
        // Stops the test on a wrong count, since entries 1 and 4 are read below.
        ASSERT_EQ(drawn.size(), 5u);
        // The Next button. At scale 2 it covers x from 320 to 590 and y from 30 to 104, so the
        // click queued below at (400, 60) falls inside it.
        EXPECT_EQ(drawn[1].position, Rect(160 * c.scale, 15 * c.scale, 135 * c.scale, 37 * c.scale));
        EXPECT_EQ(drawn[4].text, "Effect: Fx0");
        EXPECT_EQ(drawn[4].fontSize, c.fontSize);
        // A click on Next steps once.
        GUI::QueueClick({200 * c.scale, 30 * c.scale});
        Player::Step();
        EXPECT_EQ(s.showcase->currentIndex, 1);
    }
}

TEST(EffectShowcase, StartsAtNightAndTwoTogglesRestoreTheScenesLighting) {
    Showcase s(1);
    // Taken before the first frame, because starting the showcase turns the sun to its night
    // position.
    const Quaternion sunRotation = s.sunGo->transform()->rotation();
    Player::Step();
    auto sun = s.sunGo->GetComponent<Light>();
    auto lamp = s.extraGo->GetComponent<Light>();
    EXPECT_TRUE(s.showcase->nightActive);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.05f);
    EXPECT_EQ(sun->shadows(), LightShadows::None);
    EXPECT_EQ(lamp->shadows(), LightShadows::Soft) << "the extra lights take the sun's shadows";
    // Compared by angle, as one rotation can be written in several ways: 350 degrees is also -10.
    EXPECT_NEAR(Quaternion::Angle(s.sunGo->transform()->rotation(), Quaternion::Euler(350, 30, 90)), 0.0f, 1e-3f);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity(), 0.2f);
    // Night is already on, so three toggles give day, night, day. Going through night twice shows
    // that the second switch did not record night values as the scene's own.
    s.showcase->ToggleNight();
    s.showcase->ToggleNight();
    s.showcase->ToggleNight();
    EXPECT_FALSE(s.showcase->nightActive);
    EXPECT_FLOAT_EQ(sun->intensity(), 1.3f);
    EXPECT_EQ(sun->shadows(), LightShadows::Soft);
    EXPECT_EQ(lamp->shadows(), LightShadows::None);
    EXPECT_NEAR(Quaternion::Angle(s.sunGo->transform()->rotation(), sunRotation), 0.0f, 1e-3f);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.4f, 0.5f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.2f);
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity(), 0.9f);
    // One render for the switch at the start and one for each of the three toggles.
    EXPECT_EQ(s.probe->renderCount(), 4) << "each switch renders the probe";
}

TEST(EffectShowcase, AnEmptyListShowsNothingAndStepsNothing) {
    CameraDevices devices;
    Showcase s(0);
    Player::Step();
    // With no prefabs there is no index to wrap to, so a step must leave index 0 and no instance.
    s.showcase->ChangeEffect(+1);
    devices.Press(Key::LeftArrow);
    Player::Step();
    EXPECT_FALSE(s.showcase->currentInstance);
    EXPECT_EQ(s.showcase->currentIndex, 0);
    // The effect label is drawn last; without an instance only its fixed part remains.
    EXPECT_EQ(GUI::drawn().back().text, "Effect: ");
}

}  // namespace effect_showcase_test
}  // namespace orvane

// Registers the counter under a name of its own. The type is written in full because this line
// stands outside the namespaces.
ENGINE_REGISTER_TYPE_NAMED(orvane::effect_showcase_test::EnableCounter, EffectShowcaseTestEnableCounter)
