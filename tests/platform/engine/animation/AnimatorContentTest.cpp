/*
 * Tests how controller JSON becomes a working controller: state behaviours are created by type
 * name and filled from their fields, malformed content is refused, and files load like parsed
 * JSON. A small shared controller serves as the good case, and a journal filled by the behaviour's
 * callbacks shows which ran and in what order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLoader.h"

using namespace engine;
using nlohmann::json;

namespace {

// One list for the whole process, as the loader creates the behaviours and the test has no direct
// hold on them. A test that reads it must clear it first.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Sets a bool on enter or exit, as the game's parameter behaviours do; fields come from content.
class FlagOnState : public StateMachineBehaviour {
 public:
  std::string param;
  void OnStateEnter(Animator* a, const AnimatorStateInfo& info, int layer) override {
    Journal().push_back("enter " + std::to_string(layer) + (info.IsName("Slash") ? " Slash" : " other"));
    a->SetBool(param, true);
  }
  void OnStateExit(Animator* a, const AnimatorStateInfo&, int) override {
    Journal().push_back("exit");
    a->SetBool(param, false);
  }
};
// Registration lets the loader create the behaviour from the "type" string in the JSON; an
// unregistered name makes the load fail.
ENGINE_REGISTER_TYPE(FlagOnState)

json Minimal() {
  // No defaultState is given, which the loader accepts. Only Slash carries a behaviour, so
  // entering or leaving Idle writes nothing to the journal.
  return json::parse(R"({"name": "M", "parameters": [{"name": "Busy", "type": "Bool"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle"},
      {"name": "Slash", "clip": {"length": 0.5},
       "behaviours": [{"type": "FlagOnState", "fields": {"param": "Busy"}}]}]}]})");
}

}  // namespace

TEST(AnimatorContent, BehavioursRunOnEnterAndExitWithTheirFields) {
  Journal().clear();
  AnimatorControllerLoader::Options options;
  // The loader hands over each new behaviour with its "fields" object. The reference cast throws
  // std::bad_cast if the object is of another type.
  options.applyFields = [](Object& o, const json& fields) {
    dynamic_cast<FlagOnState&>(o).param = fields.at("param").get<std::string>();
  };
  auto controller = AnimatorControllerLoader::Load(Minimal(), options);
  auto animator = GameObject::Create("A")->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
  animator->Play("Slash");
  // Play only files a request; this update makes the switch and runs OnStateEnter, which sets
  // Busy.
  animator->Update(0.1f);
  EXPECT_TRUE(animator->GetBool("Busy"));
  // A fade of zero length leaves Slash at the next update, and OnStateExit then clears Busy.
  animator->CrossFade("Idle", 0.0f);
  animator->Update(0.1f);
  EXPECT_FALSE(animator->GetBool("Busy"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"enter 0 Slash", "exit"}));
}

TEST(AnimatorContent, MalformedControllersFailWithAClearError) {
  // Each text is valid JSON, so the throw has to come from the loader's checks. Some limits are
  // easy to miss: event times are fractions of the clip, so 1.5 lies past its end; an event may
  // carry an int or a float but not both; and a root motion key needs four numbers, a time and
  // three components.
  const char* bad[] = {
      R"([])",
      R"({"name": "X"})",
      R"({"name": "X", "layers": []})",
      R"({"name": "X", "layers": [{"states": []}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"length": 0}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": "Missing"}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"events": [{"time": 1.5, "function": "F"}]}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"events": [{"time": 0.5}]}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"events": [{"function": "F", "int": 1, "float": 2}]}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"events": [{"function": "F", "int": 1.5}]}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "clip": {"rootMotion": {"position": [[0, 1, 2]]}}}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "behaviours": [{"type": "NoSuchType"}]}]}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "Nope"}]}]})",
      R"({"name": "X", "parameters": [{"name": "P", "type": "Vector"}], "layers": [{"name": "L"}]})",
      R"({"name": "X", "parameters": [{"name": "P", "type": "Float"}, {"name": "P", "type": "Bool"}], "layers": [{"name": "L"}]})",
      R"({"name": "X", "layers": [{"name": "L", "states": [{"name": "A", "speed": "fast"}]}]})",
      R"({"name": "X", "override": "unknown"})",
      R"({"name": "X", "override": 5})",
  };
  // nlohmann's parse errors do not derive from std::runtime_error, so a typo in one of these texts
  // would fail the test and not pass by accident.
  for (const char* text : bad) EXPECT_THROW(AnimatorControllerLoader::Load(json::parse(text)), std::runtime_error) << text;
  // Overrides nested inline cannot go on for ever.
  json deep = Minimal();
  // Each turn wraps the last result in one more override, giving 20 levels around a valid
  // controller. Without a depth limit this would load, as every level is well formed.
  for (int i = 0; i < 20; ++i) deep = json{{"name", "O"}, {"override", deep}};
  EXPECT_THROW(AnimatorControllerLoader::Load(deep), std::runtime_error);
  EXPECT_THROW(AnimatorControllerLoader::LoadFile("/nonexistent/controller.json"), std::runtime_error);
}

TEST(AnimatorContent, LoadsFromAFile) {
  const auto path = std::filesystem::temp_directory_path() / ("orvane_anim_" + std::to_string(::getpid()) + ".json");
  {
    // The inner block closes the stream, so the text is on disk before LoadFile opens it.
    std::ofstream out(path);
    out << Minimal().dump();
  }
  auto c = AnimatorControllerLoader::LoadFile(path);
  // The file can go before the checks, since the loaded definition no longer depends on it.
  std::filesystem::remove(path);
  ASSERT_NE(c->definition(), nullptr);
  EXPECT_EQ(c->definition()->layers.at(0).states.size(), 2u);
  EXPECT_EQ(c->name(), "M");
  // The temporary stream closes at the end of this statement. LoadFile has to turn the JSON parse
  // error into a std::runtime_error, which it is not by itself.
  std::ofstream(path) << "{ not json";
  EXPECT_THROW(AnimatorControllerLoader::LoadFile(path), std::runtime_error);
  std::filesystem::remove(path);
}
