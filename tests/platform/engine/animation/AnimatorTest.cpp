/*
 * Drives an Animator through one hand-written controller and checks its states, fades, events,
 * root motion, parameters and clip overrides. State changes are requests that the next update
 * applies, and that same update also advances the new state's time. The tests therefore either
 * count fixed frames of 0.02 s with Player::Step or call Update with an exact amount, using
 * Update(0) to apply a request alone. Expected numbers follow from the clip lengths, event times
 * and motion keys in the JSON.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/AnimatorOverrideController.h"

using namespace engine;
using nlohmann::json;

namespace {

json HeroController() {
  return json::parse(R"({
    "name": "Hero",
    "parameters": [
      {"name": "Speed", "type": "Float", "default": 0.5},
      {"name": "Armed", "type": "Bool", "default": true},
      {"name": "Weapon", "type": "Int", "default": 2},
      {"name": "Attack", "type": "Trigger"},
      {"name": "SpeedScale", "type": "Float", "default": 1}
    ],
    "clips": [
      {"name": "Walk", "length": 1.0, "loop": true,
       "events": [{"time": 0.5, "function": "OnStep", "string": "{\"foot\":\"left\"}"}],
       "rootMotion": {"position": [[0, 0, 0, 0], [1, 0, 0, 2]], "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}}
    ],
    "layers": [
      {"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"length": 2.0, "loop": true}},
        {"name": "Walk", "clip": "Walk", "speedParameter": "SpeedScale", "tag": "Move"},
        {"name": "Slash", "clip": {"name": "Slash", "length": 0.5,
          "events": [{"time": 0.2, "function": "OnHit", "float": 1.5},
                     {"time": 0.4, "function": "OnHit", "int": 7},
                     {"time": 1.0, "function": "OnDone"}]}}
      ]},
      {"name": "Upper", "weight": 0, "states": [{"name": "Aim"}]}
    ]
  })");
}

// Receives the animation events of its object.
class EventLog : public MonoBehaviour {
 public:
  std::vector<std::string> calls;
  std::vector<std::any> args;
  // Maps the function names used in the clip events to methods. A handler may take the payload, as
  // OnStep does, or ignore it, as OnHit does.
  static void RegisterMessages(MessageTable<EventLog>& t) {
    t.Add("OnStep", &EventLog::OnStep).Add("OnHit", &EventLog::OnHit).Add("OnDone", &EventLog::OnDone);
  }
  // Keeps the raw argument before passing the message on, because OnHit and OnDone take none and
  // the payload would otherwise be lost to the test.
  bool ReceiveMessage(std::string_view method, const std::any& arg) override {
    args.push_back(arg);
    return MonoBehaviour::ReceiveMessage(method, arg);
  }
  void OnStep(const std::string& payload) { calls.push_back("OnStep " + payload + " @" + std::to_string(Time::frameCount())); }
  void OnHit() { calls.push_back("OnHit"); }
  void OnDone() { calls.push_back("OnDone @" + std::to_string(Time::frameCount())); }
};
ENGINE_REGISTER_TYPE(EventLog)

struct Rig {
  // Members are built in this order, so the object exists before the animator is added to it. The
  // shared pointer keeps the controller alive as long as the rig; the animator is given a Ref made
  // from the raw pointer.
  std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(HeroController());
  Ref<GameObject> go = GameObject::Create("Hero");
  Ref<Animator> animator = go->AddComponent<Animator>();
  Rig() {
    Player::SetFrameRate(50);  // 0.02 s a frame: state times are exact in tests
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
  }
  AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }
};

}  // namespace

TEST(Animator, StateHashesAreTheFixedNameHash) {
  // The literal is above the range of a signed int, hence the cast to the type StringToHash
  // returns.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811c9dc5u));
  EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash(std::string("Idle")));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
  Rig s;
  const AnimatorStateInfo info = s.Current();
  EXPECT_EQ(info.shortNameHash(), Animator::StringToHash("Idle"));
  // The full path is the layer name, a dot and the state name. IsName accepts this form as well as
  // the short one.
  EXPECT_EQ(info.fullPathHash(), Animator::StringToHash("Base Layer.Idle"));
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_FALSE(info.IsName("Walk"));
  EXPECT_EQ(s.animator->layerCount(), 2);
  EXPECT_EQ(s.animator->GetLayerName(1), "Upper");
  EXPECT_TRUE(s.animator->HasState(0, Animator::StringToHash("Slash")));
}

TEST(Animator, CrossFadeChangesTheCurrentStateOnlyAtTheNextUpdate) {
  Rig s;
  Player::Step();
  s.animator->CrossFadeInFixedTime("Walk", 0.0f);
  EXPECT_TRUE(s.Current().IsName("Idle"));
  Player::Step();
  EXPECT_TRUE(s.Current().IsName("Walk"));
  // Walk lasts 1 s and the frame that made the switch also advanced it, so one 0.02 s frame gives
  // 0.02 and not 0.
  EXPECT_NEAR(s.Current().normalizedTime(), 0.02f, 1e-5f);

  // A blended fade keeps the old state current while it runs.
  s.animator->CrossFadeInFixedTime("Slash", 0.1f, 0, 0.0f);
  // The 0.1 s fade takes five frames: this one starts it, three more leave it running at 0.08 s,
  // and the fifth completes it.
  Player::Step();
  EXPECT_TRUE(s.Current().IsName("Walk"));
  EXPECT_TRUE(s.animator->IsInTransition(0));
  EXPECT_TRUE(s.animator->GetNextAnimatorStateInfo(0).IsName("Slash"));
  Player::Step(3);
  EXPECT_TRUE(s.animator->IsInTransition(0));
  Player::Step();
  EXPECT_TRUE(s.Current().IsName("Slash"));
  EXPECT_FALSE(s.animator->IsInTransition(0));
  // With no transition running there is no next state, and its info reads as hash 0.
  EXPECT_EQ(s.animator->GetNextAnimatorStateInfo(0).fullPathHash(), 0);
  // Slash has been advancing since the fade began, so it becomes current at 0.1 s of its 0.5 s,
  // which is 0.2.
  EXPECT_NEAR(s.Current().normalizedTime(), 0.1f / 0.5f, 1e-4f);

  // A manual update by 0 applies a request without moving time.
  s.animator->Play("Idle", 0, 0.25f);
  s.animator->Update(0.0f);
  EXPECT_TRUE(s.Current().IsName("Idle"));
  EXPECT_FLOAT_EQ(s.Current().normalizedTime(), 0.25f);
}

TEST(Animator, NormalizedTimeKeepsGrowingAndLengthFollowsSpeed) {
  Rig s;
  s.animator->Play("Walk");
  Player::Step(75);  // 1.5 s: the frame that applies a request also advances it
  EXPECT_NEAR(s.Current().normalizedTime(), 1.5f, 1e-3f);
  EXPECT_TRUE(s.Current().loop());
  EXPECT_TRUE(s.Current().IsTag("Move"));
  s.animator->SetFloat("SpeedScale", 2.0f);
  // The reported length is the clip's 1 s divided by the speed parameter's 2, and it changes
  // without an update.
  EXPECT_FLOAT_EQ(s.Current().length(), 0.5f);
  // The animator's own speed multiplies all time, so at 0 the ten frames add nothing.
  s.animator->set_speed(0.0f);
  Player::Step(10);
  EXPECT_NEAR(s.Current().normalizedTime(), 1.5f, 1e-3f);
  // Play with no time keeps the current state's time; with a time it jumps there.
  s.animator->Play("Walk");
  s.animator->Update(0);
  EXPECT_NEAR(s.Current().normalizedTime(), 1.5f, 1e-3f);
  s.animator->Play(0, 0, 0.0f);  // hash 0: the current state
  s.animator->Update(0);
  EXPECT_FLOAT_EQ(s.Current().normalizedTime(), 0.0f);
}

TEST(Animator, EventsFireOncePerPassAtTheirTimeWithTheirPayload) {
  Rig s;
  auto log = s.go->AddComponent<EventLog>();
  s.animator->Play("Walk", 0, 0.0f);
  Player::Step(25);  // frames 1..25 cover [0, 0.5)
  EXPECT_TRUE(log->calls.empty());
  Player::Step(75);  // to 2.0
  // A hundred frames cover [0, 2), which holds the event at 0.5 and 1.5. A frame covers its start
  // but not its end, so 0.5 falls to frame 26, which runs from 0.50 to 0.52.
  ASSERT_EQ(log->calls.size(), 2u);
  EXPECT_EQ(log->calls[0], "OnStep {\"foot\":\"left\"} @26");
  EXPECT_EQ(log->calls[1], "OnStep {\"foot\":\"left\"} @76");
  // One big manual step over three passes fires once per pass.
  log->calls.clear();
  // Time runs from 2 to 5 and crosses 2.5, 3.5 and 4.5.
  s.animator->Update(3.0f);
  EXPECT_EQ(log->calls.size(), 3u);

  // A clip that does not loop fires each event once, the one at its end too.
  log->calls.clear();
  log->args.clear();
  s.animator->Play("Slash", 0, 0.0f);
  Player::Step(60);
  // The end of Slash, 0.5 s, is the start of the 26th frame after Play, so 60 - 26 = 34 frames
  // have passed since OnDone.
  EXPECT_EQ(log->calls, (std::vector<std::string>{"OnHit", "OnHit", "OnDone @" + std::to_string(Time::frameCount() - 34)}));
  ASSERT_EQ(log->args.size(), 3u);
  // The payload keeps the type given in the JSON: float, then int32_t, then an empty any for an
  // event without one. any_cast throws if the type differs.
  EXPECT_FLOAT_EQ(std::any_cast<float>(log->args[0]), 1.5f);
  EXPECT_EQ(std::any_cast<int32_t>(log->args[1]), 7);
  EXPECT_FALSE(log->args[2].has_value());
  // Normalized time goes on past the end of a clip that does not loop: 1.2 s over 0.5 s is 2.4.
  EXPECT_GT(s.Current().normalizedTime(), 2.0f);
}

TEST(Animator, AnEventWithoutReceiverLogsAnError) {
  Rig s;
  s.animator->Play("Slash", 0, 0.0f);
  Debug::ClearCaptured();
  // Thirty frames are 0.6 s, past the first OnHit at 0.1 s, and this object has no component to
  // receive it.
  Player::Step(30);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "AnimationEvent 'OnHit' on animation 'Slash' has no receiver!"));
}

TEST(Animator, RootMotionMovesTheObjectAlongItsFacing) {
  Rig s;
  s.go->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  s.animator->set_applyRootMotion(true);
  s.animator->Play("Walk", 0, 0.0f);
  // Applies the request alone, so that the next update covers exactly half a pass.
  s.animator->Update(0);
  s.animator->Update(0.5f);
  EXPECT_TRUE(s.animator->deltaPosition() == Vector3(1, 0, 0));  // forward is +x after the turn
  EXPECT_NEAR(s.go->transform()->position().x, 1.0f, 1e-4f);
  // Half a pass turns the object by 45 degrees on top of its starting 90.
  EXPECT_NEAR(s.go->transform()->eulerAngles().y, 135.0f, 1e-3f);
  // Across the loop point the deltas add up over the wrap.
  s.go->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
  // From 0.5 to 1.25 is half a pass before the wrap and a quarter after it: 1 + 0.5 units and 45 +
  // 22.5 degrees. Subtracting the end pose from the start pose without minding the wrap would give
  // a backward move.
  s.animator->Update(0.75f);
  EXPECT_NEAR(s.animator->deltaPosition().magnitude(), 1.5f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), s.animator->deltaRotation()), 67.5f, 1e-2f);
}

TEST(Animator, AnimatorMoveHandlerTakesOverRootMotion) {
  struct Mover : MonoBehaviour {
    Vector3 seen;
    int calls = 0;
    // Having this handler hands the motion over to it: the animator still works out the deltas but
    // no longer moves the transform.
    void OnAnimatorMove() override {
      ++calls;
      seen = seen + GetComponent<Animator>()->deltaPosition();
    }
  };
  Rig s;
  auto mover = s.go->AddComponent<Mover>();
  s.animator->set_applyRootMotion(true);
  s.animator->Play("Walk", 0, 0.0f);
  Player::Step(25);  // half a pass
  EXPECT_EQ(mover->calls, 25);
  // Half a pass is 1 unit forward. The object never turns, as the handler applies nothing, so all
  // the deltas add up along z.
  EXPECT_NEAR(mover->seen.z, 1.0f, 1e-3f);
  EXPECT_TRUE(s.go->transform()->position() == Vector3::zero());
}

TEST(Animator, ParametersByNameAndHash) {
  Rig s;
  EXPECT_FLOAT_EQ(s.animator->GetFloat("Speed"), 0.5f);
  EXPECT_TRUE(s.animator->GetBool(Animator::StringToHash("Armed")));
  EXPECT_EQ(s.animator->GetInteger("Weapon"), 2);
  s.animator->SetInteger(Animator::StringToHash("Weapon"), 5);
  s.animator->SetTrigger("Attack");
  // A trigger reads as a bool: true once set, until it is reset or used.
  EXPECT_TRUE(s.animator->GetBool("Attack"));
  s.animator->ResetTrigger("Attack");
  EXPECT_FALSE(s.animator->GetBool("Attack"));
  EXPECT_EQ(s.animator->GetInteger("Weapon"), 5);
  EXPECT_EQ(s.animator->parameterCount(), 5);
  Debug::ClearCaptured();
  s.animator->SetFloat("Missing", 1.0f);
  EXPECT_FLOAT_EQ(s.animator->GetFloat("Missing"), 0.0f);
  // One warning comes from the set and one from the get, which returns 0 for an unknown name.
  EXPECT_EQ(Debug::CountOf(LogType::Warning), 2u);
  s.animator->Play("Nowhere");
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "State could not be found"));
  s.animator->Play("Walk");
  // Rebind puts parameters back to their defaults, so Weapon goes from 5 to 2, and drops the
  // pending Walk request, so the next step leaves Idle current.
  s.animator->Rebind();
  EXPECT_EQ(s.animator->GetInteger("Weapon"), 2);
  Player::Step();
  EXPECT_TRUE(s.Current().IsName("Idle"));
}

TEST(Animator, DisabledAnimatorsStandStillAndStartOverWhenEnabled) {
  Rig s;
  s.animator->Play("Walk", 0, 0.0f);
  Player::Step(10);
  s.animator->set_enabled(false);
  const float t = s.Current().normalizedTime();
  Player::Step(10);
  EXPECT_FLOAT_EQ(s.Current().normalizedTime(), t);
  s.animator->set_enabled(true);
  // Enabling resets the layer to its default state at once, before any frame has run.
  EXPECT_TRUE(s.Current().IsName("Idle"));
  EXPECT_FLOAT_EQ(s.Current().normalizedTime(), 0.0f);
}

TEST(Animator, OverrideControllersReplaceClipsByName) {
  Rig s;
  auto over = AnimatorControllerLoader::Load(
      json::parse(R"({"name": "HeroSword", "override": "hero",
                      "clips": [{"original": "Walk", "clip": {"name": "SwordWalk", "length": 4.0, "loop": true}}]})"),
      AnimatorControllerLoader::Options{[&](const std::string& a) {
                                           // Resolves the address in the "override" key. An
                                           // unknown address gives an empty Ref.
                                           return a == "hero" ? Ref<RuntimeAnimatorController>(s.controller.get())
                                                              : Ref<RuntimeAnimatorController>();
                                         },
                                         {},
                                         {}});
  auto* oc = dynamic_cast<AnimatorOverrideController*>(over.get());
  ASSERT_NE(oc, nullptr);
  EXPECT_EQ(oc->Get("Walk")->name(), "SwordWalk");
  std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>> pairs;
  oc->GetOverrides(pairs);
  EXPECT_EQ(pairs.size(), 3u);  // Idle, Walk, Slash
  s.animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(over.get()));
  s.animator->Play("Walk", 0, 0.0f);
  s.animator->Update(0);
  EXPECT_FLOAT_EQ(s.Current().length(), 4.0f);
  // The clip info names the replacement, although the state still belongs to the original
  // controller and is played by its own name.
  EXPECT_EQ(s.animator->GetCurrentAnimatorClipInfo(0).at(0).clip()->name(), "SwordWalk");
  // Changing a slot takes effect at once; clearing it restores the original.
  oc->Set("Walk", Ref<AnimationClip>());
  // The original Walk clip's 1 s is back without a new Play or update, so the clip is looked up
  // through the override each time.
  EXPECT_FLOAT_EQ(s.Current().length(), 1.0f);
  // An override made by code over the same controller.
  auto byCode = Object::New<AnimatorOverrideController>(Ref<RuntimeAnimatorController>(s.controller.get()));
  auto clip = Object::New<AnimationClip>("Quick");
  clip->set_length(0.25f);
  byCode->Set("Slash", clip);
  EXPECT_EQ(byCode->animationClips().size(), 3u);
  // Clips come in the order the states first use them: Idle, Walk, Slash. A replaced one takes its
  // original's place, so Quick is at index 2.
  EXPECT_EQ(byCode->animationClips()[2], clip);
}
