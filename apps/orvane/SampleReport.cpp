#include "SampleReport.h"
#include "ReportText.h"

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

// The sample types the report follows, with what each one shows: a detail printed at the end and a
// state whose changes are noted frame by frame (empty: none).
struct Kind {
  std::string_view type;
  std::function<std::string(engine::MonoBehaviour&)> detail;
  std::function<std::string(engine::MonoBehaviour&)> state;
};

// A flash running on the effect, named by its start time.
std::string Flashes(const orvane::HighlightEffect* effect) {
  if (!effect || !effect->flashActive) return {};
  return "flash from " + std::to_string(effect->flashStartTime);
}

const std::vector<Kind>& Kinds() {
  using B = engine::MonoBehaviour;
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
         const auto effect = s.target ? s.target->GetComponent<orvane::HighlightEffect>() : engine::Ref<orvane::HighlightEffect>();
         return std::string(effect && effect->isSelected ? "selected" : "not selected");
       }},
      {"HighlightHitSample", {}, [](B& b) { return Flashes(b.GetComponent<orvane::HighlightEffect>().get()); }},
      {"HighlightEventsSample", {},
       [](B& b) {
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
         const engine::Vector4 v = engine::Shader::GetGlobalVector(orvane::ShaderForwardPublisher::kVectorName);
         return std::string(orvane::ShaderForwardPublisher::kVectorName) + " " + PositionText({v.x, v.y, v.z});
       },
       {}},
      {"FpsReadout", {},
       [](B& b) {
         const auto text = b.GetComponent<ui::Text>();
         return std::string(text && !text->text().empty() ? "shows FPS" : "-");
       }},
      {"TriggerActivator", {},
       [](B& b) {
         auto& t = static_cast<orvane::TriggerActivator&>(b);
         const auto* target = dynamic_cast<engine::GameObject*>(t.Target.get());
         return std::string(target && target->activeSelf() ? "target on" : "target off");
       }},
      {"DelayedActionList", {},
       [](B& b) {
         std::string text;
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
         for (const auto& label : {s.label1, s.label2, s.label3}) text += (text.empty() ? "'" : ", '") + (label ? label->text() : "") + "'";
         return "labels " + text;
       }},
  };
  return kinds;
}

const Kind* KindOf(std::string_view type) {
  for (const Kind& k : Kinds())
    if (k.type == type) return &k;
  return nullptr;
}

}  // namespace

void SampleReport::AfterFrame() {
  if (engine::SceneManager::GetActiveScene().name() != SceneName) return;
  const auto behaviours = engine::Object::FindObjectsOfType<engine::MonoBehaviour>();
  if (!seen_) {
    seen_ = true;
    // The showcase's keys and buttons are read in its immediate-mode GUI, which the headless engine
    // runs once the pass is installed.
    engine::GUI::InstallPass();
    for (const auto& b : behaviours)
      if (b && KindOf(b->TypeName())) {
        Sample s;
        s.object = b->gameObject()->name();
        s.type = b->TypeName();
        s.component = b.get();
        const engine::Vector3 p = b->transform()->position();
        s.start[0] = p.x, s.start[1] = p.y, s.start[2] = p.z;
        samples_.push_back(std::move(s));
      }
  }
  for (const auto& b : behaviours) {
    if (!b) continue;
    for (Sample& s : samples_) {
      if (s.component != b.get()) continue;
      const Kind* kind = KindOf(s.type);
      if (!kind->state) continue;
      std::string now = kind->state(*b);
      if (now != s.state) s.changes.push_back(std::to_string(engine::Time::frameCount()) + " " + (now.empty() ? "-" : now));
      s.state = std::move(now);
    }
  }
}

void SampleReport::PrintSummary() const {
  if (!seen_) return;
  const auto behaviours = engine::Object::FindObjectsOfType<engine::MonoBehaviour>();
  for (const Sample& s : samples_) {
    engine::MonoBehaviour* live = nullptr;
    for (const auto& b : behaviours)
      if (b.get() == s.component) live = b.get();
    std::string line = "sample: " + s.object + " " + s.type + " from " + PositionText({s.start[0], s.start[1], s.start[2]});
    if (!live) {
      std::printf("%s, gone\n", line.c_str());
      continue;
    }
    line += " to " + PositionText(live->transform()->position());
    if (const Kind* kind = KindOf(s.type); kind->detail) line += ", " + kind->detail(*live);
    if (!s.changes.empty()) {
      line += "; at frames";
      for (size_t i = 0; i < s.changes.size(); ++i) line += (i ? ", " : " ") + s.changes[i];
    }
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace runner
