/*
 * Runs behavior trees parsed from JSON one player tick at a time and checks which task callbacks
 * fired, in what order, and which status the tree then reports. Step and Swap append to one shared
 * journal; StartTree empties it before building a fresh enemy, and Take hands over its contents
 * and leaves it empty, so an expectation covers what happened since the last Take. The task types
 * are registered during static initialization, because parsing refuses a tree whose JSON names an
 * unknown type. Trees meant to run go through Tree, which turns a parse error into a test failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bt/BehaviorTree.h"
#include "bt/TaskRegistry.h"
#include "engine/Engine.h"

using namespace engine;
using bt::TaskStatus;

namespace {

// A function-local static is built on first use, so the journal exists whenever a task first
// writes to it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Runs for `frames` ticks, then ends with `result` (0 fails, 1 succeeds).
struct Step : bt::Action {
  // Number of updates that answer Running before the one that ends the task, so the task needs
  // frames + 1 updates in all.
  int frames = 0;
  int result = 1;
  int ticks_ = 0;
  void OnAwake() override { Journal().push_back(FriendlyName() + ".awake"); }
  void OnStart() override {
    // The same task object is started again by repeaters and restarts. Without this reset a second
    // run would carry on from the old count and end on its first update.
    ticks_ = 0;
    Journal().push_back(FriendlyName() + ".start");
  }
  TaskStatus OnUpdate() override {
    // The old count is compared and then raised: with frames 2 the counts 0 and 1 give Running and
    // the third update ends the task; with frames 0 the first update ends it.
    if (ticks_++ < frames) return TaskStatus::Running;
    return result ? TaskStatus::Success : TaskStatus::Failure;
  }
  void OnEnd() override { Journal().push_back(FriendlyName() + ".end"); }
  // Ties the JSON keys under "fields" to members. A key left out keeps the member's default, so a
  // bare Step succeeds on its first update; ticks_ is run state and stays unlisted.
  static void DescribeFields(bt::TaskFields<Step>& f) { f("frames", &Step::frames)("result", &Step::result); }
};

// Copies a shared float into a shared string, so a test can see a variable travel through tasks.
struct Echo : bt::Action {
  bt::SharedFloat in;
  bt::SharedString out;
  TaskStatus OnUpdate() override {
    // The cast drops the fraction, so 7.0 is written as "7" and not as "7.000000".
    out.SetValue(std::to_string(static_cast<int>(in.Value())));
    return TaskStatus::Success;
  }
  static void DescribeFields(bt::TaskFields<Echo>& f) { f("in", &Echo::in)("out", &Echo::out); }
};

// Installs the next tree in its own tree component, then reads its own field and ends with it
// (a task that begins a battle replaces the tree it runs in this way).
struct Swap : bt::Action {
  // The tree to install is an object, not a JSON field value, so the test hands it over here
  // before the tick and clears it afterwards to let go of the asset.
  static inline Ref<bt::ExternalBehaviorTree> next;
  int result = 1;
  TaskStatus OnUpdate() override {
    // The member read after this call is the point of the task: this object must still be alive
    // although its tree has just been replaced.
    gameObject()->GetComponent<bt::BehaviorTree>()->SetExternalBehavior(next);
    Journal().push_back("swapped");
    return result ? TaskStatus::Success : TaskStatus::Failure;
  }
  static void DescribeFields(bt::TaskFields<Swap>& f) { f("result", &Swap::result); }
};

// The initializer of this constant does the registering, before main starts the tests. The strings
// are the "type" names used in the JSON of the tests.
const bool registered = [] {
  bt::TaskRegistry::Register<Step>("Step");
  bt::TaskRegistry::Register<Echo>("Echo");
  bt::TaskRegistry::Register<Swap>("Swap");
  return true;
}();

// Parses a tree and returns a handle to it, or an empty handle with a recorded test failure when
// the asset is refused.
Ref<bt::ExternalBehaviorTree> Tree(const char* json) {
  std::string error;
  auto asset = bt::ExternalBehaviorTree::FromJson(Json::parse(json), "test", error);
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
  // returns a Ref; the empty case is left by hand on the next line.
  EXPECT_TRUE(asset) << error;
  if (!asset) return {};
  Ref<bt::ExternalBehaviorTree> ref(asset.get());
  // The Ref is made from the raw pointer and the local smart pointer ends with this function, so
  // the asset is handed to Keep before returning.
  Object::Keep(asset);
  return ref;
}

// The journal starts empty with the tree: trees a test before left write their ends as they go.
Ref<bt::BehaviorTree> StartTree(Ref<bt::ExternalBehaviorTree> tree, bool restart = false) {
  Journal().clear();
  auto go = GameObject::Create("Enemy");
  // The object stays inactive until the tree and the restart flag are set, so the component first
  // becomes enabled with its full setup. Activating it builds the tree, which is why awake entries
  // are in the journal before the first tick.
  go->SetActive(false);
  auto t = go->AddComponent<bt::BehaviorTree>();
  t->SetExternalBehavior(tree);
  t->SetRestartWhenComplete(restart);
  go->SetActive(true);
  return t;
}

std::vector<std::string> Take() {
  std::vector<std::string> out;
  // Swapping with an empty vector reads and clears the journal in one go.
  out.swap(Journal());
  return out;
}

}  // namespace

TEST(BehaviorTree, SequenceRunsChildrenInOrderAcrossFrames) {
  ASSERT_TRUE(registered);
  auto t = StartTree(Tree(R"({"root": {"type": "Sequence", "children": [
      {"type": "Step", "name": "a", "fields": {"frames": 2}},
      {"type": "Step", "name": "b"}]}})"));
  // Every task is awakened when the tree is built, including b, whose turn has not come yet.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.awake", "b.awake"}));
  Player::Step();  // a runs (1 of 2)
  Player::Step();  // a runs (2 of 2)
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running);
  Player::Step();  // a succeeds, b starts and succeeds in the same tick
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "a.end", "b.start", "b.end"}));
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Success);
  // Without the restart flag a completed tree stays idle, so further ticks write nothing.
  Player::Step(3);
  EXPECT_TRUE(Take().empty());
}

// Runs a table of composites and decorators for five ticks each and compares the final status and
// the exact order of starts and ends.
TEST(BehaviorTree, SelectorStopsAtTheFirstSuccessAndFailsWhenAllFail) {
  struct Case {
    const char* json;
    TaskStatus status;
    std::vector<std::string> journal;
  };
  // Two cases to read with care: in the failing Parallel, y fails on tick 2 and x, which still has
  // frames left, is ended after it, hence y.end before x.end. A repeating decorator runs its child
  // once per tick, so five ticks give five start and end pairs where it never finishes. A Repeater
  // without endOnFailure uses up its count of 3 and then still reports the child's Failure.
  const std::vector<Case> cases = {
      {R"({"root": {"type": "Selector", "children": [
          {"type": "Step", "name": "x", "fields": {"result": 0}},
          {"type": "Step", "name": "y", "fields": {"frames": 1}},
          {"type": "Step", "name": "z"}]}})",
       TaskStatus::Success,
       {"x.start", "x.end", "y.start", "y.end"}},
      {R"({"root": {"type": "Selector", "children": [
          {"type": "Step", "name": "x", "fields": {"result": 0}},
          {"type": "Inverter", "children": [{"type": "Step", "name": "y"}]}]}})",
       TaskStatus::Failure,
       {"x.start", "x.end", "y.start", "y.end"}},
      {R"({"root": {"type": "Parallel", "children": [
          {"type": "Step", "name": "x", "fields": {"frames": 5}},
          {"type": "Step", "name": "y", "fields": {"frames": 1, "result": 0}}]}})",
       TaskStatus::Failure,
       {"x.start", "y.start", "y.end", "x.end"}},
      {R"({"root": {"type": "Repeater", "fields": {"count": 2}, "children": [{"type": "Step", "name": "r"}]}})",
       TaskStatus::Success,
       {"r.start", "r.end", "r.start", "r.end"}},
      {R"({"root": {"type": "UntilSuccess", "children": [{"type": "Step", "name": "u", "fields": {"result": 0}}]}})",
       TaskStatus::Running,
       {"u.start", "u.end", "u.start", "u.end", "u.start", "u.end", "u.start", "u.end", "u.start", "u.end"}},
      {R"({"root": {"type": "Parallel", "children": [
          {"type": "Step", "name": "x", "fields": {"frames": 1}},
          {"type": "Step", "name": "y", "fields": {"frames": 2}}]}})",
       TaskStatus::Success,
       {"x.start", "y.start", "x.end", "y.end"}},
      {R"({"root": {"type": "Repeater", "fields": {"count": 1, "repeatForever": true},
          "children": [{"type": "Step", "name": "r"}]}})",
       TaskStatus::Running,
       {"r.start", "r.end", "r.start", "r.end", "r.start", "r.end", "r.start", "r.end", "r.start", "r.end"}},
      {R"({"root": {"type": "Repeater", "fields": {"count": 4, "endOnFailure": true},
          "children": [{"type": "Step", "name": "r", "fields": {"result": 0}}]}})",
       TaskStatus::Failure,
       {"r.start", "r.end"}},
      {R"({"root": {"type": "Repeater", "fields": {"count": 3},
          "children": [{"type": "Step", "name": "r", "fields": {"result": 0}}]}})",
       TaskStatus::Failure,
       {"r.start", "r.end", "r.start", "r.end", "r.start", "r.end"}},
      {R"({"root": {"type": "UntilFailure", "children": [{"type": "Step", "name": "u"}]}})",
       TaskStatus::Running,
       {"u.start", "u.end", "u.start", "u.end", "u.start", "u.end", "u.start", "u.end", "u.start", "u.end"}},
      {R"({"root": {"type": "UntilFailure", "children": [{"type": "Step", "name": "u", "fields": {"frames": 1, "result": 0}}]}})",
       TaskStatus::Failure,
       {"u.start", "u.end"}},
  };
  for (const auto& c : cases) {
    auto t = StartTree(Tree(c.json));
    // Drops the awake entries, which the expected journals leave out.
    Take();
    Player::Step(5);
    EXPECT_EQ(t->ExecutionStatus(), c.status) << c.json;
    EXPECT_EQ(Take(), c.journal) << c.json;
    Object::DestroyImmediate(t->gameObject().get());  // a tree still running would write into the next case
    // Destroying a tree that is still running writes end entries; they are dropped here, after the
    // journal was compared.
    Take();
  }
}

// A sequence or selector resumes its running child directly: after a stop, a restart or the child's
// end it must start again from the right child, never resume a remembered one.
TEST(BehaviorTree, ACompositeResumesItsRunningChildAndForgetsItWhenStoppedOrRestarted) {
  for (const char* type : {"Sequence", "Selector"}) {
    // A Sequence moves on when a child succeeds and a Selector when it fails. Giving a the result
    // 1 or 0 to match makes both types go from a to b, so one expected journal serves both.
    const std::string json = std::string(R"({"root": {"type": ")") + type + R"(", "children": [
        {"type": "Step", "name": "a", "fields": {"frames": 1, "result": )" +
                             (std::string(type) == "Sequence" ? "1" : "0") + R"(}},
        {"type": "Step", "name": "b", "fields": {"frames": 2}}]}})";
    auto t = StartTree(Tree(json.c_str()), true);
    Take();
    Player::Step(3);  // a runs and ends, b starts and runs twice
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "a.end", "b.start"})) << type;
    // The end must be written at once, and the composite must forget that b was its running child.
    t->set_enabled(false);  // ends b while it runs
    t->set_enabled(true);
    // Tick 1 leaves a running; on tick 2 a ends and b starts. A remembered child would have shown
    // b.start with no a before it.
    Player::Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.end", "a.start", "a.end", "b.start"})) << type << ": from the first child";
    // b has had one Running update, so tick 1 is its second, tick 2 ends it and the root, tick 3
    // starts a, and tick 4 ends a and starts b.
    Player::Step(4);  // b ends, the root completes and starts again from a on the next tick
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.end", "a.start", "a.end", "b.start"})) << type;
    Object::DestroyImmediate(t->gameObject().get());
    Take();
  }
}

TEST(BehaviorTree, DisableEndsRunningTasksAndEnableRestartsTheTree) {
  // With 100 frames the task cannot finish by itself here, so an end entry can come only from the
  // disabling.
  auto t = StartTree(Tree(R"({"root": {"type": "Step", "name": "s", "fields": {"frames": 100}}})"));
  Player::Step(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.awake", "s.start"}));
  t->set_enabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.end"}));
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Inactive);
  Player::Step(3);
  EXPECT_TRUE(Take().empty());
  t->set_enabled(true);
  Player::Step();
  // There is no second s.awake: enabling again starts the tasks but does not awaken them anew.
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.start"}));

  // Paused on disable: the running task neither ends nor restarts.
  t->SetPauseWhenDisabled(true);
  t->set_enabled(false);
  Player::Step(2);
  t->set_enabled(true);
  Player::Step();
  // An empty journal proves both halves: no s.end on disable and no s.start on enable.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running);
}

// A task that ends on its first update gives one full run per tick, never two in the same tick.
TEST(BehaviorTree, RestartWhenCompleteStartsTheRootAgain) {
  auto t = StartTree(Tree(R"({"root": {"type": "Step", "name": "s"}})"), true);
  Take();
  Player::Step(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.start", "s.end", "s.start", "s.end", "s.start", "s.end"}));
  // The last run has just succeeded, yet a restarting tree reports Running and not Success.
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running);
}

// Follows a value set from outside by name through a bound task field and back out through a
// second variable. The restart flag lets Echo run again on the second tick.
TEST(BehaviorTree, SharedVariablesAreSetByNameAndReadByTasks) {
  auto t = StartTree(Tree(R"({
      "variables": [{"name": "Speed", "type": "Float", "value": 2.5}, {"name": "Said", "type": "String"},
                    {"name": "Target", "type": "GameObject"}],
      "root": {"type": "Echo", "fields": {"in": {"variable": "Speed"}, "out": {"variable": "Said"}}}})"),
               true);
  EXPECT_FLOAT_EQ(std::any_cast<float>(t->GetVariable("Speed")->GetValue()), 2.5f);
  EXPECT_TRUE(t->SetVariableValue("Speed", 7.0f));
  // The type must match the declared one; a refused set returns false and leaves the 7 in place,
  // as the echoed "7" shows.
  EXPECT_FALSE(t->SetVariableValue("Speed", std::string("fast")));
  EXPECT_FALSE(t->SetVariableValue("Missing", 1.0f));
  auto target = GameObject::Create("Player");
  EXPECT_TRUE(t->SetVariableValue("Target", target));
  Player::Step();
  EXPECT_EQ(std::any_cast<std::string>(t->GetVariable("Said")->GetValue()), "7");
  auto v = std::make_shared<bt::SharedVariableT<float>>(9.0f);
  // Echo was bound when the tree was built, so the 9 shows that a variable handed in later under
  // the same name still reaches fields already bound.
  t->SetVariable("Speed", v);
  Player::Step();
  EXPECT_EQ(std::any_cast<std::string>(t->GetVariable("Said")->GetValue()), "9");
}

// An unbound handle keeps its value in itself: copies, the variable behind it and a later binding
// must all see one value, as they did when every handle held a variable.
TEST(BehaviorTree, AnUnboundHandleSharesItsValueWithCopiesItsVariableAndLosesItToABinding) {
  bt::SharedFloat speed{2.0f};
  EXPECT_FALSE(speed.IsShared());
  EXPECT_EQ(speed.Name(), "");
  bt::SharedFloat copy = speed;
  // Assigning a plain float writes through the handle into the shared value; it does not cut the
  // copy loose.
  copy = 3.0f;
  EXPECT_FLOAT_EQ(speed.Value(), 3.0f) << "a copy is a second handle on the same value";
  speed.SetValue(4.0f);
  EXPECT_FLOAT_EQ(copy.Value(), 4.0f);

  bt::SharedInt count{5};
  // Asking for the variable must not fork the value: from here on, writes through the handle show
  // in the variable and the other way round.
  const auto variable = count.Variable();
  EXPECT_EQ(variable->value, 5) << "the value moves into the handle's own variable";
  count = 6;
  EXPECT_EQ(variable->value, 6);
  variable->value = 7;
  EXPECT_EQ(count.Value(), 7);

  bt::SharedFloat bound{1.0f};
  auto treeVariable = std::make_shared<bt::SharedVariableT<float>>(8.0f);
  treeVariable->SetName("Speed");
  // Binding gives up the handle's own 1.0 and shows the variable's 8.0; after that, reads and
  // writes go to the variable.
  ASSERT_TRUE(bound.Bind(treeVariable));
  EXPECT_TRUE(bound.IsShared());
  EXPECT_FLOAT_EQ(bound.Value(), 8.0f);
  treeVariable->value = 9.0f;
  EXPECT_FLOAT_EQ(bound.Value(), 9.0f);
  bound = 10.0f;
  EXPECT_FLOAT_EQ(treeVariable->value, 10.0f);
  EXPECT_FALSE(bound.Bind(std::make_shared<bt::SharedVariableT<int>>(1))) << "another type";
  // A refused Bind leaves the earlier binding as it was.
  EXPECT_FLOAT_EQ(bound.Value(), 10.0f);
}

TEST(BehaviorTree, AnInstalledTreesVariablesAreThereBeforeItRunsAndKeepWhatWasSet) {
  auto go = GameObject::Create("Enemy");
  auto t = go->AddComponent<bt::BehaviorTree>();
  // The object is already active, so without this the tree would start as soon as it is installed.
  t->SetStartWhenEnabled(false);
  EXPECT_EQ(t->GetVariable("Speed"), nullptr) << "no tree installed";
  t->SetExternalBehavior(Tree(R"({
      "variables": [{"name": "Speed", "type": "Float", "value": 2.5}, {"name": "Said", "type": "String"}],
      "root": {"type": "Echo", "fields": {"in": {"variable": "Speed"}, "out": {"variable": "Said"}}}})"));
  ASSERT_NE(t->GetVariable("Speed"), nullptr);
  EXPECT_EQ(t->GetVariable("Speed")->ValueType(), typeid(float));
  EXPECT_FLOAT_EQ(std::any_cast<float>(t->GetVariable("Speed")->GetValue()), 2.5f);
  // The literal 1 is an int, and there is no conversion to the declared float.
  EXPECT_FALSE(t->SetVariableValue("Speed", 1)) << "the declared type holds before the tree runs";
  EXPECT_TRUE(t->SetVariableValue("Speed", 4.0f));
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Inactive);
  t->EnableBehavior();
  Player::Step();
  // Starting the tree must not put the declared 2.5 back over the 4 set before; that would echo
  // "2".
  EXPECT_EQ(std::any_cast<std::string>(t->GetVariable("Said")->GetValue()), "4");
}

TEST(BehaviorTree, AnExternalTreeSwappedAtRunTimeReplacesTheRunningOne) {
  auto first = Tree(R"({"root": {"type": "Step", "name": "first", "fields": {"frames": 100}}})");
  auto second = Tree(R"({"root": {"type": "Step", "name": "second", "fields": {"frames": 100}}})");
  auto t = StartTree(first);
  Player::Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"first.awake", "first.start"}));
  t->SetExternalBehavior(second);
  Player::Step();
  // The old tree is ended before the new one is awakened, so two trees never have running tasks at
  // once in this component.
  EXPECT_EQ(Take(), (std::vector<std::string>{"first.end", "second.awake", "second.start"}));
  EXPECT_EQ(t->ExternalBehavior(), second);
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running);
}

TEST(BehaviorTree, ATaskThatReplacesItsOwnTreeFinishesItsTickAndTheNewTreeRuns) {
  auto first = Tree(R"({"root": {"type": "Sequence", "children": [{"type": "Swap"}, {"type": "Step", "name": "after"}]}})");
  // Must be set before the first tick, when the Swap task reads it.
  Swap::next = Tree(R"({"root": {"type": "Step", "name": "second", "fields": {"frames": 100}}})");
  auto t = StartTree(first);
  Player::Step();
  // The old tree's sequence stops with its swap: nothing after it runs, and its result is not the tree's.
  EXPECT_EQ(Take(), (std::vector<std::string>{"after.awake", "second.awake", "swapped"}));
  EXPECT_EQ(t->ExternalBehavior(), Swap::next);
  // Swap returned Success, but that belongs to the replaced tree and must not complete the new
  // one.
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running);
  Player::Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"second.start"});
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Running) << "the new tree goes on";
  Swap::next = {};
}

TEST(BehaviorTree, UnsoundAssetsAreRefusedWithWhereAndWhy) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each JSON text has one fault, paired with a fragment the message must contain. The "kind" case
  // checks that the path of the faulty node is given, and the "fast" case that the variable is
  // named.
  const std::vector<Case> cases = {
      {R"({})", "needs a \"root\""},
      {R"({"root": {"type": "Fly"}})", "unknown task type \"Fly\""},
      {R"({"root": {"type": "Inverter", "children": [{"type": "Step"}, {"type": "Step"}]}})", "takes one child"},
      {R"({"root": {"type": "Step", "children": [{"type": "Step"}]}})", "takes no children"},
      {R"({"root": {"type": "Sequence", "children": [{"kind": "Step"}]}})", "root/children[0]"},
      {R"({"variables": [{"name": "X", "type": "Quux"}], "root": {"type": "Step"}})", "unknown variable type"},
      {R"({"variables": [{"name": "X", "type": "Float", "value": "fast"}], "root": {"type": "Step"}})", "X"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(bt::ExternalBehaviorTree::FromJson(Json::parse(c.json), "bad.json", error)) << c.json;
    // Only a fragment is searched for, so the wording around it can change without breaking the
    // test.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A field bound to a variable the tree does not have is an error of the build, not a crash.
  auto t = StartTree(Tree(R"({"root": {"type": "Echo", "fields": {"in": {"variable": "Nope"}}}})"));
  // The asset itself parses, since names are resolved later when the tree is built on activation.
  // The failed build leaves the tree Inactive and logs an error.
  EXPECT_EQ(t->ExecutionStatus(), TaskStatus::Inactive);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "no tree variable"));
}

TEST(BehaviorTree, LoadsFromAFile) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("bt-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // Each stream is a temporary that ends with its statement, so both files are flushed and
    // closed before they are loaded.
    std::ofstream(dir / "tree.json") << R"({"root": {"type": "Step", "name": "f"}})";
    std::ofstream(dir / "broken.json") << R"({"root": )";
  }
  std::string error;
  auto ok = bt::ExternalBehaviorTree::Load(dir / "tree.json", error);
  EXPECT_TRUE(ok) << error;
  // Text that breaks off must come back as an empty result with an error naming the file, not as
  // an exception.
  EXPECT_FALSE(bt::ExternalBehaviorTree::Load(dir / "broken.json", error));
  EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}
