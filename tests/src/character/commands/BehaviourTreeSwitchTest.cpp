/*
 * Follows a command from a behaviour tree through BehaviourTreeSwitch and the forwarder to the
 * character, and checks when the switch starts, pauses and feeds its tree. A small task publishes
 * one command as it starts, which makes a running tree visible from outside. The switch gives the
 * tree two character variables, itself and its target, and remembers what it gave so that it does
 * not repeat it. It needs a frame or a Reset to take hold of its tree before any of this works.
 */
#include "CommandsFixture.h"

#include "character/ai/BehaviourTreeSwitch.h"

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"
#include "bt/TaskRegistry.h"

#include <stdexcept>

namespace cmdtest {
namespace {

using Commands = std::vector<int32_t>;

// Publishes its command into the object's command source when it starts, as the AI tasks do, then runs on.
struct PublishCommand : bt::Action {
    int command = 0;
    void OnStart() override { gameObject()->GetComponent<BehaviourTreeSwitch>()->Publish(command); }
    // The task never finishes, so the tree keeps its Running status and the command is published
    // once per start.
    bt::TaskStatus OnUpdate() override { return bt::TaskStatus::Running; }
    static void DescribeFields(bt::TaskFields<PublishCommand>& f) { f("command", &PublishCommand::command); }
};

// The comma expression runs the registration while globals are initialised, before any test parses
// JSON that names this task type.
const bool registered = (bt::TaskRegistry::Register<PublishCommand>("PublishCommand"), true);

Ref<bt::ExternalBehaviorTree> Tree(const char* json) {
    std::string error;
    auto asset = bt::ExternalBehaviorTree::FromJson(Json::parse(json), "enemy", error);
    EXPECT_TRUE(asset) << error;
    // The local shared pointer ends with this function, so the asset is handed to Keep before a
    // Ref to it is returned.
    Object::Keep(asset);
    return Ref<bt::ExternalBehaviorTree>(asset.get());
}

constexpr const char* CharacterTree = R"({
    "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"}],
    "root": {"type": "PublishCommand", "fields": {"command": 22}}})";

// An enemy: a character with a forwarder, the behaviour-tree component (waiting) and the switch.
struct Enemy : Body {
    Ref<bt::BehaviorTree> tree;
    Ref<BehaviourTreeSwitch> treeSwitch;

    explicit Enemy(const char* json = CharacterTree) : Body("Enemy") {
        tree = object->AddComponent<bt::BehaviorTree>();
        // The tree must not start by itself when the object is enabled; the tests are about the
        // switch starting it.
        tree->SetStartWhenEnabled(false);
        tree->SetExternalBehavior(Tree(json));
        treeSwitch = object->AddComponent<BehaviourTreeSwitch>();
        Drive(treeSwitch);
    }
    Ref<CharacterBase> Variable(const char* name) const {
        // The variable must exist and hold a character: the pointer is not checked, and any_cast
        // throws on another type.
        return std::any_cast<Ref<CharacterBase>>(tree->GetVariable(name)->GetValue());
    }
};

using TreeSwitchTest = CommandTest;

TEST_F(TreeSwitchTest, AStartedTreeDrivesItsCharacterThroughTheSwitchWhilePauseAndEnableSwitchIt) {
    Enemy enemy;
    // The flag is set after the component was added and still works, because it is read when the
    // first frame runs.
    enemy.treeSwitch->StartOnAwake = true;
    Frame();
    EXPECT_EQ(enemy.tree->ExecutionStatus(), bt::TaskStatus::Running);
    EXPECT_EQ(enemy.Variable(BehaviourTreeSwitch::SelfVariable), enemy.character);
    Frame();
    EXPECT_EQ(enemy.character->commands, (Commands{22})) << "the tree's command, one frame later";

    enemy.treeSwitch->Pause();
    EXPECT_FALSE(enemy.tree->enabled());
    // Dropping the command already received means that whatever the list holds after three more
    // frames would come from the paused tree.
    enemy.Clear();
    Frame(3);
    EXPECT_TRUE(enemy.character->commands.empty()) << "a paused tree publishes nothing";
    enemy.treeSwitch->Enable();
    EXPECT_TRUE(enemy.tree->enabled());
    EXPECT_EQ(enemy.tree->ExecutionStatus(), bt::TaskStatus::Running);

    // Both directions are tried with the switch disabled, since a check in Pause alone would let
    // Enable start a tree that was turned off elsewhere.
    enemy.treeSwitch->set_enabled(false);
    enemy.treeSwitch->Pause();
    EXPECT_TRUE(enemy.tree->enabled()) << "a disabled switch leaves the tree running";
    enemy.tree->set_enabled(false);
    enemy.treeSwitch->Enable();
    EXPECT_FALSE(enemy.tree->enabled()) << "nor does it start it";
}

TEST_F(TreeSwitchTest, TheTargetIsPushedOnlyWhenItChanges) {
    Enemy enemy;
    Body hero("Hero", true);
    Frame();  // the switch takes its tree
    enemy.treeSwitch->Target = hero.object;
    enemy.treeSwitch->Refresh();
    EXPECT_EQ(enemy.Variable(BehaviourTreeSwitch::TargetVariable), hero.character);
    EXPECT_EQ(enemy.Variable(BehaviourTreeSwitch::SelfVariable), enemy.character);

    // Emptying both variables behind the switch's back works as a probe: a Refresh that wrote them
    // again would fill them.
    enemy.tree->SetVariableValue(BehaviourTreeSwitch::TargetVariable, Ref<CharacterBase>());
    enemy.tree->SetVariableValue(BehaviourTreeSwitch::SelfVariable, Ref<CharacterBase>());
    enemy.treeSwitch->Refresh();
    EXPECT_FALSE(enemy.Variable(BehaviourTreeSwitch::TargetVariable)) << "the same target is not pushed again";
    EXPECT_FALSE(enemy.Variable(BehaviourTreeSwitch::SelfVariable)) << "the self is pushed once per start";

    enemy.treeSwitch->Target = hero.object;
    enemy.treeSwitch->Refresh();
    enemy.tree->SetVariableValue(BehaviourTreeSwitch::TargetVariable, Ref<CharacterBase>(hero.character));
    // An empty target updates AppliedTarget but leaves the tree's variable alone, so the tree goes
    // on with the last character it was given.
    enemy.treeSwitch->Target = {};
    enemy.treeSwitch->Refresh();
    EXPECT_FALSE(enemy.treeSwitch->AppliedTarget) << "the change is recorded";
    EXPECT_EQ(enemy.Variable(BehaviourTreeSwitch::TargetVariable), hero.character) << "the old target stays";

    // This target exists but has no character, so unlike an empty one it does overwrite the
    // variable, with an empty reference.
    auto plain = GameObject::Create("Rock");
    enemy.treeSwitch->Target = plain;
    enemy.treeSwitch->Refresh();
    EXPECT_FALSE(enemy.Variable(BehaviourTreeSwitch::TargetVariable)) << "a target without a character";
}

TEST_F(TreeSwitchTest, ASwitchWithoutATreeTurnsItselfOffAndATreeWithoutItsVariablesFails) {
    auto bare = GameObject::Create("Bare")->AddComponent<BehaviourTreeSwitch>();
    Frame();
    EXPECT_FALSE(bare->enabled());
    bare->Refresh();  // no tree: nothing

    Enemy enemy(R"({"variables": [{"name": "SelfCharacter", "type": "Float"}], "root": {"type": "Sequence"}})");
    // Reset finds the tree at once, so the following calls can be made without running a frame.
    enemy.treeSwitch->Reset();
    EXPECT_TRUE(enemy.treeSwitch->enabled());
    EXPECT_EQ(enemy.treeSwitch->Tree, enemy.tree);
    EXPECT_THROW(enemy.treeSwitch->Refresh(), std::logic_error) << "the self variable has another type";
    // Filling in SelfCharacter by hand makes it look already given, which lets Refresh get as far
    // as the target, for which the tree declares no variable.
    enemy.treeSwitch->SelfCharacter = enemy.character;
    enemy.treeSwitch->Target = enemy.object;
    EXPECT_THROW(enemy.treeSwitch->Refresh(), std::logic_error) << "no target variable";
}

}  // namespace
}  // namespace cmdtest
