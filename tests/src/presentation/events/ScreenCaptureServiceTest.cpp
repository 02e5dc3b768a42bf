/*
 * Exercises the event player's screen effects: the vignette tint and black-out, the colour fader,
 * the scene transitions and the capture of a camera's image. Bind picks a volume and saves its
 * vignette's values; the Apply and Remove calls then track flag bits, so what is applied can be
 * carried to the next volume and undone from the saved values. The slower effects return steps
 * that are polled with Tick or cut short with Advance, and both ways must leave the same end
 * state. The capture tests also need a render pipeline, since a capture is written when its camera
 * has rendered.
 */
#include "presentation/events/ScreenCaptureService.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchRequest.h"
#include "foundation/scripting/EmptyEventStep.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/Texture.h"
#include "render/UniversalRenderPipelineAsset.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "ui/Image.h"

#include "support/EventSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

using namespace engine;
using render::Vignette;
using render::Volume;

const Color SceneColor(0.1f, 0.2f, 0.3f, 1.0f);

// A volume whose profile holds a vignette of the scene colour, or none.
Ref<Volume> MakeVolume(bool vignette, Color color = SceneColor) {
    auto volume = GameObject::Create("Volume")->AddComponent<Volume>();
    if (vignette) {
        auto* v = volume->profile()->Add<Vignette>(false);
        // These values, with the inactive state below, are what the service has to save on Bind
        // and put back later.
        v->color.set_value(color);
        v->intensity.set_value(0.25f);
        v->active = false;
    }
    return volume;
}

// Null when the profile has no vignette. The pointer is borrowed from the profile, so it is good
// only while the volume lives.
Vignette* VignetteOf(const Ref<Volume>& volume) {
    Vignette* v = nullptr;
    volume->profile()->TryGet(v);
    return v;
}

struct ServiceScene {
    // Members are initialised in declaration order, so the object must stay above the components
    // that are added to it.
    Ref<GameObject> object = GameObject::Create("EventPlayer");
    Ref<ScreenCaptureService> service = object->AddComponent<ScreenCaptureService>();
    Ref<ui::RawImage> fade = object->AddComponent<ui::RawImage>();

    ServiceScene() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
        fade->set_texture(Object::New<Texture2D>(4, 4));
        service->Fader = object->AddComponent<GraphicFader>();
        service->Fader->Target = fade;
    }
};

TEST(ScreenCaptureService, BindsTheFirstVolumeWithAVignetteOrGivesTheFirstOneAVignette) {
    ServiceScene s;
    auto plain = MakeVolume(false), withVignette = MakeVolume(true);
    // The volume with a vignette is chosen although it comes second; the order decides only when
    // none has one.
    s.service->Bind({plain, withVignette});
    EXPECT_EQ(s.service->TargetVolume.get(), withVignette.get());
    ASSERT_TRUE(s.service->SavedColor);
    EXPECT_EQ(s.service->SavedColor->value(), SceneColor);
    EXPECT_FALSE(s.service->SavedActive);

    auto first = MakeVolume(false), second = MakeVolume(false);
    s.service->Bind({first, second});
    EXPECT_EQ(s.service->TargetVolume.get(), first.get());
    ASSERT_TRUE(VignetteOf(first));
    EXPECT_FALSE(VignetteOf(first)->color.overrideState()) << "added with its overrides off";
    EXPECT_FALSE(VignetteOf(second));

    // Binding nothing drops the target. Later calls must then neither fail nor set their bits, or
    // an effect that was never shown would be carried to the next volume.
    s.service->Bind({});
    EXPECT_FALSE(s.service->TargetVolume);
    s.service->ApplyTint();
    EXPECT_FALSE(s.service->HasApplied(ScreenCaptureService::TintBit));
    auto black = s.service->ApplyBlackStep();
    black->Tick();
    EXPECT_TRUE(black->IsFinished()) << "without a vignette the step finishes at once";
    EXPECT_FALSE(s.service->HasApplied(ScreenCaptureService::BlackBit));
}

TEST(ScreenCaptureService, TintThenBlackAcrossABind) {
    ServiceScene s;
    auto before = MakeVolume(true);
    s.service->Bind({before});
    // The bit is not set, so the saved values must not be written back.
    s.service->RemoveTint();
    EXPECT_EQ(s.service->AppliedFlags, 0) << "removing a tint never applied changes nothing";
    EXPECT_EQ(VignetteOf(before)->color.value(), SceneColor);

    s.service->ApplyTint();
    EXPECT_TRUE(VignetteOf(before)->active);
    EXPECT_EQ(VignetteOf(before)->color.value(), ScreenCaptureService::TintColor);
    s.service->SetIntensity(0.6f);
    auto black = s.service->ApplyBlackStep();
    black->Tick();
    ASSERT_TRUE(black->IsFinished());
    EXPECT_EQ(VignetteOf(before)->color.value(), ScreenCaptureService::BlackColor);

    // The next scene's vignette takes what is still applied: black wins over the tint.
    const Color nextColor(0.5f, 0.5f, 0.5f, 1.0f);
    // The different colour shows which volume the saved values come from: after this Bind they are
    // those of the new vignette, not the old one.
    auto after = MakeVolume(true, nextColor);
    s.service->Bind({after});
    Vignette* v = VignetteOf(after);
    EXPECT_TRUE(v->active);
    EXPECT_TRUE(v->color.overrideState());
    EXPECT_EQ(v->color.value(), ScreenCaptureService::BlackColor);
    EXPECT_FLOAT_EQ(v->intensity.value(), 0.6f);

    // Removing black writes the saved colour, not the tint, even though the tint still counts as
    // applied.
    auto unblack = s.service->RemoveBlackStep();
    unblack->Tick();
    ASSERT_TRUE(unblack->IsFinished());
    EXPECT_EQ(v->color.value(), nextColor) << "the saved colour comes back though the tint bit is set";
    EXPECT_FALSE(v->color.overrideState());
    // Black is off by now, so the combined mask answers true on the tint bit alone: any one of the
    // bits is enough.
    EXPECT_TRUE(s.service->HasApplied(ScreenCaptureService::TintBit | ScreenCaptureService::BlackBit));
    EXPECT_TRUE(v->active) << "the tint and intensity are still applied";

    // Intensity returns to the saved 0.25. The vignette goes inactive only when the last bit is
    // cleared, so it is checked after both removals.
    s.service->RemoveTint();
    s.service->RemoveIntensity();
    EXPECT_FLOAT_EQ(v->intensity.value(), 0.25f);
    EXPECT_FALSE(v->active) << "the saved active state comes back once nothing is applied";
}

TEST(ScreenCaptureService, ABlackStepWaitsForTheSceneSwitch) {
    ServiceScene s;
    auto volume = MakeVolume(true);
    // Kept across the switch, as the event player and its volume would be.
    Object::DontDestroyOnLoad(s.object.get());
    // The volume must survive as well: the step writes to its vignette after the switch, and the
    // test reads it there.
    Object::DontDestroyOnLoad(volume->gameObject().get());
    s.service->Bind({volume});
    auto director = SceneDirector::Instance();
    // The switch only has to keep the director busy for a while, and it ends even though the scene
    // name is unknown.
    director->SwitchScene(SwitchRequest{"NoSuchScene", nullptr, "", "", ""});
    ASSERT_TRUE(director->IsBusy());
    auto black = s.service->ApplyBlackStep();
    black->Tick();
    EXPECT_FALSE(black->IsFinished());
    EXPECT_FALSE(s.service->HasApplied(ScreenCaptureService::BlackBit));
    // A positive frame count means that the step had to wait and then finished within 600 frames.
    EXPECT_GT(testsupport::RunStep(black, 600), 0);
    EXPECT_FALSE(director->IsBusy());
    ASSERT_TRUE(black->IsFinished());
    EXPECT_EQ(VignetteOf(volume)->color.value(), ScreenCaptureService::BlackColor);
}

TEST(ScreenCaptureService, TheEndOfAScriptRestoresTheVignetteUnlessAnotherFollows) {
    ServiceScene s;
    auto volume = MakeVolume(true);
    s.service->Bind({volume});
    s.service->OnScriptStart({}, false);
    s.service->ApplyTint();
    s.service->SetIntensity(0.9f);
    // True means that another script follows, so both bits stay set and the look carries over.
    s.service->OnScriptEnd(true);
    EXPECT_EQ(s.service->AppliedFlags, ScreenCaptureService::TintBit | ScreenCaptureService::IntensityBit);
    s.service->OnScriptEnd(false);
    EXPECT_EQ(s.service->AppliedFlags, 0);
    EXPECT_EQ(VignetteOf(volume)->color.value(), SceneColor);
    EXPECT_FLOAT_EQ(VignetteOf(volume)->intensity.value(), 0.25f);
    // It was inactive when bound. The end of a script restores colour and intensity but not this
    // state, unlike removing the effects one by one.
    EXPECT_TRUE(VignetteOf(volume)->active) << "the active state is left as it is";

    s.service->Initialize();
    EXPECT_FALSE(s.service->TargetVolume);
    EXPECT_FALSE(s.service->SavedColor);
}

TEST(ScreenCaptureService, FadesTheFaderAndASkipEndsOnTheTarget) {
    ServiceScene s;
    // Starts opaque so that the clearing done at the start of the script can be seen.
    s.fade->set_color(Color(0, 0, 0, 1));
    s.service->OnScriptStart({}, false);
    EXPECT_EQ(s.fade->color(), Color(0, 0, 0, 0)) << "an unchained script clears the fader";
    EXPECT_FALSE(s.fade->enabled());

    auto fade = s.service->FadeFromTo(Color(0, 0, 0, 0), Color(0, 0, 0, 1), 1.0f);
    // 20 frames are a third of the one-second fade, so the skip below has to jump the rest of the
    // way.
    Player::Step(20);
    fade->Tick();
    EXPECT_FALSE(fade->IsFinished());
    fade->Advance();
    EXPECT_TRUE(fade->IsFinished());
    EXPECT_EQ(s.fade->color(), Color(0, 0, 0, 1));
    EXPECT_TRUE(s.fade->enabled());
    // 20 + 60 frames run past the fade's natural end at 60, so a tween still alive would have
    // written by now.
    Player::Step(60);
    EXPECT_EQ(s.fade->color(), Color(0, 0, 0, 1)) << "the cancelled tween writes nothing later";

    auto out = s.service->FadeTo(Color(1, 1, 1, 0), 0.25f);
    // A quarter of a second is 15 frames, so more than 10 shows that the fade was not cut to an
    // immediate end.
    EXPECT_GT(testsupport::RunStep(out, 60), 10);
    EXPECT_FALSE(out->IsSkipped());
    EXPECT_FALSE(s.fade->enabled()) << "a fade to transparent ends disabled";
}

TEST(ScreenCaptureService, TheTransitionStepsEndWithTheTransitionOrASkip) {
    ServiceScene s;
    auto director = SceneDirector::Instance();
    auto in = s.service->PlayInTransition();
    Player::Step(2);
    in->Tick();
    EXPECT_FALSE(in->IsFinished());
    in->Advance();
    EXPECT_TRUE(in->IsFinished());
    EXPECT_TRUE(director->IsTransitionPlaying()) << "skipping the in-transition lets it play on";
    // The director is shared and still busy with the skipped transition; waiting it out keeps the
    // out-transition from starting on top of it.
    Player::RunUntil([&] { return !director->IsTransitionPlaying(); }, 200);

    auto out = s.service->PlayOutTransition();
    EXPECT_GT(testsupport::RunStep(out, 200), 30);
    EXPECT_FALSE(out->IsSkipped());
}

// The pipeline renders the frame's cameras, raising the end-of-context event.
struct PipelineScene : ServiceScene {
    Ref<render::UniversalRenderPipelineAsset> asset = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
    PipelineScene() {
        // The pipeline is a global setting, which is why the destructor clears it: tests without a
        // pipeline would otherwise inherit this one.
        GraphicsSettings::set_defaultRenderPipeline(asset);
        // Fixes the size that the captured texture is expected to have.
        Screen::SetResolution(640, 360, false);
    }
    ~PipelineScene() { GraphicsSettings::set_defaultRenderPipeline({}); }
};

TEST(ScreenCaptureService, CapturesOnceItsCameraHasRendered) {
    PipelineScene s;
    auto camera = GameObject::Create("EventCamera")->AddComponent<Camera>();
    // The capture counter is global and keeps growing, so the tests compare with its value at the
    // start.
    const int captures = ScreenCapture::captureCount();
    auto step = s.service->Capture(camera);
    // The texture is there as soon as Capture returns, before anything has been written to it.
    auto texture = s.service->CapturedTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 360);
    EXPECT_EQ(texture->format(), RenderTextureFormat::ARGB32);
    Player::Step();
    EXPECT_EQ(ScreenCapture::captureCount(), captures + 1);
    EXPECT_EQ(ScreenCapture::lastTarget(), texture.get());
    Player::Step();
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    // The camera goes on rendering, so a handler left registered would raise the count in these
    // frames.
    Player::Step(3);
    EXPECT_EQ(ScreenCapture::captureCount(), captures + 1) << "the handler went with the capture";

    const auto before = RenderTexture::temporaryStats();
    // The texture is a temporary one; the end of the script must hand it back exactly once, or it
    // would stay taken.
    s.service->OnScriptEnd(false);
    EXPECT_FALSE(s.service->CapturedTexture());
    EXPECT_EQ(RenderTexture::temporaryStats().releases, before.releases + 1);
}

TEST(ScreenCaptureService, TwoCapturesInARowReleaseTheFirstTextureAndAbandonItsWait) {
    PipelineScene s;
    auto hidden = GameObject::Create("Unrendered")->AddComponent<Camera>();
    // A disabled camera does not render, which holds the first capture in its waiting state.
    hidden->set_enabled(false);
    const int captures = ScreenCapture::captureCount();
    const auto start = RenderTexture::temporaryStats();
    auto first = s.service->Capture(hidden);
    Player::Step(2);
    first->Tick();
    EXPECT_FALSE(first->IsFinished()) << "its camera never renders";

    auto rendered = GameObject::Create("EventCamera")->AddComponent<Camera>();
    auto second = s.service->Capture(rendered);
    EXPECT_EQ(RenderTexture::temporaryStats().releases, start.releases + 1) << "the first texture went back first";
    EXPECT_EQ(RenderTexture::temporaryStats().gets, start.gets + 2);
    // Now the first camera renders too. If its handler were still registered, the count would rise
    // by 2 instead of 1.
    hidden->set_enabled(true);
    Player::Step(2);
    first->Tick();
    second->Tick();
    EXPECT_TRUE(first->IsFinished()) << "the abandoned capture's step ends";
    EXPECT_TRUE(second->IsFinished());
    EXPECT_EQ(ScreenCapture::captureCount(), captures + 1) << "only the second capture wrote";
    EXPECT_EQ(ScreenCapture::lastTarget(), s.service->CapturedTexture().get());
}

TEST(ScreenCaptureService, SkippingACaptureCapturesAtOnce) {
    PipelineScene s;
    auto hidden = GameObject::Create("Unrendered")->AddComponent<Camera>();
    hidden->set_enabled(false);
    const int captures = ScreenCapture::captureCount();
    auto step = s.service->Capture(hidden);
    Player::Step(2);
    // The camera has not rendered yet, so the skip itself must write the image; later script steps
    // can then rely on the texture having been filled.
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(ScreenCapture::captureCount(), captures + 1);
    EXPECT_EQ(ScreenCapture::lastTarget(), s.service->CapturedTexture().get());
    // Lets the camera render after the skip, which would cause a second capture if the handler had
    // been left behind.
    hidden->set_enabled(true);
    Player::Step(2);
    EXPECT_EQ(ScreenCapture::captureCount(), captures + 1) << "the skipped capture's handler is gone";
}

}  // namespace
}  // namespace orvane
