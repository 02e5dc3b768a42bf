// The generic utilities: the state-machine runner, component singletons and pools, the weighted
// pick, the conversion guard, shared-variable access and the property-block edit.
#include "character/utilities/ComponentPool.h"
#include "character/utilities/ComponentSingleton.h"
#include "character/utilities/SelfAnnouncer.h"
#include "foundation/core/objects/ApplyPropertyBlock.h"
#include "foundation/core/numeric/PickWeighted.h"
#include "foundation/core/objects/SharedVariableAccess.h"
#include "character/machine/StateMachineRunner.h"
#include "foundation/core/numeric/TryConvert.h"

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace {

// --- runner ---------------------------------------------------------------------------------------
enum class FlowEvent : int32_t { Next = 1, Reset = 4 };

// Declared ahead because the machine alias names Flow as its owner before the class itself can be
// defined.
class Flow;
using FlowMachine = CharacterStateMachine<Flow, FlowEvent>;

// The owner handed to the states. It logs each state entered, so a test can compare the whole path
// and not just the current state.
class Flow : public StateMachineRunner<Flow, FlowEvent> {
public:
    std::vector<std::string> entered;
};

// The letter makes every state a type of its own, which is needed because transitions are declared
// by state type, and it is also what the state writes to its owner's log.
template <char Letter>
class FlowState : public FlowMachine::State {
public:
    void Enter() override { Owner().entered.push_back(std::string(1, Letter)); }
};
class FlowIdle final : public FlowState<'I'> {};
class FlowBusy final : public FlowState<'B'> {};
class FlowDone final : public FlowState<'D'> {};

// --- singleton and pool ---------------------------------------------------------------------------
class Service : public ComponentSingleton<Service> {};

class Item : public SelfAnnouncer {};
class ItemPool : public ComponentPool<ItemPool, Item> {};

struct Weighted {
    std::string name;
    int32_t weight;
};
// Passed to the pick as a function pointer, so the pick itself needs to know nothing about how an
// item stores its weight.
int32_t WeightOf(const Weighted& w) { return w.weight; }

class UtilitiesTest : public ::testing::Test {
protected:
    // Runs before each test, so each one starts with the test content path and with 60 frames a
    // second.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
    }
};

}  // namespace

ENGINE_REGISTER_TYPE_NAMED(Item, PoolTestItem)

TEST_F(UtilitiesTest, TheRunnerUpdatesEveryFrameAndEventFourResetsFromAnyState) {
    Flow flow;
    // Running before Setup is refused with an exception, so Setup has to come first.
    EXPECT_THROW(flow.Run<FlowIdle>(), std::logic_error);
    flow.Setup<FlowIdle>(7, 3);
    EXPECT_EQ(flow.Kind, 7);
    EXPECT_EQ(flow.Id, 3);
    FlowMachine& machine = *flow.GetMachine();
    // Next edges are the only ones added here. Reset is never given one, so the jump back to
    // FlowIdle has to come from the runner itself.
    machine.AddTransition<FlowIdle, FlowBusy>(FlowEvent::Next);
    machine.AddTransition<FlowBusy, FlowDone>(FlowEvent::Next);
    flow.Run<FlowIdle>();
    Player::Step(1);
    EXPECT_EQ(flow.entered, std::vector<std::string>{"I"});
    for (const char* expected : {"B", "D"}) {
        machine.SendEvent(FlowEvent::Next);
        // The new state is checked after a frame has passed, so the test does not rely on
        // SendEvent switching state at once.
        Player::Step(1);
        EXPECT_EQ(flow.entered.back(), expected);
    }
    // From FlowDone (no transition of its own) and from FlowBusy alike.
    machine.SendEvent(FlowEvent::Reset);
    Player::Step(1);
    EXPECT_EQ(flow.entered.back(), "I");
    machine.SendEvent(FlowEvent::Next);
    Player::Step(1);
    machine.SendEvent(FlowEvent::Reset);
    Player::Step(1);
    EXPECT_EQ(flow.entered, (std::vector<std::string>{"I", "B", "D", "I", "B", "I"}));

    flow.Dispose();
    EXPECT_FALSE(flow.IsRunning());
    // The machine reference was taken before Dispose and is still usable. The event is tolerated
    // but enters nothing, so the log stays at its six entries.
    machine.SendEvent(FlowEvent::Next);
    Player::Step(2);
    EXPECT_EQ(flow.entered.size(), 6u);
}

TEST_F(UtilitiesTest, ASecondSingletonDestroysItsOwnObject) {
    auto first = GameObject::Create("First")->AddComponent<Service>();
    auto second = GameObject::Create("Second");
    auto copy = second->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    // Register reports whether the caller is the instance in charge: the copy gets false, while
    // asking again from the first one still gives true.
    EXPECT_FALSE(copy->Register());
    EXPECT_TRUE(first->Register());
    // The copy could still be called above because its object goes away during this step. The
    // whole game object is destroyed, not just the component.
    Player::Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Service::Instance(), first);
}

TEST_F(UtilitiesTest, ASingletonIsFoundInTheSceneOrMade) {
    auto made = Service::Instance();
    ASSERT_TRUE(made);
    // The name proves that the instance was made on demand. One left over from elsewhere, such as
    // the component on "First", would fail here.
    EXPECT_EQ(made->gameObject()->name(), "Service");
    EXPECT_EQ(Service::Instance(), made);
}

TEST_F(UtilitiesTest, ThePoolHandsOutIdleItemsTakesAllBackAndRefusesOnceClosed) {
    auto prefab = GameObject::Create("Spark")->AddComponent<Item>();
    auto pool = ItemPool::Instance();
    auto a = pool->Get(prefab);
    // The first item is still in use, so the pool has to make a second one instead of sharing it.
    auto b = pool->Get(prefab);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    // Announcing is how an item reports itself idle; without it the next Get could not hand out
    // the same item.
    a->Announce();
    EXPECT_EQ(pool->Get(prefab), a);  // the idle one again
    pool->ReturnAll();
    for (const auto& item : pool->Items()) EXPECT_FALSE(item->gameObject()->activeSelf());
    // Two items served three requests, and the prefab is not counted among them.
    EXPECT_EQ(pool->Items().size(), 2u);

    pool->Close();
    EXPECT_TRUE(pool->IsClosed());
    // A closed pool answers with an empty reference instead of throwing, so callers must test the
    // result. The items it already made are kept, switched off.
    EXPECT_FALSE(pool->Get(prefab));
    EXPECT_EQ(pool->Items().size(), 2u);
    for (const auto& item : pool->Items()) EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(UtilitiesTest, PickWeightedTakesTheFirstRunningSumAboveTheDraw) {
    const std::vector<Weighted> items{{"none", 0}, {"a", 2}, {"b", 3}, {"c", 1}};
    // Draws 0..5 over weights 0, 2, 3, 1: the weight-0 item never wins, the last wins its one draw.
    const size_t expected[6] = {1, 1, 2, 2, 2, 3};
    for (int32_t draw = 0; draw < 6; ++draw) {
        SCOPED_TRACE(draw);
        // The running sums are 0, 2, 5 and 6. For a draw of 2, the sum 2 is not above it but 5 is,
        // so index 2 wins. The comparison has to be strict, or the weight-0 item would win draw 0.
        EXPECT_EQ(PickWeightedIndex(items, &WeightOf, draw), std::optional<size_t>(expected[draw]));
    }
    // A draw equal to the total has no sum above it, so nothing is picked.
    EXPECT_EQ(PickWeightedIndex(items, &WeightOf, 6), std::nullopt);

    // The seeded draw is the engine's integer range over the total.
    for (int32_t seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        const int32_t draw = Random::Range(0, 6);
        // Seeding again with the same value replays the draw just read, so the pick inside
        // PickWeighted sees the same number. The integer range leaves out its upper end, which
        // keeps the index into expected within 0 to 5.
        Random::InitState(seed);
        EXPECT_EQ(PickWeighted(items, &WeightOf).name, items[expected[draw]].name);
    }

    EXPECT_THROW(PickWeighted(std::vector<Weighted>{}, &WeightOf), std::logic_error);
    // A list whose weights add up to 0 is refused just like an empty one, since there is no range
    // to draw from.
    EXPECT_THROW(PickWeighted(std::vector<Weighted>{{"z", 0}}, &WeightOf), std::logic_error);
    // The sum, 4000000000, does not fit in an int32_t, whose maximum is 2147483647. It must be
    // reported and not wrap to a negative total.
    EXPECT_THROW(PickWeighted(std::vector<Weighted>{{"x", 2000000000}, {"y", 2000000000}}, &WeightOf), std::out_of_range);
}

TEST_F(UtilitiesTest, TryConvertReportsTheExpectedErrorAndPassesOthersOn) {
    int32_t value = 5;
    EXPECT_TRUE(TryConvert<std::invalid_argument>([] { return std::stoi("42"); }, value));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(TryConvert<std::invalid_argument>([] { return std::stoi("x"); }, value));
    // A failed conversion overwrites the earlier 42 with 0, so callers cannot rely on the old
    // value surviving.
    EXPECT_EQ(value, 0);
    // The number is too large for an int, so stoi throws out_of_range. That is not the error type
    // named in the call, so it reaches the caller.
    EXPECT_THROW(TryConvert<std::invalid_argument>([] { return std::stoi("99999999999"); }, value), std::out_of_range);
}

TEST_F(UtilitiesTest, SharedVariablesAreReadAndWrittenWithTheirType) {
    auto tree = GameObject::Create("Tree")->AddComponent<bt::BehaviorTree>();
    EXPECT_EQ(SharedVariableAccess::Get<float>(*tree, "Speed"), std::nullopt);
    // Writing a name that does not exist yet creates the variable, and the type of this first
    // value is the one later calls must match.
    EXPECT_TRUE(SharedVariableAccess::Set(*tree, "Speed", 2.5f));
    EXPECT_EQ(SharedVariableAccess::Get<float>(*tree, "Speed"), std::optional<float>(2.5f));
    EXPECT_TRUE(SharedVariableAccess::Set(*tree, "Speed", 4.0f));
    EXPECT_EQ(SharedVariableAccess::Get<float>(*tree, "Speed"), std::optional<float>(4.0f));
    // Another type neither reads nor writes.
    EXPECT_FALSE(SharedVariableAccess::Set(*tree, "Speed", 3));
    EXPECT_EQ(SharedVariableAccess::Get<int32_t>(*tree, "Speed"), std::nullopt);
    EXPECT_EQ(SharedVariableAccess::Get<float>(*tree, "Speed"), std::optional<float>(4.0f));
}

TEST_F(UtilitiesTest, ThePropertyBlockEditIsWrittenBack) {
    auto renderer = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    ApplyPropertyBlock(*renderer, [](MaterialPropertyBlock& block) { block.SetFloat("_Alpha", 0.5f); });
    // The second edit has to start from the block already on the renderer. Starting from an empty
    // one would lose _Alpha when it is written back.
    ApplyPropertyBlock(*renderer, [](MaterialPropertyBlock& block) { block.SetFloat("_Glow", 2.0f); });
    MaterialPropertyBlock block;
    // A fresh block is filled from the renderer, so the checks see what was stored and not what an
    // edit held locally.
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Alpha"), 0.5f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 2.0f);
}
