/*
 * Checks how the set of operations a module really implements is worked out, one bit per
 * operation, by telling an override apart from the empty body in StateModule. The small types
 * below each cover one way an override can arise: directly, through a base class, through a second
 * base, or with no StateModule involved. The second test checks the comparison of two objects'
 * entries on its own.
 */
#include "character/modules/StateModuleHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using orvane::IStateModule;
using orvane::StateModule;
using orvane::StateModuleHook;
using orvane::StateModuleHooks;

struct FirstOnly : StateModule {
    // An empty override still counts: what matters is which function runs, not what its body does.
    void OnNewCommand(int32_t) override {}
};
struct UpdateOnly : StateModule {
    void OnUpdate() override {}
};
struct LastOnly : StateModule {
    void OnRelayEvent6(const std::any&) override {}
};
// Keeps the update of its base and adds the exit.
struct UpdateAndExit : UpdateOnly {
    void OnExit() override {}
};
// StateModule as a second base: its operations are reached through the second table (thunks for
// the overridden ones).
struct Other {
    // A polymorphic first base, which gives SecondBase a table of its own in front of the one for
    // StateModule.
    virtual ~Other() = default;
    virtual int Value() { return 1; }
};
struct SecondBase : Other, StateModule {
    void OnEnter() override {}
    void OnAnimatorState(const engine::AnimatorStateInfo&) override {}
};
// Not a StateModule: every operation is its own.
struct Direct : IStateModule {
    // The bits follow the order of these operations, counted from 0: OnNewCommand is 0, OnEnter 4,
    // OnUpdate 5, OnExit 6, OnAnimatorState 13 and OnRelayEvent6 15. Moving an operation in the
    // interface would shift the expected values below.
    void OnNewCommand(int32_t) override {}
    void OnCommand(int32_t) override {}
    void OnMoveInput(const engine::Vector2&) override {}
    void OnStateContinued() override {}
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void OnRelayEvent1(const std::any&) override {}
    void OnRelayEvent2(const std::any&) override {}
    void OnRelayEvent3(const std::any&) override {}
    void OnRelayEvent4(const std::any&) override {}
    void OnRelayTick1() override {}
    void OnRelayTick2() override {}
    void OnAnimatorState(const engine::AnimatorStateInfo&) override {}
    void OnRelayEvent5(const std::any&) override {}
    void OnRelayEvent6(const std::any&) override {}
};

TEST(StateModuleHookTest, NamesTheOperationsOfAModuleThatAreNotTheEmptyBodies) {
    using B = StateModuleHook;
    struct Case {
        std::string name;
        std::unique_ptr<IStateModule> module;
        StateModuleHooks expected;
    };
    // The first and last bits are both covered, so a set that is too narrow or shifted by one
    // would fail here.
    Case cases[] = {
        {"plain", std::make_unique<StateModule>(), 0},
        {"first operation", std::make_unique<FirstOnly>(), B::Bit(0)},
        {"update", std::make_unique<UpdateOnly>(), B::Bit(5)},
        {"last operation", std::make_unique<LastOnly>(), B::Bit(15)},
        {"through a base class", std::make_unique<UpdateAndExit>(), static_cast<StateModuleHooks>(B::Bit(5) | B::Bit(6))},
        {"second base", std::make_unique<SecondBase>(), static_cast<StateModuleHooks>(B::Bit(4) | B::Bit(13))},
        {"not a StateModule", std::make_unique<Direct>(), B::All},
    };
    // The pointer is already an IStateModule, so for SecondBase it refers to the part inside the
    // object and not to its start.
    for (const Case& c : cases) EXPECT_EQ(B::Of(c.module.get()), c.expected) << c.name;
    // Null gives the full set, the same answer as for a module about which nothing can be left
    // out.
    EXPECT_EQ(B::Of(nullptr), B::All);
}

TEST(StateModuleHookTest, SameEntryTellsWhetherTwoObjectsRunTheSameOperation) {
    // Two objects of one class, one of a derived class that inherits the update, and one with the
    // empty bodies.
    const UpdateOnly a, b;
    const UpdateAndExit c;
    const StateModule plain;
    EXPECT_TRUE(StateModuleHook::SameEntry<IStateModule>(a, b, &IStateModule::OnUpdate));
    EXPECT_TRUE(StateModuleHook::SameEntry<IStateModule>(a, c, &IStateModule::OnUpdate)) << "inherited";
    EXPECT_FALSE(StateModuleHook::SameEntry<IStateModule>(a, plain, &IStateModule::OnUpdate));
    // c overrides the exit while a still has the empty one, so sharing the update does not make
    // the two equal for other operations.
    EXPECT_FALSE(StateModuleHook::SameEntry<IStateModule>(a, c, &IStateModule::OnExit));
    // Neither class overrides the entry, so both run the empty body of StateModule.
    EXPECT_TRUE(StateModuleHook::SameEntry<IStateModule>(a, plain, &IStateModule::OnEnter));
}

}  // namespace
