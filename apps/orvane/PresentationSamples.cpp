/*
 * Plays a fixed sequence of calls on the presentation widgets of a running scene and gives the
 * texts that describe those widgets in a report. DrivePresentationSamples takes a frame count and
 * works through three stages: first calls, second calls, change of locale. PresentationSampleKinds
 * returns a table that pairs a type name with functions reading a component's present state. The
 * two halves meet in the record behind State(): listeners added on the first drive call fill it,
 * and the relay and notes texts read it. Without a drive call those texts report that nothing was
 * heard.
 */
#include "ReportText.h"
#include "SampleKind.h"

#include <cstdio>
#include <map>

#include "boot/scenes/SceneDirector.h"
#include "character/presentation/effects/TimedParticleEffect.h"
#include "character/presentation/effects/TimedParticleEffectPool.h"
#include "character/visuals/MaterialFloatDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/content/TextAsset.h"
#include "flow/minigame/LocalizedTmpAssetBehaviour.h"
#include "foundation/state/LocalizeTextAssetEvent.h"
#include "localization/LocalizationSettings.h"
#include "presentation/localization/LocalizeMaterialEvent.h"
#include "ui/tmp/TMP_FontAsset.h"
#include "gameplay/presentation/DayBanner.h"
#include "presentation/widgets/AnimationEventRelay.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/hud/widgets/CaptionTicker.h"
#include "ui/hud/widgets/FocusReturn.h"
#include "ui/hud/widgets/PanelVisibilityToggle.h"
#include "ui/info/widgets/LocalizedImageSwitch.h"
#include "ui/menu/shop/AnimatedPopup.h"
#include "ui/menu/widgets/SpriteMeshGraphic.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {
namespace {

using B = engine::MonoBehaviour;

// The calls below come a second into the scene, the second ones a second later.
constexpr int kFirstCallFrame = 60;
constexpr int kSecondCallFrame = 120;
// A second later the player picks the second locale.
constexpr int kLocaleFrame = 180;
constexpr const char* kSecondLocale = "ja";

// The caption the scene's ticker is handed: two lines.
constexpr const char* kCaption = "The lanterns are lit.\nThe night market opens.";

// A null pointer reads as "gone", so callers may pass what an empty reference holds without a
// test.
std::string OnOff(const engine::GameObject* go) { return go ? (go->activeSelf() ? "on" : "off") : "gone"; }

// What the listeners heard, keyed by component address. The listeners store under the address of
// the derived component and the report texts look up by the address of its MonoBehaviour part, so
// the two must be the same address: a type whose MonoBehaviour part sat elsewhere would find
// nothing under its key.
struct Seen {
  std::map<const void*, std::vector<int32_t>> values;
  std::map<const void*, int> plain;
  std::map<const void*, std::string> notes;
  bool subscribed = false;
  // Stages begun: 0 none, 1 the first calls, 2 the second calls, 3 the locale change.
  int stage = 0;
};
Seen& State() {
  static Seen seen;
  return seen;
}

// What a listener of the relay's events would hear, from the scene's first frame.
void Subscribe() {
  Each<orvane::AnimationEventRelay>([](orvane::AnimationEventRelay& r) {
    const void* key = &r;
    State().values[key];
    // The listeners capture the key, not the relay, and go through State() when called, so they
    // touch nothing but the record.
    r.ValueEvent.AddListener([key](int32_t v) { State().values[key].push_back(v); });
    r.Event.AddListener([key] { ++State().plain[key]; });
  });
  // The notes' event has no call of its own in the scene: what it hands a listener, raised once now.
  Each<orvane::LocalizeTextAssetEvent>([](orvane::LocalizeTextAssetEvent& e) {
    const void* key = &e;
    e.OnUpdateAsset().AddListener([key](const engine::Ref<engine::TextAsset>& notes) {
      State().notes[key] = notes ? "'" + notes->text() + "'" : std::string("none");
    });
    // Refresh comes after AddListener so that the listener is in place when the event is raised.
    e.AssetReference().Refresh();
  });
}

// The first calls the game's code makes on these widgets: a caption handed to the ticker, the day
// shown, a panel hidden, the first watched popup closed, an effect taken from the pool and played,
// the material value applied and the first caption image shown.
void FirstCalls() {
  Each<orvane::CaptionTicker>([](orvane::CaptionTicker& t) { t.captionSource.SetValue(kCaption); });
  Each<orvane::DayBanner>([](orvane::DayBanner& b) { b.Show(); });
  Each<orvane::PanelVisibilityToggle>([](orvane::PanelVisibilityToggle& t) { t.Hide(); });
  Each<orvane::FocusReturn>([](orvane::FocusReturn& f) {
    if (f.watchedA) f.watchedA->SetActive(false);
  });
  // The effect handed to the pool is the first inactive one that is not a direct child of the
  // pool, which leaves out effects parked under the pool itself. The break ends the search at that
  // candidate even when Get gives nothing, so a pool gets at most one Get here.
  Each<orvane::TimedParticleEffectPool>([](orvane::TimedParticleEffectPool& pool) {
    for (const auto& effect : engine::Object::FindObjectsOfType<orvane::TimedParticleEffect>(true))
      if (effect && !effect->gameObject()->activeSelf() && effect->transform()->parent().get() != pool.transformPtr()) {
        if (const auto item = pool.Get(effect)) item->Play();
        break;
      }
  });
  Each<orvane::MaterialFloatDriver>([](orvane::MaterialFloatDriver& d) { d.Apply(false); });
  Each<orvane::LocalizedImageSwitch>([](orvane::LocalizedImageSwitch& s) { s.ShowFirst(); });
}

// The second calls: the panel shown again, the second popup closed, a new material value, the second
// caption image.
void SecondCalls() {
  Each<orvane::PanelVisibilityToggle>([](orvane::PanelVisibilityToggle& t) { t.Show(); });
  Each<orvane::FocusReturn>([](orvane::FocusReturn& f) {
    if (f.watchedB) f.watchedB->SetActive(false);
  });
  Each<orvane::MaterialFloatDriver>([](orvane::MaterialFloatDriver& d) {
    d.Value = 0.3f;
    d.Apply(false);
  });
  Each<orvane::LocalizedImageSwitch>([](orvane::LocalizedImageSwitch& s) { s.ShowSecond(); });
}

}  // namespace

// Meant to be called repeatedly with a growing frame count; the first call subscribes even while
// the director is busy, so early events are heard. One call runs at most one stage: if the
// director is busy up to frame 200, the next three free calls run stages 1, 2 and 3 in turn, and
// later calls change nothing.
void DrivePresentationSamples(int framesIn) {
  Seen& seen = State();
  if (!seen.subscribed) {
    seen.subscribed = true;
    Subscribe();
  }
  const auto director = orvane::SceneDirector::Instance();
  if (director && director->IsBusy()) return;
  if (seen.stage == 0 && framesIn >= kFirstCallFrame) {
    seen.stage = 1;
    FirstCalls();
  } else if (seen.stage == 1 && framesIn >= kSecondCallFrame) {
    seen.stage = 2;
    SecondCalls();
  } else if (seen.stage == 2 && framesIn >= kLocaleFrame) {
    seen.stage = 3;
    localization::LocalizationSettings::SetSelectedLocale(
        localization::LocalizationSettings::AvailableLocales().GetLocale(kSecondLocale));
  }
}

// The table is built once. An entry holds a type name and two text functions, either of which may
// be empty. The functions cast without a check, so a component must be handed to the entry of its
// own type.
const std::vector<SampleKind>& PresentationSampleKinds() {
  static const std::vector<SampleKind> kinds = {
      {"CaptionTicker", {},
       [](B& b) {
         auto& t = static_cast<orvane::CaptionTicker&>(b);
         if (t.text && t.text->gameObject()->activeSelf()) return "'" + t.text->text() + "'";
         return std::string(t.IsFinished() ? "hidden, finished" : "hidden");
       }},
      {"DayBanner",
       [](B& b) {
         auto& d = static_cast<orvane::DayBanner&>(b);
         return "label '" + (d.Label ? d.Label->text() : std::string()) + "'";
       },
       [](B& b) {
         auto& d = static_cast<orvane::DayBanner&>(b);
         // FadingIn is tested first and wins if both flags are set; with neither, an Alpha of 0.5
         // gives "alpha 0.50".
         if (d.FadingIn) return std::string("fading in");
         if (d.FadingOut) return std::string("fading out");
         return "alpha " + FixedText(d.Alpha);
       }},
      {"AnimatedPopup", {},
       [](B& b) {
         auto& p = static_cast<orvane::AnimatedPopup&>(b);
         return std::string(p.IsOpen() ? "open" : "closed") + ", body " +
                OnOff(p.PopupAnimator ? p.PopupAnimator->gameObject().get() : nullptr);
       }},
      {"PanelVisibilityToggle", {},
       [](B& b) { return "panel " + OnOff(static_cast<orvane::PanelVisibilityToggle&>(b).target.get()); }},
      {"FocusReturn", {},
       [](B& b) {
         (void)b;
         // The selection belongs to the event system, not to the component, so two FocusReturn
         // components would give the same text.
         const ui::EventSystem* events = ui::EventSystem::current();
         const auto selected = events ? events->currentSelectedGameObject() : engine::Ref<engine::GameObject>();
         return "selected " + (selected ? selected->name() : std::string("nothing"));
       }},
      {"AnimationEventRelay",
       [](B& b) {
         std::string values;
         // With the values 3 and 7 heard and one plain event, the text is "value events 3 7, plain
         // events 1".
         for (const int32_t v : State().values[&b]) values += (values.empty() ? "" : " ") + std::to_string(v);
         return "value events " + (values.empty() ? std::string("none") : values) + ", plain events " +
                std::to_string(State().plain[&b]);
       },
       {}},
      {"TimedParticleEffectPool", {},
       [](B& b) {
         auto& pool = static_cast<orvane::TimedParticleEffectPool&>(b);
         int active = 0;
         // Empty references in the list count as made but not as out.
         for (const auto& item : pool.Items())
           if (item && item->gameObject()->activeSelf()) ++active;
         return std::to_string(pool.Items().size()) + " made, " + std::to_string(active) + " out";
       }},
      {"TimedParticleEffect", {}, {}},
      {"MaterialFloatDriver", {},
       [](B& b) {
         auto& d = static_cast<orvane::MaterialFloatDriver&>(b);
         if (!d.Target) return std::string("no target");
         // Reads the value back from the renderer's first material, not from the driver, so the
         // text shows what reached the material.
         const auto materials = d.Target->materials();
         const engine::Material* m = materials.empty() ? nullptr : materials.front();
         return m ? std::string(orvane::MaterialFloatDriver::PropertyName) + " " + FixedText(m->GetFloat(orvane::MaterialFloatDriver::PropertyName))
                  : std::string("no material");
       }},
      {"LocalizedImageSwitch", {},
       [](B& b) {
         auto& s = static_cast<orvane::LocalizedImageSwitch&>(b);
         const auto sprite = s.TargetImage ? s.TargetImage->sprite() : engine::Ref<engine::Sprite>();
         return "sprite " + (sprite ? sprite->name() : std::string("none"));
       }},
      {"SpriteMeshGraphic",
       [](B& b) {
         auto& g = static_cast<orvane::SpriteMeshGraphic&>(b);
         return std::to_string(g.FittedPoints().size()) + " fitted points of " + (g.Sprite ? g.Sprite->name() : std::string("no sprite"));
       },
       {}},
      {"TransformResetter", {}, {}},
      // The localized asset events: what their calls set on the text beside them, and the notes
      // handed to a listener.
      {"LocalizeMaterialEvent", {},
       [](B& b) {
         const auto text = b.GetComponent<ui::TMP_Text>();
         const auto m = text ? text->fontSharedMaterial() : engine::Ref<engine::Material>();
         return "material " + (m ? m->name() : std::string("none"));
       }},
      {"LocalizedTmpAssetBehaviour", {},
       [](B& b) {
         const auto text = b.GetComponent<ui::TMP_Text>();
         const auto f = text ? text->font() : engine::Ref<ui::TMP_FontAsset>();
         return "font " + (f ? f->name() : std::string("none"));
       }},
      {"LocalizeTextAssetEvent", {},
       [](B& b) {
         // Unlike the index operator, find adds no entry, so a missing key still tells "never
         // handed" apart from "none", which means a null asset was handed over.
         const auto it = State().notes.find(&b);
         return "notes " + (it == State().notes.end() ? std::string("never handed") : it->second);
       }},
  };
  return kinds;
}

}  // namespace runner
