/*
 * Watches one of two sample scenes and prints, for each followed component, where it started and
 * ended and what it showed in between. A table maps a component's type name to two optional text
 * functions: a detail read once at the end and a state read every frame. The first frame in a
 * matching scene collects the components whose type is in one of three tables. From then on each
 * frame first makes the scene's scripted calls, then compares each state text with the previous
 * one and notes a difference with its frame number. The summary reads the live components, so it
 * has to run while the scene's objects still exist.
 */
#include "SampleReport.h"
#include "ReportText.h"
#include "SampleKind.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/rendering/Shader.h"
#include "character/presentation/cameras/CameraFogToggle.h"
#include "character/presentation/cameras/CameraProjectionRig.h"
#include "character/presentation/cameras/MirrorCameraRig.h"
#include "character/presentation/cameras/ProjectionCopier.h"
#include "engine/physics/SpringJoint.h"
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderSettings.h"
#include "motor/samples/input/AxisPressButton.h"
#include "motor/samples/input/NamedButtonRelay.h"
#include "motor/samples/input/OnScreenStick.h"
#include "motor/samples/input/PlatformContentSwitch.h"
#include "motor/samples/input/SliderAxisInput.h"
#include "motor/samples/input/TiltAxisSource.h"
#include "motor/samples/input/TouchDragPad.h"
#include "motor/samples/input/VirtualInputHub.h"
#include "motor/samples/rendering/ShadowRangeTuner.h"
#include "motor/samples/utilities/AlphaClickMask.h"
#include "motor/samples/utilities/DragBodyWithMouse.h"
#include "motor/samples/walkers/BodyHeadBob.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/StandaloneInputModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/WindZone.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "rendering/effects/AreaForceEffect.h"
#include "rendering/effects/DelayedActivator.h"
#include "rendering/effects/MotionComponents.h"
#include "rendering/effects/SceneLightGatherer.h"
#include "rendering/effects/SmallEffectComponents.h"
#include "rendering/effects/TextureAnimators.h"
#include "engine/particles/ParticleSystem.h"
#include "rendering/effects/PhysicsProjectile.h"
#include "rendering/effects/RaycastImpactSpawner.h"
#include "presentation/effects/LightFlicker.h"
#include "rendering/trail/MeshTrail.h"
#include "rendering/trail/TrailArcEmitter.h"
#include "rendering/trail/TrailColorBySpeed.h"
#include "rendering/trail/TrailGroundSnap.h"
#include "rendering/effects/EffectSpawnSlots.h"
#include "rendering/effects/EffectSwap.h"
#include "rendering/effects/ParticleTurbulence.h"
#include "rendering/effects/DepthDecalSwitch.h"
#include "rendering/effects/GrabPassCommandBuffer.h"
#include "rendering/effects/ParticleCollisionTimer.h"
#include "motor/samples/cameras/FollowCamera.h"
#include "motor/samples/rendering/ShaderForwardPublisher.h"
#include "motor/samples/routes/RouteFollower.h"
#include "motor/samples/utilities/DelayedActionList.h"
#include "motor/samples/utilities/FollowTarget.h"
#include "motor/samples/utilities/TriggerActivator.h"
#include "rendering/cameras/CameraBoundComponents.h"
#include "rendering/cameras/DemoControllers.h"
#include "rendering/cameras/FreeCameras.h"
#include "rendering/effects/EffectShowcase.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/samples/LabelTextSample.h"
#include "rendering/highlight/samples/SelectionKeysSample.h"
#include "ui/Text.h"

namespace runner {
namespace {

using Kind = SampleKind;

// A flash running on the effect, named by its start time.
std::string Flashes(const orvane::HighlightEffect* effect) {
  // No effect and no running flash both give an empty text, which the change list prints as a
  // dash. Because the start time is part of the text, a flash that restarts while another is
  // running still counts as a change.
  if (!effect || !effect->flashActive) return {};
  return "flash from " + std::to_string(effect->flashStartTime);
}

// An axis value with two decimals.
std::string AxisText(const std::shared_ptr<orvane::AxisChannel>& axis) {
  // Rounding keeps the change list short: a move from 0.501 to 0.504 reads 0.50 both times and
  // notes nothing. A missing axis reads 0.00, the same as an axis at rest.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", axis ? axis->GetValue() : 0.0f);
  return text;
}

// A virtual axis of the active backend that exists, by name (asking for a missing one would make it).
std::string HubAxisText(const std::string& name) {
  if (!orvane::VirtualInputHub::AxisExists(name)) return "no axis";
  return "axis " + AxisText(orvane::VirtualInputHub::FindAxis(name));
}

// Null reads as "gone" rather than "off", so callers can pass the raw pointer of a reference that
// may be empty without checking it first.
std::string OnOff(const engine::GameObject* go) { return go ? (go->activeSelf() ? "on" : "off") : "gone"; }

// The named object's position, for a sample that acts on an object it holds no reference to.
std::string ObjectAt(const char* name) {
  // The lookup is by name at the moment of the call, so renaming the object in the scene turns the
  // text into "no NAME" instead of failing.
  const auto go = engine::GameObject::Find(name);
  return go ? std::string(name) + " at " + PositionText(go->transform()->position()) : "no " + std::string(name);
}

// A trail's live points and its newest one (position and colour).
std::string TrailText(const orvane::MeshTrail* trail) {
  // The newest point is the last one, so with 5 points index 4 is read. The return on an empty
  // trail has to come before that, or the index would be -1.
  if (!trail) return "no trail";
  const auto& points = trail->Points();
  std::string text = std::to_string(points.Count()) + " points";
  if (points.Count() == 0) return text;
  const orvane::TrailPoint& head = points[points.Count() - 1];
  char color[64];
  std::snprintf(color, sizeof color, ", colour (%.2f, %.2f, %.2f)", head.color.r, head.color.g, head.color.b);
  return text + ", newest at " + PositionText(head.position) + color;
}

// The table is built on the first call and lives until the program ends, so the pointers that
// KindOf hands out into it stay valid.
const std::vector<Kind>& Kinds() {
  using B = engine::MonoBehaviour;
  // Each row is the type name, the detail and the state. The type name is the only thing that
  // guards the static_cast in a row's functions, so the name and the class cast to must match. A
  // row with both functions empty still has a use: it gets its component into the report with
  // start and end positions.
  static const std::vector<Kind> kinds = {
      {"WalkerController", {}, {}},
      {"PhysicsWalkerController", {}, {}},
      {"ViewRelativeMover", {}, {}},
      {"FirstPersonController", {}, {}},
      {"FreeFlyCamera", {}, {}},
      {"CameraOffsetFollower", {}, {}},
      {"AutoMover", [](B& b) { return "yaw " + std::to_string(static_cast<int>(b.transform()->eulerAngles().y)); }, {}},
      {"FollowCamera",
       [](B& b) {
         auto& c = static_cast<orvane::FollowCamera&>(b);
         if (!c.Target) return std::string("no target");
         return "target at " + PositionText(c.Target->position()) + ", " +
                std::to_string(engine::Vector3::Distance(c.transform()->position(), c.Target->position())) + " away";
       },
       {}},
      {"RouteFollower",
       [](B& b) {
         auto& f = static_cast<orvane::RouteFollower&>(b);
         return (f.Target ? "target at " + PositionText(f.Target->position()) : std::string("no target")) + ", progress " +
                std::to_string(f.ProgressDistance()) + " at node " + std::to_string(f.ProgressNode());
       },
       {}},
      {"OrbitCamera",
       [](B& b) {
         auto& c = static_cast<orvane::OrbitCamera&>(b);
         return "yaw " + std::to_string(c.yaw) + ", pitch " + std::to_string(c.pitch);
       },
       {}},
      {"MaskBrushMover",
       [](B& b) {
         auto& m = static_cast<orvane::MaskBrushMover&>(b);
         return std::to_string(m.mask ? m.mask->paints().size() : 0) + " circles painted";
       },
       {}},
      {"MaskProfileCycler", {},
       [](B& b) {
         // The profile number, the label and the hidden mark share one text, so a change in any of
         // them is noted. Without a mask the hidden mark is left out.
         auto& c = static_cast<orvane::MaskProfileCycler&>(b);
         return "profile " + std::to_string(c.current) + " '" + (c.label ? c.label->text() : std::string()) + "'" +
                (c.mask && !c.mask->gameObject()->activeSelf() ? " hidden" : "");
       }},
      {"EffectShowcase", {},
       [](B& b) {
         auto& s = static_cast<orvane::EffectShowcase&>(b);
         return "effect " + std::to_string(s.currentIndex) + " " +
                (s.currentInstance ? s.currentInstance->name() : std::string("none")) + (s.nightActive ? ", night" : "");
       }},
      {"SelectionKeysSample", {},
       [](B& b) {
         auto& s = static_cast<orvane::SelectionKeysSample&>(b);
         // The effect is looked up on the current target at each reading, so a new target is
         // picked up by itself. No target, a target without the effect and an unselected effect
         // all read "not selected".
         const auto effect = s.target ? s.target->GetComponent<orvane::HighlightEffect>() : engine::Ref<orvane::HighlightEffect>();
         return std::string(effect && effect->isSelected ? "selected" : "not selected");
       }},
      {"HighlightHitSample", {}, [](B& b) { return Flashes(b.GetComponent<orvane::HighlightEffect>().get()); }},
      {"HighlightEventsSample", {},
       [](B& b) {
         // Without the effect the state is empty. Otherwise the glow colour is rounded to two
         // decimals and a running flash is appended, so the start and the end of a flash are noted
         // even when the colour stays the same.
         const auto effect = b.GetComponent<orvane::HighlightEffect>();
         if (!effect) return std::string();
         const auto& c = effect->glowBlurredColor;
         char glow[64];
         std::snprintf(glow, sizeof glow, "glow (%.2f, %.2f, %.2f)", c.r, c.g, c.b);
         const std::string flash = Flashes(effect.get());
         return flash.empty() ? std::string(glow) : std::string(glow) + ", " + flash;
       }},
      {"FollowTarget",
       [](B& b) {
         auto& f = static_cast<orvane::FollowTarget&>(b);
         return f.Target ? "target at " + PositionText(f.Target->position()) : std::string("no target");
       },
       {}},
      {"FirstPersonMover",
       [](B& b) { return std::string(static_cast<orvane::FirstPersonMover&>(b).inputEnabled ? "input on" : "input off"); }, {}},
      {"PointerLookRotator", [](B& b) { return "rotation " + PositionText(b.transform()->eulerAngles()); }, {}},
      {"ShaderForwardPublisher",
       [](B&) {
         // The component passed in is not used: the vector is a shader global, so this shows
         // whatever value was last set there, by this component or by other code.
         const engine::Vector4 v = engine::Shader::GetGlobalVector(orvane::ShaderForwardPublisher::kVectorName);
         return std::string(orvane::ShaderForwardPublisher::kVectorName) + " " + PositionText({v.x, v.y, v.z});
       },
       {}},
      {"FpsReadout", {},
       [](B& b) {
         // Only the presence of a text is reported. The figure itself would add an entry to the
         // change list each time it moved.
         const auto text = b.GetComponent<ui::Text>();
         return std::string(text && !text->text().empty() ? "shows FPS" : "-");
       }},
      {"TriggerActivator", {},
       [](B& b) {
         auto& t = static_cast<orvane::TriggerActivator&>(b);
         // The target may be something other than a game object. The cast then gives null, as it
         // does for an empty target, and both read "target off".
         const auto* target = dynamic_cast<engine::GameObject*>(t.Target.get());
         return std::string(target && target->activeSelf() ? "target on" : "target off");
       }},
      {"DelayedActionList", {},
       [](B& b) {
         std::string text;
         // Entries are joined in list order, with a space before all but the first. One object
         // switching on or off changes the whole text, so a noted change repeats the state of
         // every entry.
         for (const auto& entry : static_cast<orvane::DelayedActionList&>(b).Actions.Entries) {
           const engine::GameObject* target = entry.Target.get();
           text += (text.empty() ? "" : " ") + (target ? target->name() + (target->activeSelf() ? " on" : " off") : std::string("gone"));
         }
         return text;
       }},
      {"SelfDestructTimer", {}, {}},
      {"LabelTextSample", {},
       [](B& b) {
         auto& s = static_cast<orvane::LabelTextSample&>(b);
         std::string text;
         // The separator carries the opening quote of the next label, so labels A, B and C give
         // 'A', 'B', 'C'. A missing label gives an empty pair of quotes, which keeps the three
         // positions readable.
         for (const auto& label : {s.label1, s.label2, s.label3}) text += (text.empty() ? "'" : ", '") + (label ? label->text() : "") + "'";
         return "labels " + text;
       }},
      {"AxisPressButton",
       [](B& b) {
         auto& p = static_cast<orvane::AxisPressButton&>(b);
         return "pair " + (p.Pair() ? p.Pair()->gameObject()->name() : std::string("none"));
       },
       [](B& b) { return "axis " + AxisText(static_cast<orvane::AxisPressButton&>(b).Axis()); }},
      {"NamedButtonRelay", {}, [](B& b) { return HubAxisText(static_cast<orvane::NamedButtonRelay&>(b).ButtonName()); }},
      {"SliderAxisInput", {}, [](B& b) { return HubAxisText(static_cast<orvane::SliderAxisInput&>(b).AxisName()); }},
      {"OnScreenStick", {},
       [](B& b) {
         auto& k = static_cast<orvane::OnScreenStick&>(b);
         return "x " + AxisText(k.HorizontalAxis()) + " y " + AxisText(k.VerticalAxis());
       }},
      {"TouchDragPad", {},
       [](B& b) {
         // The pointer's number is part of the text only while the pad is pressed, so press and
         // release are noted even if both axes stay at zero.
         auto& d = static_cast<orvane::TouchDragPad&>(b);
         return std::string(d.Dragging() ? "pressed by " + std::to_string(d.PointerId()) + ", " : "") + "x " +
                AxisText(d.HorizontalAxis()) + " y " + AxisText(d.VerticalAxis());
       }},
      {"TiltAxisSource", {}, [](B& b) { return "axis " + AxisText(static_cast<orvane::TiltAxisSource&>(b).Axis()); }},
      {"ControlRigSwitch", {},
       [](B& b) {
         // Only direct children are listed, in sibling order; what hangs deeper is not shown.
         std::string text;
         for (int i = 0; i < b.transform()->childCount(); ++i) {
           const engine::GameObject* child = b.transform()->GetChild(i)->gameObject().get();
           text += (text.empty() ? "" : " ") + child->name() + " " + OnOff(child);
         }
         return text;
       }},
      {"PlatformContentSwitch", {},
       [](B& b) {
         // The switch's own object list comes first, then its direct children, so an object in
         // both is named twice. An empty slot in the list reads "gone" with no name before it.
         std::string text;
         for (const auto& o : static_cast<orvane::PlatformContentSwitch&>(b).Objects())
           text += (text.empty() ? "" : " ") + (o ? o->name() + " " : std::string()) + OnOff(o.get());
         for (int i = 0; i < b.transform()->childCount(); ++i) {
           const engine::GameObject* child = b.transform()->GetChild(i)->gameObject().get();
           text += " " + child->name() + " " + OnOff(child);
         }
         return text;
       }},
      {"EventSystemGuard",
       [](B&) {
         // The counts cover the whole scene rather than this component, and as a detail they are
         // taken at the end of the run, after any duplicates have had time to go.
         return std::to_string(engine::Object::FindObjectsOfType<ui::EventSystem>().size()) + " event systems, " +
                std::to_string(engine::Object::FindObjectsOfType<ui::StandaloneInputModule>().size()) + " standalone modules";
       },
       {}},
      {"AlphaClickMask",
       [](B& b) {
         // Points a fifth of the image's width in from its left and right edges.
         auto& m = static_cast<orvane::AlphaClickMask&>(b);
         // The offset is 0.3 of the width from the centre: an image 200 wide is tested 60 to
         // either side, which is 40 in from each edge. This takes the transform's position as the
         // image's centre, so it relies on a centred pivot.
         if (!m.FilteredImage()) return std::string("no image");
         const engine::Vector3 c = b.transform()->position();
         const float w = m.FilteredImage()->rectTransform()->rect().width() * 0.3f;
         const auto valid = [&](float dx) { return m.IsRaycastLocationValid({c.x + dx, c.y}, {}) ? "valid" : "invalid"; };
         return std::string("left ") + valid(-w) + ", right " + valid(w);
       },
       {}},
      {"DragBodyWithMouse",
       [](B&) {
         return ObjectAt("Crate");
       },
       [](B& b) {
         // A joint counts as dragging only while a body is connected to it. In between the state
         // is empty, so a drag shows as two changes: the body's name, then a dash.
         const auto& joint = static_cast<orvane::DragBodyWithMouse&>(b).Joint();
         return joint && joint->connectedBody() ? "dragging " + joint->connectedBody()->gameObject()->name() : std::string();
       }},
      {"ParticleBurnout", {}, {}},
      {"BodyHeadBob",
       [](B& b) {
         auto& h = static_cast<orvane::BodyHeadBob&>(b);
         return "camera origin " + PositionText(h.CameraOrigin()) +
                (h.Camera ? ", camera at " + PositionText(h.Camera->transform()->localPosition()) : std::string());
       },
       [](B& b) {
         auto& h = static_cast<orvane::BodyHeadBob&>(b);
         if (!h.Camera) return std::string();
         // The threshold turns continuous motion into two words, so only starting and stopping are
         // noted. A camera 0.03 from its origin is "bobbing", one 0.01 away is "still".
         const engine::Vector3 off = h.Camera->transform()->localPosition() - h.CameraOrigin();
         return std::string(off.magnitude() > 0.02f ? "bobbing" : "still");
       }},
      {"ShadowRangeTuner",
       [](B& b) {
         auto& t = static_cast<orvane::ShadowRangeTuner&>(b);
         char text[96];
         std::snprintf(text, sizeof text, "shadow distance %.1f, bias %.2f, strength %.2f", engine::QualitySettings::shadowDistance(),
                       t.Sun ? t.Sun->shadowBias() : 0.0f, t.Sun ? t.Sun->shadowStrength() : 0.0f);
         return std::string(text);
       },
       {}},
      {"CameraProjectionRig",
       [](B& b) {
         auto& r = static_cast<orvane::CameraProjectionRig&>(b);
         if (!r.Camera) return std::string("no camera");
         // In a projection matrix these two entries, rows 0 and 1 of column 2, shift the image
         // sideways and up or down. Both are zero when the view is symmetric about its axis.
         const engine::Matrix4x4 m = r.Camera->projectionMatrix();
         char text[96];
         std::snprintf(text, sizeof text, "angle %.1f, shear (%.3f, %.3f)", r.Angle, m(0, 2), m(1, 2));
         return std::string(text);
       },
       {}},
      {"MirrorCameraRig",
       [](B& b) { return "scale " + PositionText(static_cast<orvane::MirrorCameraRig&>(b).Scale); }, {}},
      {"ProjectionCopier", {},
       [](B& b) {
         auto& c = static_cast<orvane::ProjectionCopier&>(b);
         // The comparison is between whole matrices, so the text flips as soon as the two cameras
         // differ in any entry. Both references are needed before either is read.
         if (!c.Target || !c.Source) return std::string("no cameras");
         return std::string(c.Target->projectionMatrix() == c.Source->projectionMatrix() ? "copied" : "own projection");
       }},
      {"CameraFogToggle",
       [](B& b) {
         // The first value is the scene-wide setting at the time of printing, the second the one
         // the component keeps. Side by side they show whether the two agree at the end of the
         // run.
         return std::string("scene fog ") + (engine::RenderSettings::fog() ? "on" : "off") + ", saved " +
                (static_cast<orvane::CameraFogToggle&>(b).SavedFog ? "on" : "off");
       },
       {}},
      {"MirroredReflectionProbe",
       [](B& b) {
         const auto probe = b.GetComponent<engine::ReflectionProbe>();
         return std::to_string(probe ? probe->renderCount() : 0) + " renders";
       },
       {}},
      {"PointerDragPlacer",
       [](B& b) {
         auto& p = static_cast<orvane::PointerDragPlacer&>(b);
         return p.target ? "target at " + PositionText(p.target->position()) : std::string("no target");
       },
       [](B& b) { return std::string(static_cast<orvane::PointerDragPlacer&>(b).dragging ? "dragging" : ""); }},
      {"TimedRotator", [](B& b) { return "rotation " + PositionText(b.transform()->eulerAngles()); }, {}},
      {"FollowTargetPosition", {}, {}},
      {"DeactivateAfterDelay", {}, [](B& b) { return "target " + OnOff(static_cast<orvane::DeactivateAfterDelay&>(b).target.get()); }},
      {"DelayedActivator", {}, [](B& b) { return "target " + OnOff(static_cast<orvane::DelayedActivator&>(b).target.get()); }},
      {"RigidbodyFreezeAfterDelay", {},
       [](B& b) {
         const auto body = b.GetComponent<engine::Rigidbody>();
         return std::string(body && body->isKinematic() ? "frozen" : "free");
       }},
      {"ForwardForce", {}, {}},
      {"EffectRepeater", {}, {}},
      {"AudioVolumeCurve", {},
       [](B& b) {
         // One decimal keeps a smooth fade from filling the change list: 0.42 and 0.44 both read
         // 0.4. A missing source reads 0.0, like a silent one.
         const auto source = b.GetComponent<engine::AudioSource>();
         char text[32];
         std::snprintf(text, sizeof text, "volume %.1f", source ? source->volume() : 0.0f);
         return std::string(text);
       }},
      {"WindStrengthCurve",
       [](B& b) {
         const auto wind = b.GetComponent<engine::WindZone>();
         char text[32];
         std::snprintf(text, sizeof text, "wind %.2f", wind ? wind->windMain() : 0.0f);
         return std::string(text);
       },
       {}},
      {"AreaForceEffect", [](B&) { return ObjectAt("Barrel"); }, {}},
      {"SceneLightGatherer",
       [](B&) {
         // Shader globals of this kind are floats, so the count is cast back to a whole number for
         // printing.
         return std::to_string(static_cast<int>(engine::Shader::GetGlobalFloat(orvane::SceneLightGatherer::LightCountProperty))) +
                " lights published";
       },
       {}},
      {"TextureOffsetScroller",
       [](B& b) {
         // A missing material reads as a zero offset. The third component is filled with 0 only
         // because the position formatter takes three.
         auto& t = static_cast<orvane::TextureOffsetScroller&>(b);
         const engine::Vector2 o = t.material ? t.material->GetTextureOffset(orvane::ToString(t.textureProperty)) : engine::Vector2();
         return "offset " + PositionText({o.x, o.y, 0});
       },
       {}},
      {"TextureSheetAnimator", [](B& b) { return "frame " + std::to_string(static_cast<orvane::TextureSheetAnimator&>(b).currentFrame); }, {}},
      {"RenderQueueSetter",
       [](B& b) {
         const auto r = b.GetComponent<engine::Renderer>();
         // A missing renderer and a renderer without a material both end up as -1 in the text.
         const engine::Material* m = r ? r->sharedMaterial() : nullptr;
         return "render queue " + std::to_string(m ? m->renderQueue() : -1);
       },
       {}},
      {"RaycastImpactSpawner",
       [](B& b) {
         // The count includes entries whose object has since been destroyed, while positions are
         // listed only for those still there. Three entries with one destroyed give "3 impacts
         // placed" followed by two positions.
         const auto& spawned = static_cast<orvane::RaycastImpactSpawner&>(b).spawned;
         std::string text = std::to_string(spawned.size()) + " impacts placed";
         for (const auto& go : spawned)
           if (go) text += ", " + go->name() + " at " + PositionText(go->transform()->position());
         return text;
       },
       {}},
      {"HitEventLogger", {}, {}},
      {"PhysicsProjectile", {},
       [](B& b) { return std::string(static_cast<orvane::PhysicsProjectile&>(b).collided ? "hit" : "flying"); }},
      {"EffectTransformResetter", {}, {}},
      {"EmissionDensityScaler",
       [](B& b) {
         const auto ps = b.GetComponent<engine::ParticleSystem>();
         return ps ? "max particles " + std::to_string(ps->main().maxParticles()) : std::string("no particles");
       },
       {}},
      {"LightFlicker", {},
       [](B& b) {
         // The intensity in tenths, so its drift shows without a line a frame.
         auto& f = static_cast<orvane::LightFlicker&>(b);
         char text[32];
         std::snprintf(text, sizeof text, "intensity %.1f", f.Light ? f.Light->intensity() : 0.0f);
         return std::string(text);
       }},
      {"RandomIdleBurst", {}, [](B& b) { return "at " + PositionText(b.transform()->position()); }},
      {"MeshTrail", [](B& b) { return TrailText(&static_cast<orvane::MeshTrail&>(b)); }, {}},
      {"TrailColorBySpeed", [](B& b) { return TrailText(static_cast<orvane::TrailColorBySpeed&>(b).trail.get()); }, {}},
      {"TrailGroundSnap", [](B& b) { return TrailText(static_cast<orvane::TrailGroundSnap&>(b).trail.get()); }, {}},
      {"TrailArcEmitter", [](B& b) { return TrailText(static_cast<orvane::TrailArcEmitter&>(b).trail.get()); }, {}},
      {"EffectSpawnSlots", {},
       [](B& b) {
         // Only the direct children of pointA are listed. No pointA and a pointA without children
         // read the same.
         auto& slots = static_cast<orvane::EffectSpawnSlots&>(b);
         std::string text;
         if (slots.pointA)
           for (int i = 0; i < slots.pointA->childCount(); ++i) text += (text.empty() ? "" : " ") + slots.pointA->GetChild(i)->gameObject()->name();
         return text.empty() ? std::string("nothing spawned") : text;
       }},
      {"EffectSwap", {},
       [](B& b) {
         auto& swap = static_cast<orvane::EffectSwap&>(b);
         const auto mesh = b.GetComponent<engine::MeshRenderer>();
         const auto body = b.GetComponent<engine::Rigidbody>();
         // A missing mesh renderer reads as hidden and a missing body as free, so these words
         // alone do not prove that the component is there.
         std::string text = std::string(mesh && mesh->enabled() ? "mesh shown" : "mesh hidden") +
                            (body && body->isKinematic() ? ", body frozen" : ", body free");
         for (const auto& fx : swap.effectObjects) text += ", " + (fx ? fx->name() + " " : std::string()) + OnOff(fx.get());
         return text;
       }},
      {"ParticleAttractor",
       [](B& b) {
         auto& a = static_cast<orvane::ParticleAttractor&>(b);
         if (!a.particleSystem) return std::string("no particles");
         // The buffer is sized to the system's maximum so that every live particle fits. Only the
         // first n entries were filled in, so the loop must stop there rather than at the buffer's
         // end. A particle counts as rising only with a vertical speed above zero: speeds of 1, 0
         // and -2 give one rising.
         std::vector<engine::Particle> particles(static_cast<size_t>(a.particleSystem->main().maxParticles()));
         const int32_t n = a.particleSystem->GetParticles(particles);
         float rising = 0;
         for (int32_t i = 0; i < n; ++i) rising += particles[static_cast<size_t>(i)].velocity().y > 0 ? 1 : 0;
         return std::to_string(n) + " particles, " + std::to_string(static_cast<int>(rising)) + " rising";
       },
       {}},
      {"ParticleTurbulence",
       [](B& b) {
         const auto ps = b.GetComponent<engine::ParticleSystem>();
         if (!ps) return std::string("no particles");
         std::vector<engine::Particle> particles(static_cast<size_t>(ps->main().maxParticles()));
         const int32_t n = ps->GetParticles(particles);
         // The distance is the length of the particle's own position, so it means "from the
         // emitter" only when positions are kept in the emitter's space. With no live particles it
         // stays 0.00.
         float farthest = 0;
         for (int32_t i = 0; i < n; ++i) farthest = std::max(farthest, particles[static_cast<size_t>(i)].position().magnitude());
         char text[64];
         std::snprintf(text, sizeof text, "%d particles, farthest %.2f from the emitter", n, farthest);
         return std::string(text);
       },
       {}},
      {"HelixMotion",
       [](B& b) {
         // The axis is the parent's vertical line through its origin, so the distance uses x and z
         // only. A local position of (3, 2, 4) reads 5.00 from the axis at height 2.00.
         const engine::Vector3 p = b.transform()->localPosition();
         char text[64];
         std::snprintf(text, sizeof text, "%.2f from the axis at height %.2f", std::hypot(p.x, p.z), p.y);
         return std::string(text);
       },
       {}},
      {"GrabPassCommandBuffer",
       [](B& b) {
         auto& g = static_cast<orvane::GrabPassCommandBuffer&>(b);
         return std::string(g.attached ? "attached" : "detached") + ", camera buffers " +
                std::to_string(g.targetCamera ? g.targetCamera->commandBufferCount() : 0);
       },
       {}},
      {"DepthDecalSwitch",
       [](B& b) {
         const auto r = b.GetComponent<engine::Renderer>();
         const engine::Material* m = r ? r->sharedMaterial() : nullptr;
         if (!m) return std::string("no material");
         return std::string(m->IsKeywordEnabled(orvane::DepthDecalSwitch::DepthDecalKeyword) ? "flat" : "depth") + ", z test " +
                std::to_string(m->GetInt(orvane::DepthDecalSwitch::DepthDecalTestProperty)) + ", y scale " +
                std::to_string(b.transform()->localScale().y);
       },
       {}},
      {"ParticleCollisionTimer", {},
       [](B& b) {
         auto& t = static_cast<orvane::ParticleCollisionTimer&>(b);
         return std::string(t.particleSystem && t.particleSystem->collision().enabled() ? "colliding" : "passing");
       }},
      {"ParticleImpactSpawner",
       [](B&) {
         // The impacts it left: clones of the impact mark, where the first one lies.
         int count = 0;
         // The counter is raised only for objects whose name matches, because the name is tested
         // first, and the position is taken when the counter was still 0. "First" therefore means
         // first in the order of the search, not necessarily the earliest impact.
         std::string first;
         for (const auto& go : engine::Object::FindObjectsOfType<engine::GameObject>())
           if (go && go->name() == "ImpactMark(Clone)" && count++ == 0) first = ", first at " + PositionText(go->transform()->position());
         return std::to_string(count) + " impacts" + first;
       },
       {}},
  };
  return kinds;
}

// Searches the three tables in turn and returns the first match, so a type listed twice uses the
// earlier row. Null means the type is not followed, which is how AfterFrame picks its samples. The
// search is linear and runs for each sample on each frame.
const Kind* KindOf(std::string_view type) {
  for (const auto* kinds : {&Kinds(), &UtilitySampleKinds(), &PresentationSampleKinds()})
    for (const Kind& k : *kinds)
      if (k.type == type) return &k;
  return nullptr;
}

}  // namespace

// Meant to be called once a frame. In any other scene it does nothing, but what was gathered is
// kept. The samples are collected only the first time a matching scene is seen, so components
// created later never join the list, even if their type is followed.
void SampleReport::AfterFrame() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  const bool presentation = scene == PresentationSceneName;
  if (scene != SceneName && !presentation) return;
  if (!seen_) {
    seen_ = true;
    // Samples on hidden objects too: some start hidden and are shown on the road.
    const auto behaviours = engine::Object::FindObjectsOfType<engine::MonoBehaviour>(true);
    // This is the zero point for the scripted calls: if the scene is first seen at frame 120, the
    // drivers get 0 on that frame and 60 at frame 180.
    firstFrame_ = engine::Time::frameCount();
    // The showcase's keys and buttons are read in its immediate-mode GUI, which the headless engine
    // runs once the pass is installed.
    engine::GUI::InstallPass();
    for (const auto& b : behaviours)
      if (b && KindOf(b->TypeName())) {
        // Object name and type are copied as text because the component may be destroyed before
        // the summary, which still has to name it. The start position is read before the drivers
        // run, so movement they cause counts as movement.
        Sample s;
        s.object = b->gameObject()->name();
        s.type = b->TypeName();
        s.component = b;
        const engine::Vector3 p = b->transform()->position();
        s.start[0] = p.x, s.start[1] = p.y, s.start[2] = p.z;
        samples_.push_back(std::move(s));
      }
  }
  // The drivers run before the states are read, so a call that takes effect at once is noted under
  // the frame in which it was made.
  if (presentation)
    DrivePresentationSamples(engine::Time::frameCount() - firstFrame_);
  else
    DriveUtilitySamples(engine::Time::frameCount() - firstFrame_);
  for (Sample& s : samples_) {
    // The pointer cannot be null here, since only types found by the same search were collected.
    // The component and the state function do need the check: a destroyed component cannot be
    // read, and calling an empty std::function throws.
    const Kind* kind = KindOf(s.type);
    if (!s.component || !kind->state) continue;
    std::string now = kind->state(*s.component);
    // The stored state starts empty, so a sample's first non-empty text is itself noted as a
    // change, while an empty one is not. An empty text at first, "dragging Crate" at frame 90 and
    // empty again at 130 give "90 dragging Crate" and "130 -". The numbers are the engine's frame
    // count, not frames since the scene was seen.
    if (now != s.state) s.changes.push_back(std::to_string(engine::Time::frameCount()) + " " + (now.empty() ? "-" : now));
    s.state = std::move(now);
  }
}

// Details are worked out here from the live components, so they describe the moment of this call.
// The end position is read at the same moment.
void SampleReport::PrintSummary() const {
  if (!seen_) return;
  for (const Sample& s : samples_) {
    engine::MonoBehaviour* live = s.component ? s.component.get() : nullptr;
    std::string line = "sample: " + s.object + " " + s.type + " from " + PositionText({s.start[0], s.start[1], s.start[2]});
    // The end position and the detail both need the component, so the line of a destroyed one
    // stops at "gone", and the changes noted for it are not printed either.
    if (!live) {
      std::printf("%s, gone\n", line.c_str());
      continue;
    }
    line += " to " + PositionText(live->transform()->position());
    // As in AfterFrame, the type is known to be in a table, so only the detail function itself may
    // be missing.
    if (const Kind* kind = KindOf(s.type); kind->detail) line += ", " + kind->detail(*live);
    // The noted changes already begin with their frame numbers, so they only need joining: two of
    // them give "; at frames 90 dragging Crate, 130 -".
    if (!s.changes.empty()) {
      line += "; at frames";
      for (size_t i = 0; i < s.changes.size(); ++i) line += (i ? ", " : " ") + s.changes[i];
    }
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace runner
