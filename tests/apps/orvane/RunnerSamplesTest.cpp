// The samples road: a new game, the runner's --scene Samples, and the presses of content/input/samples.txt
// that the samples read; the runner's sample lines tell what each one did.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

double Distance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// A sample's line: where its object started and ended, and the rest (its detail and changes).
struct SampleLine {
  Vec3 from, to;
  std::string rest;
};

class RunnerSamplesTest : public support::RunnerFolderTest {
 protected:
  RunnerSamplesTest() : RunnerFolderTest("orvane-runner-samples-") {}
};

Vec3 ParseVec(const std::string& text) {
  Vec3 v;
  std::sscanf(text.c_str(), "(%lf, %lf, %lf)", &v.x, &v.y, &v.z);
  return v;
}

// The lines by "OBJECT TYPE".
std::map<std::string, SampleLine> SampleLines(const std::string& out) {
  std::map<std::string, SampleLine> lines;
  // Line by line, the pattern on the line's head only: a regex over a line thousands of characters long
  // recurses once a character and overflows the stack under the sanitizers.
  const std::regex head(R"(^sample: (\S+ \S+) from (\([^)]*\)) to (\([^)]*\)))");
  std::istringstream in(out);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (text.rfind("sample: ", 0) != 0 || !std::regex_search(text, m, head)) continue;
    lines[m[1]] = {ParseVec(m[2]), ParseVec(m[3]), text.substr(static_cast<size_t>(m.length(0)))};
  }
  return lines;
}

double Number(const std::string& text, const std::string& before) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(before + " (-?[0-9.]+)"))) return NAN;
  return std::stod(m[1]);
}

TEST_F(RunnerSamplesTest, EverySampleOfTheSamplesSceneDoesItsThingOnTheRoad) {
  int status = -1;
  const std::string out = RunRunner("--log-level warn --scene Samples --input content/input/samples.txt" + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "scene: Samples")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  auto s = SampleLines(out);

  // W held for two seconds: the walkers and the first-person controller go forward (+z).
  for (const char* walker : {"Walker WalkerController", "PhysicsWalker PhysicsWalkerController", "ViewMover ViewRelativeMover",
                             "FirstPerson FirstPersonController", "FreeFly FreeFlyCamera"}) {
    ASSERT_TRUE(s.count(walker)) << walker << "\n" << out;
    EXPECT_GT(s[walker].to.z - s[walker].from.z, 10.0) << walker;
  }
  // The follow camera ends behind the walker, at its distance (10) and height (5).
  const auto& follow = s["FollowCam FollowCamera"];
  EXPECT_NEAR(Distance(follow.to, s["Walker WalkerController"].to), std::hypot(10.0, 5.0), 0.05) << follow.rest;
  EXPECT_NEAR(follow.to.y - s["Walker WalkerController"].to.y, 5.0, 0.05);
  // The offset follower went half the free-fly camera's way (its follow factor 0.5).
  const auto& fly = s["FreeFly FreeFlyCamera"];
  const auto& offset = s["OffsetFollower CameraOffsetFollower"];
  EXPECT_NEAR(offset.to.x - offset.from.x, (fly.to.x - fly.from.x) / 2, 0.05);
  EXPECT_NEAR(offset.to.z - offset.from.z, (fly.to.z - fly.from.z) / 2, 0.05);
  // The orbit camera turned with the mouse while the right button was held, at its distance.
  const auto& orbit = s["OrbitCam OrbitCamera"];
  EXPECT_GT(Number(orbit.rest, "yaw"), 10.0) << orbit.rest;
  EXPECT_NEAR(Distance(orbit.to, {40, 0, 0}), 10.0, 0.05) << orbit.rest;
  // The route follower's target went round the loop (80 long) ahead of the runner.
  EXPECT_GT(Number(s["RouteRunner RouteFollower"].rest, "progress"), 80.0) << s["RouteRunner RouteFollower"].rest;
  // The mask brush went a second forward with the up arrow, painting every metre.
  const auto& brush = s["MaskBrush MaskBrushMover"];
  EXPECT_NEAR(brush.to.z - brush.from.z, 10.0, 0.5);
  EXPECT_TRUE(std::regex_search(brush.rest, std::regex("^, (1[0-9]|[2-9][0-9]) circles painted"))) << brush.rest;

  // F cycled the mask's profiles, the right arrow the showcase's effects, 1, 2, 1 the selection.
  EXPECT_TRUE(std::regex_search(s["MaskCycler MaskProfileCycler"].rest,
                                std::regex("profile 0 'Profile: Meadow', [0-9]+ profile 1 'Profile: Ash', [0-9]+ profile 2 "
                                           "'Profile: Frost'$")))
      << s["MaskCycler MaskProfileCycler"].rest;
  EXPECT_TRUE(std::regex_search(s["Showcase EffectShowcase"].rest,
                                std::regex("effect 0 VanishSmoke\\(Clone\\), night, [0-9]+ effect 1 SwitchFlash\\(Clone\\), "
                                           "night, [0-9]+ effect 2 HitDelayed\\(Clone\\), night$")))
      << s["Showcase EffectShowcase"].rest;
  EXPECT_TRUE(std::regex_search(s["SelectionKeys SelectionKeysSample"].rest,
                                std::regex("[0-9]+ not selected, [0-9]+ selected, [0-9]+ not selected, [0-9]+ selected$")))
      << s["SelectionKeys SelectionKeysSample"].rest;
  // The click flashed the target under the pointer before F did; C gave it another glow colour.
  const std::string hit = s["HighlightTarget HighlightHitSample"].rest;
  std::smatch first;
  ASSERT_TRUE(std::regex_search(hit, first, std::regex("at frames ([0-9]+) flash"))) << hit;
  EXPECT_LT(std::stoi(first[1]), std::stoi(std::regex_replace(s["MaskCycler MaskProfileCycler"].rest,
                                                               std::regex(".* ([0-9]+) profile 1 .*"), "$1")));
  EXPECT_TRUE(std::regex_search(s["HighlightTarget HighlightEventsSample"].rest,
                                std::regex("glow \\(0.64, 1.00, 0.00\\), flash[^;]*, [0-9]+ glow \\((?!0.64, 1.00, 0.00)")))
      << s["HighlightTarget HighlightEventsSample"].rest;
  // The marker kept 7.5 above the walker, which lit the gate's lamp walking through its trigger; the
  // first-person mover stood still (its input is off until code enables it); the timers ran.
  EXPECT_NEAR(s["Marker FollowTarget"].to.y - s["Walker WalkerController"].to.y, 7.5, 0.01);
  EXPECT_NEAR(s["Marker FollowTarget"].to.z, s["Walker WalkerController"].to.z, 0.01);
  EXPECT_TRUE(std::regex_search(s["Gate TriggerActivator"].rest, std::regex("[0-9]+ target off, [0-9]+ target on$")));
  EXPECT_EQ(s["StillViewer FirstPersonMover"].rest, ", input off");
  EXPECT_EQ(Distance(s["StillViewer FirstPersonMover"].from, s["StillViewer FirstPersonMover"].to), 0.0);
  EXPECT_TRUE(support::Has(out, "sample: Fuse SelfDestructTimer from (0.00, 0.00, -20.00), gone")) << out;
  std::smatch stage;
  ASSERT_TRUE(std::regex_search(s["Stage DelayedActionList"].rest, stage,
                                std::regex("at frames ([0-9]+) Banner on Curtain off, ([0-9]+) Banner off Curtain off, "
                                           "([0-9]+) Banner off Curtain on$")))
      << s["Stage DelayedActionList"].rest;
  EXPECT_NEAR(std::stoi(stage[2]) - std::stoi(stage[1]), 180, 2) << "the banner hides after 3 s";
  EXPECT_NEAR(std::stoi(stage[3]) - std::stoi(stage[1]), 360, 2) << "the curtain shows after 6 s";
  // The look rotator turned with the mouse; the publisher's vector is the runner's forward.
  EXPECT_GT(Number(s["Looker PointerLookRotator"].rest, "rotation \\(-?[0-9.]+,"), 1.0) << s["Looker PointerLookRotator"].rest;
  const double yaw = Number(s["RouteRunner AutoMover"].rest, "yaw") * M_PI / 180;
  const Vec3 forward = ParseVec(std::regex_replace(s["RouteRunner ShaderForwardPublisher"].rest, std::regex(".*_PublishedForward "), ""));
  EXPECT_NEAR(forward.x, std::sin(yaw), 0.05) << s["RouteRunner ShaderForwardPublisher"].rest;
  EXPECT_NEAR(forward.z, std::cos(yaw), 0.05);
  EXPECT_TRUE(std::regex_search(s["Fps FpsReadout"].rest, std::regex("shows FPS$")));
  EXPECT_NE(s["Labels LabelTextSample"].rest.find("labels 'Outline', 'Glow', 'See-through'"), std::string::npos);

  // The touch controls, through the scene's classic input module: a press moves the shared steering axis
  // a step (3 per second for a frame) and the release takes it back; the stick follows the drag (25 and 10
  // of its range 50) and recentres; the pad held by the mouse (a negative pointer id) leaves its axes.
  for (const char* steer : {"SteerLeft AxisPressButton", "SteerRight AxisPressButton"})
    EXPECT_TRUE(std::regex_search(s[steer].rest, std::regex("pair Steer(Left|Right); at frames [0-9]+ axis 0.00, [0-9]+ axis 0.05, "
                                                            "[0-9]+ axis 0.00$")))
        << steer << s[steer].rest;
  EXPECT_TRUE(std::regex_search(s["Stick OnScreenStick"].rest, std::regex(", [0-9]+ x 0.50 y 0.20, [0-9]+ x 0.00 y 0.00$")))
      << s["Stick OnScreenStick"].rest;
  EXPECT_TRUE(std::regex_search(s["DragPad TouchDragPad"].rest, std::regex("[0-9]+ pressed by -[0-9]+, x 0.00 y 0.00, [0-9]+ x 0.00 y 0.00$")))
      << s["DragPad TouchDragPad"].rest;
  // The desktop backend has no axes of the relay's and slider's names (its setters refuse).
  for (const char* relay : {"RelayButton NamedButtonRelay", "AxisSlider SliderAxisInput"})
    EXPECT_TRUE(std::regex_search(s[relay].rest, std::regex("^; at frames [0-9]+ no axis$"))) << relay << s[relay].rest;
  // The device tilted by atan(0.3) = 16.7 degrees of the full 25 reads 0.67.
  EXPECT_TRUE(std::regex_search(s["Tilt TiltAxisSource"].rest, std::regex("[0-9]+ axis 0.00, [0-9]+ axis 0.67$"))) << s["Tilt TiltAxisSource"].rest;
  // The rig's controls and the platform switch's content are off; the scene's own event system stands.
  EXPECT_TRUE(std::regex_search(s["ControlRig ControlRigSwitch"].rest, std::regex("RigStick off RigButtons off$")));
  EXPECT_TRUE(std::regex_search(s["PlatformSwitch PlatformContentSwitch"].rest, std::regex("TouchHint off DesktopHint off$")));
  EXPECT_EQ(s["Guard EventSystemGuard"].rest, ", 1 event systems, 1 standalone modules");
  // The click mask lets through the opaque left half of its picture only.
  EXPECT_EQ(s["AlphaImage AlphaClickMask"].rest, ", left valid, right invalid");
  // The dragger pulled the crate right on its spring while the button was held; the embers burnt out.
  const auto& dragger = s["Dragger DragBodyWithMouse"];
  EXPECT_GT(ParseVec(std::regex_replace(dragger.rest, std::regex(".*Crate at "), "")).x, 201.0) << dragger.rest;
  EXPECT_TRUE(std::regex_search(dragger.rest, std::regex("[0-9]+ dragging Crate, [0-9]+ -$"))) << dragger.rest;
  EXPECT_TRUE(support::Has(out, "sample: Embers ParticleBurnout from (220.00, 0.00, 0.00), gone")) << out;
  // The walker's camera bobbed while it walked; the tuner set the near-ground shadows.
  EXPECT_NE(s["PhysicsWalker BodyHeadBob"].rest.find("bobbing"), std::string::npos) << s["PhysicsWalker BodyHeadBob"].rest;
  EXPECT_EQ(s["ShadowTuner ShadowRangeTuner"].rest, ", shadow distance 80.0, bias 1.00, strength 1.00");
  // The oblique camera's shear, the mirror camera below the plane with the shear turned the other way,
  // the copier's camera with the source's projection two frames in, the probe under the main camera.
  const auto& oblique = s["ObliqueCam CameraProjectionRig"];
  EXPECT_EQ(oblique.rest, ", angle 30.0, shear (-0.050, -0.087)");
  EXPECT_EQ(s["MirrorCam CameraProjectionRig"].rest, ", angle -30.0, shear (-0.050, 0.087)");
  EXPECT_NEAR(s["MirrorCam MirrorCameraRig"].to.y, -5.0, 0.01);
  EXPECT_TRUE(std::regex_search(s["CopyCam ProjectionCopier"].rest, std::regex("at frames ([0-9]+) own projection, [0-9]+ copied$")));
  const auto& probe = s["ReflectionProbe MirroredReflectionProbe"];
  EXPECT_NEAR(probe.to.x, s["FirstPerson FirstPersonController"].to.x, 0.5);
  EXPECT_NEAR(probe.to.y, -(s["FirstPerson FirstPersonController"].to.y + 1.8), 0.2);
  // The placer put its marker on its camera's near plane under the pointer while a button was down.
  EXPECT_TRUE(std::regex_search(s["Placer PointerDragPlacer"].rest, std::regex("target at \\(3[34][0-9].[0-9]+, [0-9.]+, -9.70\\); at frames [0-9]+ dragging")))
      << s["Placer PointerDragPlacer"].rest;

  // The effect components on their own objects.
  EXPECT_NEAR(Number(s["Spinner TimedRotator"].rest, "rotation \\(0.00, 0.00,"), 90.0, 3.0) << "90 degrees a second for a second";
  EXPECT_EQ(Distance(s["Tracker FollowTargetPosition"].to, s["Walker WalkerController"].to), 0.0);
  std::smatch flare, reveal, frozen;
  ASSERT_TRUE(std::regex_search(s["FlareTimer DeactivateAfterDelay"].rest, flare, std::regex("frames ([0-9]+) target on, ([0-9]+) target off$")));
  EXPECT_NEAR(std::stoi(flare[2]) - std::stoi(flare[1]), 120, 3) << "off 2 s after its enable";
  ASSERT_TRUE(std::regex_search(s["Reveal DelayedActivator"].rest, reveal, std::regex("frames ([0-9]+) target off, ([0-9]+) target on$")));
  EXPECT_NEAR(std::stoi(reveal[2]) - std::stoi(reveal[1]), 60, 3) << "shown 1 s after its enable";
  ASSERT_TRUE(std::regex_search(s["Debris RigidbodyFreezeAfterDelay"].rest, frozen, std::regex("frames ([0-9]+) free, ([0-9]+) frozen$")));
  EXPECT_NEAR(std::stoi(frozen[2]) - std::stoi(frozen[1]), 30, 3);
  EXPECT_GT(s["Debris RigidbodyFreezeAfterDelay"].to.y, 3.0) << "frozen in the air";
  EXPECT_GT(s["Rocket ForwardForce"].to.z - s["Rocket ForwardForce"].from.z, 100.0);
  // The repeater replays the pulse every second: each replay hides its glow, shown again half a second on.
  const std::string pulse = s["Pulse DelayedActivator"].rest;
  std::vector<int> hides;
  const std::regex hide("([0-9]+) target off");
  for (auto it = std::sregex_iterator(pulse.begin(), pulse.end(), hide); it != std::sregex_iterator(); ++it) hides.push_back(std::stoi((*it)[1]));
  ASSERT_GT(hides.size(), 10u) << pulse;
  for (size_t i = 2; i < hides.size(); ++i) EXPECT_NEAR(hides[i] - hides[i - 1], 60, 2) << pulse;
  EXPECT_TRUE(std::regex_search(s["Hum AudioVolumeCurve"].rest, std::regex("frames [0-9]+ volume 0.0, .* volume 0.4, .* volume 0.8$")))
      << s["Hum AudioVolumeCurve"].rest;
  EXPECT_EQ(s["Gust WindStrengthCurve"].rest, ", wind -2.00");
  EXPECT_GT(ParseVec(std::regex_replace(s["Blast AreaForceEffect"].rest, std::regex(".*Barrel at "), "")).x, 423.0)
      << s["Blast AreaForceEffect"].rest;
  EXPECT_TRUE(std::regex_search(s["LightGatherer SceneLightGatherer"].rest, std::regex("^, [1-8] lights published$")));
  EXPECT_GT(ParseVec(std::regex_replace(s["Scroller TextureOffsetScroller"].rest, std::regex(".*offset "), "")).x, 5.0)
      << s["Scroller TextureOffsetScroller"].rest;
  EXPECT_TRUE(std::regex_search(s["Sheet TextureSheetAnimator"].rest, std::regex("^, frame [0-7]$")));
  EXPECT_EQ(s["Queue RenderQueueSetter"].rest, ", render queue 3100");
  // The beam placed an impact where it hit its wall; the bolt flew into its wall and stopped there; the
  // replayed rocket goes back to its start at every replay; the sparks were thinned to half.
  EXPECT_EQ(s["Beam RaycastImpactSpawner"].rest, ", 1 impacts placed");
  EXPECT_TRUE(std::regex_search(s["Bolt PhysicsProjectile"].rest, std::regex("frames [0-9]+ flying, [0-9]+ hit$")));
  EXPECT_NEAR(s["Bolt PhysicsProjectile"].to.z, 9.5, 0.1);
  EXPECT_LT(s["ReplayedRocket EffectTransformResetter"].to.z - s["ReplayedRocket EffectTransformResetter"].from.z, 1.0);
  EXPECT_EQ(s["Sparks EmissionDensityScaler"].rest, ", max particles 20");
  // The candle's light flickers within its 0.5 to 1.5.
  const std::string candle = s["Candle LightFlicker"].rest;
  std::set<std::string> levels;
  const std::regex level("intensity ([0-9.]+)");
  for (auto it = std::sregex_iterator(candle.begin(), candle.end(), level); it != std::sregex_iterator(); ++it) {
    levels.insert((*it)[1]);
    EXPECT_GE(std::stod((*it)[1]), 0.5);
    EXPECT_LE(std::stod((*it)[1]), 1.5);
  }
  EXPECT_GE(levels.size(), 3u) << candle;
  // The idler bursts again and again at random places within 3 of its base (500, 1, 0).
  const std::string idler = s["Idler RandomIdleBurst"].rest;
  int bursts = 0;
  const std::regex at("at (\\([^)]*\\))");
  for (auto it = std::sregex_iterator(idler.begin(), idler.end(), at); it != std::sregex_iterator(); ++it, ++bursts) {
    const Vec3 p = ParseVec((*it)[1]);
    EXPECT_LE(std::fabs(p.x - 500), 3.0) << idler;
    EXPECT_LE(std::fabs(p.z), 3.0) << idler;
  }
  EXPECT_GT(bursts, 10) << idler;
  // The trailer's trail: points laid on the ground (0.05 above it, the object is at 0.1), coloured by
  // its speed 2 half way from red (0) to blue (4); the arc emitter lays 20 points from its start to its end.
  const std::string trail = s["Trailer MeshTrail"].rest;
  EXPECT_TRUE(std::regex_search(trail, std::regex("^, [1-9][0-9]* points, newest at \\(5[0-9.]+, 0.05, -?[0-9.]+\\), colour \\(0.50, 0.00, 0.50\\)$")))
      << trail;
  EXPECT_EQ(s["Trailer TrailColorBySpeed"].rest, trail);
  EXPECT_EQ(s["Trailer TrailGroundSnap"].rest, trail);
  EXPECT_EQ(s["Arcer TrailArcEmitter"].rest, ", 20 points, newest at (540.00, 1.00, 5.00), colour (1.00, 1.00, 1.00)");
  // The spawn button spawned the first slot's effect under its point; the swap button showed the effect
  // in place of the mesh and froze the body.
  EXPECT_TRUE(std::regex_search(s["Spawner EffectSpawnSlots"].rest, std::regex("at frames [0-9]+ nothing spawned, [0-9]+ HitDelayed\\(Clone\\)")))
      << s["Spawner EffectSpawnSlots"].rest;
  EXPECT_TRUE(std::regex_search(s["Swapper EffectSwap"].rest,
                                std::regex("at frames [0-9]+ mesh shown, body free, SwapFx off, [0-9]+ mesh hidden, body frozen, SwapFx on$")))
      << s["Swapper EffectSwap"].rest;
  // The attractor pulls its still-born particles towards its goal 3 above: most of them rise.
  std::smatch attracted;
  ASSERT_TRUE(std::regex_search(s["Attractor ParticleAttractor"].rest, attracted, std::regex("^, 20 particles, ([0-9]+) rising$")))
      << s["Attractor ParticleAttractor"].rest;
  EXPECT_GE(std::stoi(attracted[1]), 5);
  // The turbulence shakes particles born at rest at the emitter away from it (they stay at 0 without it).
  EXPECT_GT(Number(s["Shaker ParticleTurbulence"].rest, "particles, farthest"), 0.5) << s["Shaker ParticleTurbulence"].rest;
  // The helix winds its light round the axis at radius height x 0.5 = 1, turning as time goes.
  const auto& helix = s["HelixLight HelixMotion"];
  EXPECT_EQ(helix.rest, ", 1.00 from the axis at height 2.00");
  EXPECT_GT(Distance(helix.from, helix.to), 0.1);
  // The grab pass hangs its buffer on its camera; the decal without the depth texture goes flat: its
  // material's keyword on, depth test 4, the object pushed 0.1 on and flattened.
  EXPECT_EQ(s["GrabCam GrabPassCommandBuffer"].rest, ", attached, camera buffers 1");
  EXPECT_EQ(s["FlatDecal DepthDecalSwitch"].rest, ", flat, z test 4, y scale 0.001000");
  EXPECT_NEAR(s["FlatDecal DepthDecalSwitch"].from.z, 0.1, 0.001);
  // The collision timer lets its particles collide from its enable for its one second, then stops.
  std::smatch window;
  const std::string& collide = s["CollideWindow ParticleCollisionTimer"].rest;
  ASSERT_TRUE(std::regex_search(collide, window, std::regex(R"(^; at frames (\d+) colliding, (\d+) passing$)"))) << collide;
  EXPECT_NEAR(std::stoi(window[2]) - std::stoi(window[1]), 60, 1) << collide;
  // The falling particles die on the floor plane, each leaving an impact mark where it hit.
  const std::string& impacts = s["ImpactRain ParticleImpactSpawner"].rest;
  EXPECT_GE(Number(impacts, ","), 10) << impacts;
  EXPECT_NE(impacts.find(" impacts, first at (640.00, 0.00, 0.00)"), std::string::npos) << impacts;
}

// The small utilities of the samples scene: what the game's code calls on them (a second into the
// scene, from the runner) and what the utility button's scene events call.
TEST_F(RunnerSamplesTest, TheUtilitiesDoTheirThingOnTheRoad) {
  int status = -1;
  const std::string out = RunRunner("--log-level warn --scene Samples --input content/input/samples.txt" + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  auto s = SampleLines(out);
  const auto changes = [&](const char* key) -> const std::string& { return s[key].rest; };
  const auto matches = [&](const char* key, const char* pattern) {
    EXPECT_TRUE(std::regex_search(s[key].rest, std::regex(pattern))) << key << ": " << s[key].rest;
  };
  // Code calls: a shown badge, a switched component and its label, a written score, a flash that
  // fades in, holds and fades out, the event canvas showing the companion's mark.
  matches("Badge ActivateSelf", "^; at frames [0-9]+ off, [0-9]+ on$");
  matches("Toggle ComponentToggle", "^; at frames [0-9]+ target on, [0-9]+ target off$");
  matches("StateLabel BehaviourStateLabel", "^, watching TuningDefaults; at frames [0-9]+ '', [0-9]+ 'Tuning on', [0-9]+ 'Tuning off'$");
  matches("ScoreText PrefixedTextRelay", "[0-9]+ 'Score: 7'$");
  matches("Flasher TweenHelper", "[0-9]+ hidden, [0-9]+ fading, [0-9]+ shown, [0-9]+ fading, [0-9]+ hidden$");
  std::smatch flash;
  ASSERT_TRUE(std::regex_search(changes("Flasher TweenHelper"), flash, std::regex(R"((\d+) fading, \d+ shown, (\d+) fading, \d+ hidden$)")));
  EXPECT_NEAR(std::stoi(flash[2]) - std::stoi(flash[1]), 120, 3) << "a fade in of 0.5 s held 1.5 s";
  EXPECT_NE(Number(changes("Flasher TweenHelper"), "icon rotation \\(0.00, 0.00,"), 0.0) << "the icon spins";
  matches("TaggedCanvas TaggedCameraCanvas", "^, camera EventCamera; at frames [0-9]+ HeroMark off MateMark off, [0-9]+ HeroMark off MateMark on$");
  // The scene step waits its 2 s; the prefab tools make their prefabs, the instantiator its group in
  // order after the single one; the shop holder's runner is of kind 1 with the id it was given.
  EXPECT_EQ(changes("Waiter DelayStep"), ", waited 120 frames");
  EXPECT_EQ(changes("Table NamedPrefabTable"), ", Stamp finds Stamp, Missing finds nothing");
  EXPECT_EQ(changes("Prefabs PrefabList"), ", made Stamp(Clone)");
  matches("Instantiator AssetInstantiator",
          "[0-9]+ PieceA\\(Clone\\) PieceSingle\\(Clone\\), [0-9]+ PieceA\\(Clone\\) PieceSingle\\(Clone\\) PieceB\\(Clone\\), "
          "[0-9]+ PieceA\\(Clone\\) PieceSingle\\(Clone\\) PieceB\\(Clone\\) PieceC\\(Clone\\), "
          "[0-9]+ PieceA\\(Clone\\) PieceSingle\\(Clone\\) PieceB\\(Clone\\) PieceC\\(Clone\\) PieceD\\(Clone\\)");
  EXPECT_EQ(changes("RunnerHolder BasicStateRunnerHolder"), ", runner kind 1 id 5");
  EXPECT_EQ(changes("Sounds SoundEventSet"), ", Play2D se_food_grilled") << "the third event only";
  // The parameter model keeps its fixed name; the scripted source publishes its held command every
  // second frame and its move every frame; the forwarder takes the player's driver for a standard one.
  EXPECT_EQ(changes("Model ParameterModelComponent"), ", renamed Other, reads Parameter; at frames " +
                                                          std::regex_replace(changes("Model ParameterModelComponent"), std::regex(".*at frames "), ""));
  matches("Model ParameterModelComponent", "name Parameter$");
  std::smatch published;
  ASSERT_TRUE(std::regex_search(changes("Scripted ScriptedCommandSource"), published, std::regex(R"(^, (\d+) held commands, (\d+) moves$)")));
  EXPECT_NEAR(2 * std::stod(published[1]), std::stod(published[2]), 2);
  EXPECT_EQ(changes("Forwarder SimpleCommandForwarder"), ", driver DriverComponentB, a standard one");
  EXPECT_TRUE(s.count("DriverB DriverComponentB"));
  // The utility button: the poster shows, the puppet's animator takes state 1, the announcer announces,
  // the channel hands its text on and the consumer resets it.
  matches("ShowAction ShowObjectAction", "^; at frames [0-9]+ target off, [0-9]+ target on$");
  matches("GroupControl AnimatorGroupControl", "^; at frames [0-9]+ Puppet state 0, [0-9]+ Puppet state 1$");
  EXPECT_EQ(changes("Announcer SelfAnnouncer"), ", announced 1 times");
  EXPECT_EQ(changes("Channel TextChannel"), ", holds '', handed '', 'hello', ''");
  EXPECT_EQ(changes("Relay TriggerChannelRelay"), ", channel 1 1 handlers, channel 2 1 handlers flag on");
  EXPECT_TRUE(s.count("Relay TriggerHandler") && s.count("Consumer TextChannelConsumer"));
  // The authored and default values of the holders.
  EXPECT_EQ(changes("Watched TuningDefaults"), ", values 0.5 40.0 0.2 1.0 0.6 1.0 1 1 1.0 1.0");
  EXPECT_EQ(changes("DefaultsA DefaultsHolderA"), ", values 0.2 1.0 5.0 5.0 0.5 1.0 0.0 1.0");
  EXPECT_EQ(changes("DefaultsB DefaultsHolderB"), ", group 1 count 20 scale 1.0, group 4 count 40 scale 2.0");
  EXPECT_EQ(changes("Dictionary DictionarySampleComponent"), ", texts greeting = hello, farewell = goodbye");
  EXPECT_EQ(changes("SwitchBody PlatformVariantComponent"), ", for the Switch");
  EXPECT_EQ(changes("OtherBody PlatformVariantComponent"), ", for the other platforms");
  EXPECT_EQ(changes("Layers LayerUtil"), ", LayerBody on layer 0") << "no event plays in the scene";
  // The waiting indicators turn and fade; the scalers: a 16:9 screen leaves the art at factor 1 and
  // the canvas scaler's weight 0.2 turned round to 0.8 (the screen is wider than 4:3).
  matches("Spinner UiSpinner", "^, turning, rotation");
  matches("Dots DotRing", "^, 4 dots, \\(30.00, 0.00, 0.00\\) alpha [0-9.]+, \\(-?0.00, -30.00, 0.00\\) alpha");
  EXPECT_EQ(changes("AspectCanvas AspectScaler"), ", factor 1.00, Backdrop scale (2.00, 1.00, 1.00), Strip scale (1.00, 2.00, 1.00)");
  EXPECT_EQ(changes("AspectCanvas AspectCanvasScaler"), ", match 0.20, canvas scale 0.953");
  // The depth scaler keeps the size it has at its reference depth: its scale is the ratio of depths.
  const std::string depth = changes("DepthScaler CameraDepthScaler");
  const double scale = ParseVec(std::regex_replace(depth, std::regex(".*scale "), "")).x;
  EXPECT_NEAR(scale, Number(depth, "depth") / Number(depth, "of reference"), 0.01) << depth;
  EXPECT_LT(scale, 0.9) << depth;
}

// The reset scene's button: Return (the legacy "Submit") loads the first loaded scene again, once.
TEST_F(RunnerSamplesTest, TheResetButtonReloadsTheScene) {
  int status = -1;
  const auto report = root_ / "types.txt";
  const std::string out = RunRunner("--log-level warn --scene SamplesReset --input content/input/samples-reset.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(support::Has(out, "scene: SamplesReset")) << out;
  const auto types = support::ReadTypeReport(report);
  ASSERT_TRUE(types.count("SceneResetOnButton"));
  EXPECT_EQ(types.at("SceneResetOnButton"), std::make_pair(2, std::string("content"))) << "the scene's load and its one reload";
}

// The touch build of the road: the runner's --touch-input makes the samples' virtual input the touch
// controls', so the relay and the slider write their axes and the stick walks the walkers.
TEST_F(RunnerSamplesTest, TheTouchControlsDriveTheSamplesInATouchBuild) {
  int status = -1;
  const std::string out =
      RunRunner("--log-level info --scene Samples --touch-input --input content/input/samples-touch.txt" + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  auto s = SampleLines(out);
  EXPECT_TRUE(std::regex_search(s["RelayButton NamedButtonRelay"].rest, std::regex("no axis, [0-9]+ axis 1.00$")))
      << s["RelayButton NamedButtonRelay"].rest;
  EXPECT_TRUE(std::regex_search(s["AxisSlider SliderAxisInput"].rest, std::regex("no axis, [0-9]+ axis 0.50$")))
      << s["AxisSlider SliderAxisInput"].rest;
  EXPECT_TRUE(std::regex_search(s["Stick OnScreenStick"].rest, std::regex("[0-9]+ x 0.00 y 1.00, [0-9]+ x 0.00 y 0.00$")))
      << s["Stick OnScreenStick"].rest;
  EXPECT_TRUE(std::regex_search(s["SteerLeft AxisPressButton"].rest, std::regex("[0-9]+ axis -0.05, [0-9]+ axis 0.00$")))
      << s["SteerLeft AxisPressButton"].rest;
  // A second of the stick held up: the walker (5 per second) and the physics walker go forward.
  const auto& walker = s["Walker WalkerController"];
  EXPECT_NEAR(walker.to.z - walker.from.z, 5.0, 0.5) << out;
  EXPECT_GT(s["PhysicsWalker PhysicsWalkerController"].to.z - s["PhysicsWalker PhysicsWalkerController"].from.z, 5.0);
  // The hit logger wrote the beam's hit: the point, the object and the collider.
  EXPECT_TRUE(support::Has(out, "[info] (450.00, 1.00, 9.50)\n[info] BeamWall\n[info] BeamWall")) << out;
}

}  // namespace
