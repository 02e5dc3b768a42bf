/*
 * Puts a scene of small utility components through their paces and turns what each did into text.
 * DriveUtilitySamples is meant to be called repeatedly while the scene runs: its first call
 * subscribes to the components' events, and one later call makes a single round of calls on them.
 * What the events and calls show is kept in one static record, keyed by component address. The
 * table from UtilitySampleKinds pairs a type name with up to two functions that describe a
 * component, from its live state or from that record, so the record's texts mean little before the
 * driving has been done.
 */
#include "ReportText.h"
#include "SampleKind.h"

#include <cstdio>
#include <map>

#include "boot/scenes/AssetInstantiator.h"
#include "boot/scenes/SceneDirector.h"
#include "character/commands/DriverComponentB.h"
#include "character/commands/ScriptedCommandSource.h"
#include "character/presentation/PrefixedTextRelay.h"
#include "character/utilities/BehaviourStateLabel.h"
#include "character/utilities/DelayStep.h"
#include "character/utilities/SelfAnnouncer.h"
#include "character/utilities/TriggerChannelRelay.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "field/map/PlatformVariantComponent.h"
#include "field/stage/LayerUtil.h"
#include "field/stage/SimpleCommandForwarder.h"
#include "foundation/character/AnimatorGroupControl.h"
#include "foundation/character/CameraDepthScaler.h"
#include "foundation/character/NamedPrefabTable.h"
#include "foundation/core/collections/DictionarySampleComponent.h"
#include "gameplay/stats/ParameterModelComponent.h"
#include "presentation/hud/ActivateSelf.h"
#include "presentation/records/DefaultsHolderA.h"
#include "presentation/records/DefaultsHolderB.h"
#include "presentation/scene/PrefabList.h"
#include "presentation/scene/TextChannel.h"
#include "presentation/scene/TextChannelConsumer.h"
#include "presentation/sound/SoundEventSet.h"
#include "presentation/widgets/ComponentToggle.h"
#include "presentation/widgets/DotRing.h"
#include "presentation/widgets/UiSpinner.h"
#include "sound/SoundManager.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/hud/widgets/CanvasGroupFader.h"
#include "ui/hud/widgets/TaggedCameraCanvas.h"
#include "ui/info/widgets/ShowObjectAction.h"
#include "ui/menu/shop/BasicStateRunnerHolder.h"
#include "ui/menu/widgets/AspectCanvasScaler.h"
#include "ui/menu/widgets/AspectScaler.h"
#include "ui/menu/widgets/TuningDefaults.h"
#include "ui/menu/widgets/TweenHelper.h"
#include "engine/rendering/Camera.h"

namespace runner {
namespace {

using B = engine::MonoBehaviour;

// The calls below come a second into the scene at the earliest.
constexpr int kCallFrame = 60;

// Fixed(0.5f) gives "0.50". snprintf cuts anything longer than 31 characters instead of running
// past the buffer.
std::string Fixed(float v, int decimals = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Reads the object's own switch, not its parents': an active object under an inactive parent is
// still "on". A null pointer gives "gone".
std::string OnOff(const engine::GameObject* go) { return go ? (go->activeSelf() ? "on" : "off") : "gone"; }

// Lists direct children only, in sibling order. A null parent and a parent without children both
// give "nothing".
std::string Names(const engine::Transform* parent) {
  std::string text;
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i) text += (text.empty() ? "" : " ") + parent->GetChild(i)->gameObject()->name();
  return text.empty() ? std::string("nothing") : text;
}

// What the calls and the subscriptions saw, by component.
struct Seen {
  // The keys are bare addresses, never dereferenced, so an entry may outlive its component. They
  // are stored from the component's own type and looked up from its MonoBehaviour base, so both
  // pointers must give the same address or the lookup misses.
  std::map<const void*, int> announcements, commands, moves;
  // Frame numbers, not durations: the report subtracts one from the other.
  std::map<const void*, int> waitStarted, waitEnded;
  std::map<const void*, std::string> made, renamed;
  std::map<const void*, std::vector<std::string>> texts;
  bool subscribed = false;
  bool called = false;
};
// One record for the whole process, made on first use and not reset. Its two flags therefore stay
// set, and neither the subscriptions nor the calls are repeated if the scene is entered again.
Seen& State() {
  static Seen seen;
  return seen;
}

// Takes the reference by value, so the coroutine holds its own copy while suspended. The key is
// taken before the wait, so nothing has to be read from the component once the wait has ended.
task::Task<void> Wait(engine::Ref<orvane::DelayStep> step) {
  const void* key = step.get();
  co_await step->WaitAsync();
  State().waitEnded[key] = engine::Time::frameCount();
}

// The subscriptions a listener of the game would hold, from the scene's first frame.
void Subscribe() {
  // The callbacks capture only the address and write to the static record, so they hold no
  // reference to the component. As this runs once, a component that appears later is not listened
  // to.
  Each<orvane::SelfAnnouncer>([](orvane::SelfAnnouncer& a) {
    const void* key = &a;
    // The zero is written before subscribing, so an announcement delivered during the subscription
    // would not be wiped.
    State().announcements[key] = 0;
    a.Announced.Subscribe([key](const engine::Ref<orvane::SelfAnnouncer>&) { ++State().announcements[key]; });
  });
  Each<orvane::TextChannel>([](orvane::TextChannel& c) {
    const void* key = &c;
    c.Text.Subscribe([key](const std::string& text) { State().texts[key].push_back(text); });
  });
  Each<orvane::ScriptedCommandSource>([](orvane::ScriptedCommandSource& s) {
    const void* key = &s;
    // Only the held command is counted; other events on the same stream are ignored.
    s.Commands.Subscribe([key](orvane::CharacterEvent e) {
      if (static_cast<int>(e) == orvane::ScriptedCommandSource::HeldCommand) ++State().commands[key];
    });
    // Counts each value published, whatever the vector holds, so a zero move counts as well.
    s.MoveInput.Subscribe([key](const engine::Vector2&) { ++State().moves[key]; });
  });
}

// The calls the game's code makes on these utilities (the HUD shows a badge, a menu switches a
// component, a score is written, a sound played, prefabs made, a scene step waited on, a shop's
// runner made, the popup flashed, the event canvas told of a companion).
void Call() {
  Each<orvane::ActivateSelf>([](orvane::ActivateSelf& a) { a.Show(); });
  Each<orvane::ComponentToggle>([](orvane::ComponentToggle& t) { t.SetEnabled(false); });
  Each<orvane::PrefixedTextRelay>([](orvane::PrefixedTextRelay& r) { r.SetText("7"); });
  Each<orvane::SoundEventSet>([](orvane::SoundEventSet& s) { s.PlayThird(); });
  Each<orvane::AssetInstantiator>([](orvane::AssetInstantiator& a) {
    a.InstantiateGroup();
    a.InstantiateSingle();
  });
  Each<orvane::PrefabList>([](orvane::PrefabList& l) {
    // An instantiation that returns nothing is recorded as "nothing", the same word the report
    // uses when no entry exists.
    const auto made = l.Instantiate(0);
    State().made[&l] = made ? made->name() : "nothing";
  });
  Each<orvane::DelayStep>([](orvane::DelayStep& d) {
    // The start frame is noted here and the end frame in Wait. The task is forgotten, so the
    // remaining calls go ahead in this frame without waiting for it.
    State().waitStarted[&d] = engine::Time::frameCount();
    Wait(engine::Ref<orvane::DelayStep>(&d)).Forget();
  });
  Each<orvane::BasicStateRunnerHolder>([](orvane::BasicStateRunnerHolder& h) { h.CreateRunner(5); });
  // The fade is not awaited, so it runs alongside the spin.
  Each<orvane::TweenHelper>([](orvane::TweenHelper& t) {
    t.StartSpin();
    t.FadeInAsync().Forget();
  });
  Each<orvane::TaggedCameraCanvas>([](orvane::TaggedCameraCanvas& c) { c.OnObjectReported(engine::GameObject::Find("Mate")); });
  Each<orvane::ParameterModelComponent>([](orvane::ParameterModelComponent& m) {
    // The name is read back from the model after the write, so the report shows what the model
    // really holds and not just what was asked for.
    m.Model.Name.SetValue("Other");
    State().renamed[&m] = m.Model.Name.Value();
  });
}

const engine::MonoBehaviour* WatchedOf(orvane::BehaviourStateLabel& l) { return l.Watched.get(); }

}  // namespace

// Call it with the number of frames spent in the scene. Both stages are guarded by flags, so
// calling it each frame is expected and costs little once they are set.
void DriveUtilitySamples(int framesIn) {
  Seen& seen = State();
  if (!seen.subscribed) {
    seen.subscribed = true;
    Subscribe();
  }
  // After the switch into the scene has ended: what is made while it runs goes with the scene it leaves.
  const auto director = orvane::SceneDirector::Instance();
  // The frame test is a lower bound, so a busy director only delays the calls: busy at frame 60
  // and free at 75, they are made at 75. Without a director there is no switch to wait for.
  if (!seen.called && framesIn >= kCallFrame && (!director || !director->IsBusy())) {
    seen.called = true;
    Call();
  }
}

// Built on the first call and kept for the process, so the returned reference stays valid. The
// functions cast the base reference down unchecked: each must be given a component of the type its
// entry names. An entry may leave either function empty, and a caller has to test for that.
const std::vector<SampleKind>& UtilitySampleKinds() {
  static const std::vector<SampleKind> kinds = {
      {"ActivateSelf", {}, [](B& b) { return OnOff(b.gameObject().get()); }},
      {"ComponentToggle", {},
       [](B& b) { return std::string(static_cast<orvane::ComponentToggle&>(b).IsEnabled() ? "target on" : "target off"); }},
      {"BehaviourStateLabel",
       [](B& b) {
         // The watched behaviour is named by its type, not by its object.
         const auto* watched = WatchedOf(static_cast<orvane::BehaviourStateLabel&>(b));
         return "watching " + (watched ? watched->TypeName() : std::string("nothing"));
       },
       [](B& b) {
         auto& l = static_cast<orvane::BehaviourStateLabel&>(b);
         // A missing label and an empty one both print as ''.
         return "'" + (l.Label ? l.Label->text() : std::string()) + "'";
       }},
      {"TuningDefaults",
       [](B& b) {
         auto& t = static_cast<orvane::TuningDefaults&>(b);
         return "values " + Fixed(t.Value1, 1) + " " + Fixed(t.Value2, 1) + " " + Fixed(t.Value3, 1) + " " + Fixed(t.Value4, 1) + " " +
                Fixed(t.Value5, 1) + " " + Fixed(t.Value6, 1) + " " + std::to_string(t.Count1) + " " + std::to_string(t.Count2) + " " +
                Fixed(t.GetValue9(), 1) + " " + Fixed(t.GetValue10(), 1);
       },
       {}},
      {"DelayStep",
       [](B& b) {
         const auto& s = State();
         const auto started = s.waitStarted.find(&b), ended = s.waitEnded.find(&b);
         // No start means Call has not reached this step; a start without an end means the
         // coroutine is still suspended. Started at frame 60 and ended at 90, it reads "waited 30
         // frames".
         if (started == s.waitStarted.end()) return std::string("never waited on");
         if (ended == s.waitEnded.end()) return std::string("still waiting");
         return "waited " + std::to_string(ended->second - started->second) + " frames";
       },
       {}},
      {"DictionarySampleComponent",
       [](B& b) {
         std::string text;
         for (const auto& [key, value] : static_cast<orvane::DictionarySampleComponent&>(b).Texts())
           text += (text.empty() ? "" : ", ") + key + " = " + value;
         return "texts " + text;
       },
       {}},
      {"DefaultsHolderA",
       [](B& b) {
         const auto& r = static_cast<orvane::DefaultsHolderA&>(b).Record;
         return "values " + Fixed(r.Value1, 1) + " " + Fixed(r.Value2, 1) + " " + Fixed(r.Value3, 1) + " " + Fixed(r.Value4, 1) + " " +
                Fixed(r.Value5, 1) + " " + Fixed(r.Value6, 1) + " " + Fixed(r.Value7, 1) + " " + Fixed(r.Value8, 1);
       },
       {}},
      {"DefaultsHolderB",
       [](B& b) {
         const auto& r = static_cast<orvane::DefaultsHolderB&>(b).Record;
         // Only groups 1 and 4 of the record are printed.
         return "group 1 count " + std::to_string(r.Group1.Count) + " scale " + Fixed(r.Group1.Scale, 1) + ", group 4 count " +
                std::to_string(r.Group4.Count) + " scale " + Fixed(r.Group4.Scale, 1);
       },
       {}},
      {"DriverComponentB", {}, {}},
      {"SimpleCommandForwarder",
       [](B& b) {
         auto& f = static_cast<orvane::SimpleCommandForwarder&>(b);
         // The second half is the forwarder's own answer and is not worked out from the type name
         // printed before it.
         return "driver " + (f.Driver ? f.Driver->TypeName() : std::string("none")) +
                (f.IsDriverAbsentOrKnown() ? ", a standard one" : ", not a standard one");
       },
       {}},
      {"ScriptedCommandSource",
       [](B& b) {
         const auto& s = State();
         // Entries appear only with the first counted event, so a missing one means 0. The maps
         // are const here, which rules out operator[] and its habit of inserting.
         const auto count = [&](const std::map<const void*, int>& m) {
           const auto it = m.find(&b);
           return it == m.end() ? 0 : it->second;
         };
         return std::to_string(count(s.commands)) + " held commands, " + std::to_string(count(s.moves)) + " moves";
       },
       {}},
      {"ParameterModelComponent",
       [](B& b) {
         const auto it = State().renamed.find(&b);
         return it == State().renamed.end() ? std::string("never renamed") : "renamed Other, reads " + it->second;
       },
       [](B& b) { return "name " + static_cast<orvane::ParameterModelComponent&>(b).Model.Name.Value(); }},
      {"LayerUtil",
       [](B& b) {
         auto& l = static_cast<orvane::LayerUtil&>(b);
         return l.Target ? l.Target->gameObject()->name() + " on layer " + std::to_string(l.Target->gameObject()->layer()) : std::string("no target");
       },
       {}},
      {"AssetInstantiator",
       [](B& b) {
         auto& a = static_cast<orvane::AssetInstantiator&>(b);
         // "under nothing" means no parent is set, while a parent's name followed by ": nothing"
         // means it is set but has no children.
         return "under " + (a.Parent ? a.Parent->name() + ": " + Names(a.Parent->transformPtr()) : std::string("nothing"));
       },
       [](B& b) {
         auto& a = static_cast<orvane::AssetInstantiator&>(b);
         return a.Parent ? Names(a.Parent->transformPtr()) : std::string();
       }},
      {"NamedPrefabTable",
       [](B& b) {
         auto& t = static_cast<orvane::NamedPrefabTable&>(b);
         // Two lookups, so the text shows both what Stamp resolves to and whether the second name
         // resolves at all.
         const auto found = t.Find("Stamp");
         return "Stamp finds " + (found ? found->name() : std::string("nothing")) + ", Missing finds " +
                (t.Find("Missing") ? std::string("something") : std::string("nothing"));
       },
       {}},
      {"PrefabList",
       [](B& b) {
         const auto it = State().made.find(&b);
         return "made " + (it == State().made.end() ? std::string("nothing") : it->second);
       },
       {}},
      {"BasicStateRunnerHolder",
       [](B& b) {
         const auto* runner = static_cast<orvane::BasicStateRunnerHolder&>(b).Runner();
         // The kind and id are read from the runner itself, not from the number passed to
         // CreateRunner.
         return runner ? "runner kind " + std::to_string(runner->Kind) + " id " + std::to_string(runner->Id) : std::string("no runner");
       },
       {}},
      {"SelfAnnouncer",
       [](B& b) {
         const auto it = State().announcements.find(&b);
         return "announced " + std::to_string(it == State().announcements.end() ? 0 : it->second) + " times";
       },
       {}},
      {"ShowObjectAction", {},
       [](B& b) { return "target " + OnOff(static_cast<orvane::ShowObjectAction&>(b).Target.get()); }},
      {"TriggerChannelRelay",
       [](B& b) {
         auto& r = static_cast<orvane::TriggerChannelRelay&>(b);
         std::string text;
         // Channels are numbered from 1, the last included. One without handlers is skipped even
         // if its flag is on. Two handlers on channel 1 and one on channel 3 with its flag give
         // "channel 1 2 handlers, channel 3 1 handlers flag on".
         for (int n = 1; n <= orvane::TriggerChannelRelay::ChannelCount; ++n) {
           const auto& c = r.Channel(n);
           if (c.Handlers.empty()) continue;
           text += (text.empty() ? "channel " : ", channel ") + std::to_string(n) + " " + std::to_string(c.Handlers.size()) +
                   " handlers" + (c.Flag ? " flag on" : "");
         }
         return text.empty() ? std::string("no handlers") : text;
       },
       {}},
      {"TriggerHandler", {}, {}},
      {"TextChannel",
       [](B& b) {
         // What its observers were handed: the value at subscription first.
         std::string text;
         // A channel that was never subscribed to gets an empty list here, and nothing follows
         // "handed". A channel handed a and then b reads "handed 'a', 'b'".
         for (const auto& t : State().texts[&b]) text += (text.empty() ? "'" : ", '") + t + "'";
         return "holds '" + static_cast<orvane::TextChannel&>(b).Text.Value() + "', handed " + text;
       },
       {}},
      {"TextChannelConsumer", {},
       [](B& b) { return "took '" + static_cast<orvane::TextChannelConsumer&>(b).LastText() + "'"; }},
      {"PrefixedTextRelay", {},
       [](B& b) {
         auto& r = static_cast<orvane::PrefixedTextRelay&>(b);
         return "'" + (r.Text ? r.Text->text() : std::string()) + "'";
       }},
      {"AnimatorGroupControl", {},
       [](B& b) {
         std::string text;
         // Empty references are skipped. The same integer parameter is read from each animator, so
         // one that did not follow the group stands out.
         for (const auto& a : static_cast<orvane::AnimatorGroupControl&>(b).Animators)
           if (a)
             text += (text.empty() ? "" : ", ") + a->gameObject()->name() + " state " +
                     std::to_string(a->GetInteger(orvane::AnimatorGroupControl::IntegerName));
         return text;
       }},
      {"SoundEventSet",
       [](B& b) {
         // The requests the sound kit recorded for the set's events.
         std::string text;
         const auto& events = static_cast<orvane::SoundEventSet&>(b).Events;
         // Going through the requests on the outside keeps the text in the order they were
         // recorded. The match is by event name alone, so a request made elsewhere for an event of
         // the same name is listed too.
         for (const auto& call : sound::SoundManager::Recorded())
           for (const auto& e : events)
             if (e && call.eventName == e->GetName()) {
               text += (text.empty() ? "" : ", ") + call.operation + " " + call.eventName;
               // Lists a request once even when two events of the set share its name.
               break;
             }
         return text.empty() ? std::string("no requests") : text;
       },
       {}},
      {"TweenHelper",
       [](B& b) {
         auto& t = static_cast<orvane::TweenHelper&>(b);
         return t.SpinTransform ? "icon rotation " + PositionText(t.SpinTransform->eulerAngles()) : std::string("no icon");
       },
       [](B& b) {
         auto& t = static_cast<orvane::TweenHelper&>(b);
         if (!t.Fader) return std::string("no fader");
         const float a = t.Fader->Alpha();
         // The margins let a fade that stops just short of its end count as finished: 0.03 is
         // "hidden", 0.97 "shown", and 0.5 or exactly 0.05 "fading".
         return std::string(a < 0.05f ? "hidden" : a > 0.95f ? "shown" : "fading");
       }},
      {"PlatformVariantComponent",
       [](B& b) {
         // Tells which variant the component's settings select, not the platform the program runs
         // on.
         return std::string(static_cast<orvane::PlatformVariantComponent&>(b).Settings.ForSwitch ? "for the Switch"
                                                                                                  : "for the other platforms");
       },
       {}},
      {"UiSpinner",
       [](B& b) {
         auto& s = static_cast<orvane::UiSpinner&>(b);
         // A spinner without a tween counts as still. Without a target the rotation is left out.
         return std::string(s.Tween() && s.Tween()->IsPlaying() ? "turning" : "still") +
                (s.Target ? ", rotation " + PositionText(s.Target->transform()->eulerAngles()) : std::string());
       },
       {}},
      {"DotRing",
       [](B& b) {
         const auto& dots = static_cast<orvane::DotRing&>(b).Elements();
         // The count includes empty references, which the loop then skips, so fewer positions than
         // dots may follow.
         std::string text = std::to_string(dots.size()) + " dots";
         for (const auto& d : dots)
           if (d) text += ", " + PositionText(d->transform()->localPosition()) + " alpha " + Fixed(d->color().a, 1);
         return text;
       },
       {}},
      {"AspectCanvasScaler",
       [](B& b) {
         auto& c = static_cast<orvane::AspectCanvasScaler&>(b);
         const auto canvas = c.GetComponent<ui::Canvas>();
         // A missing canvas shows as a scale of 0.000.
         return "match " + Fixed(c.matchWidthOrHeight()) + ", canvas scale " + Fixed(canvas ? canvas->scaleFactor() : 0.0f, 3);
       },
       {}},
      {"AspectScaler",
       [](B& b) {
         auto& s = static_cast<orvane::AspectScaler&>(b);
         std::string text = "factor " + Fixed(orvane::AspectScaler::Factor());
         // Pointers to the two references avoid copying them. A target that is not set is left out
         // of the text.
         for (const auto* t : {&s.VerticalTarget1, &s.HorizontalTarget1})
           if (*t) text += ", " + (*t)->gameObject()->name() + " scale " + PositionText((*t)->localScale());
         return text;
       },
       {}},
      {"CameraDepthScaler",
       [](B& b) {
         auto& d = static_cast<orvane::CameraDepthScaler&>(b);
         const engine::Camera* camera = engine::Camera::main();
         if (!camera) return std::string("no main camera");
         // Depth, reference and scale are printed side by side so the scaling can be checked by
         // eye. The depth is the z of the object's viewport position, taken from the camera that
         // is main at the time of the call.
         return "depth " + Fixed(camera->WorldToViewportPoint(b.transform()->position()).z) + " of reference " +
                Fixed(d.ReferenceDepth) + ", scale " + PositionText(b.transform()->localScale());
       },
       {}},
      {"TaggedCameraCanvas",
       [](B& b) {
         auto& c = static_cast<orvane::TaggedCameraCanvas&>(b);
         // The empty reference lets a missing canvas and a canvas without a camera share the
         // answer "none".
         const auto camera = c.canvas ? c.canvas->worldCamera() : engine::Ref<engine::Camera>();
         return "camera " + (camera ? camera->gameObject()->name() : std::string("none"));
       },
       [](B& b) {
         auto& c = static_cast<orvane::TaggedCameraCanvas&>(b);
         // A missing object adds no text, but the space between the two stays.
         return (c.objectA ? c.objectA->name() + " " + OnOff(c.objectA.get()) : std::string()) + " " +
                (c.objectB ? c.objectB->name() + " " + OnOff(c.objectB.get()) : std::string());
       }},
  };
  return kinds;
}

}  // namespace runner
