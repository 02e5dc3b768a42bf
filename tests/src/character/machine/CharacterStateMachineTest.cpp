/*
 * Checks the rules of CharacterStateMachine with three states that do nothing but report to their
 * owner. Each hook writes its name to the owner's log and may then run a callback, through which a
 * test throws, sends events or calls Update from inside a state. SendEvent only notes a switch and
 * a later Update carries it out, so the cases pair the two calls and compare the log. The first
 * Update enters the start state; the set-up of transitions and start state has to come before it.
 * Two further tests cover state factories and an Update from a second thread.
 */
#include "character/machine/CharacterStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "support/WorkerWaits.h"

namespace {

using orvane::CharacterStateMachine;
using orvane::ExceptionMode;
using orvane::StateMachineMessages;

// The number matters: the duplicate-transition message prints the event as its integer.
enum class Ev : int32_t { Go = 1, Back = 2, Both = 3, Unknown = 4, Self = 5 };

// The owner records what the states do and tells them how to misbehave.
struct Owner {
    std::vector<std::string> log;
    // Runs inside the hook that reported, so whatever it throws leaves the state's own method and
    // reaches the machine.
    std::function<void(const std::string&)> onHook;
    bool blockEvents = false;
    bool blockPop = false;
    bool handleErrors = false;

    void Hook(const std::string& what) {
        // Logged before the callback, so a hook that throws still appears in the log.
        log.push_back(what);
        if (onHook) onHook(what);
    }
};

using Machine = CharacterStateMachine<Owner, Ev>;

// The tag makes a distinct base for each state, so the log can tell them apart. The machine keys
// its states by class, which is why one class with a field would not do.
template <char Tag>
class Recording : public Machine::State {
public:
    // Owner() is the accessor inherited from the state, which hides the struct of the same name
    // here; it does not build a new Owner.
    void Initialize() override { Owner().Hook(std::string(1, Tag) + ".Initialize"); }
    void Enter() override { Owner().Hook(std::string(1, Tag) + ".Enter"); }
    void Update() override { Owner().Hook(std::string(1, Tag) + ".Update"); }
    void Exit() override { Owner().Hook(std::string(1, Tag) + ".Exit"); }
    // One flag on the owner steers all three states, so a test sets it without knowing which state
    // is current.
    bool HandleError(const std::exception_ptr&) override { return Owner().handleErrors; }
    bool BlockEvent(const Ev&) override { return Owner().blockEvents; }
    bool BlockPop() override { return Owner().blockPop; }
};
class A final : public Recording<'A'> {};
class B final : public Recording<'B'> {};
class C final : public Recording<'C'> {};

// A -Go-> B, B -Back-> A, A -Both-> B, any -Both-> C, any -Go-> C, C -Self-> C; start A.
struct Fixture {
    // Declared before the machine, which takes its address, so the owner is built first and
    // destroyed last.
    Owner owner;
    Machine machine{&owner};

    Fixture() {
        machine.AddTransition<A, B>(Ev::Go);
        machine.AddTransition<B, A>(Ev::Back);
        machine.AddTransition<A, B>(Ev::Both);
        machine.AddAnyTransition<C>(Ev::Both);
        // B has no Go of its own, so from B this one applies; from A the transition to B comes
        // first.
        machine.AddAnyTransition<C>(Ev::Go);
        machine.AddTransition<C, C>(Ev::Self);
        machine.SetStartState<A>();
        machine.InitializeStates();
        // Drops what the set-up logged, so a test sees only what its own calls cause.
        owner.log.clear();
    }
    // The first Update only enters A, so afterwards A is current, the log is empty and no switch
    // is pending.
    void Start() {
        machine.Update();
        owner.log.clear();
    }
    // Throws the given text from the named hook.
    void FailIn(const std::string& hook, const std::string& text = "boom") {
        // Both strings are captured by value because the callback outlives this call. It throws
        // each time the hook runs, until onHook is reset.
        owner.onHook = [hook, text](const std::string& what) {
            if (what == hook) throw std::runtime_error(text);
        };
    }
};

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A text that no expected message equals, so a call that fails to throw shows up as a
    // mismatch.
    return "(no exception)";
}

struct Case {
    const char* name;
    std::function<void(Fixture&)> run;
};

TEST(CharacterStateMachine, EdgeCasesOnAThreeStateMachine) {
    const std::string notRunning(StateMachineMessages::NotRunning);
    const std::string noStart(StateMachineMessages::NoStartState);
    const std::string running(StateMachineMessages::AlreadyRunning);
    const std::string switching(StateMachineMessages::Switching);
    const std::string reentrant(StateMachineMessages::Reentrant);
    const Case cases[] = {
        {"SendEvent before the first Update throws not-running although a start state is set",
         [&](Fixture& f) {
             EXPECT_EQ(MessageOf([&] { f.machine.SendEvent(Ev::Go); }), notRunning);
             EXPECT_FALSE(f.machine.IsRunning());
         }},
        {"Update without a start state throws every time",
         [&](Fixture&) {
             // The fixture already has a start state, so this case needs a machine of its own.
             Owner owner;
             Machine bare(&owner);
             EXPECT_EQ(MessageOf([&] { bare.Update(); }), noStart);
             // The same message again shows that the failed call did not leave the machine marked
             // as busy; it would otherwise report a re-entrant call.
             EXPECT_EQ(MessageOf([&] { bare.Update(); }), noStart);
         }},
        {"the first Update enters the start state and runs no Update of it",
         [&](Fixture& f) {
             f.machine.Update();
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"A.Enter"}));
             EXPECT_TRUE(f.machine.IsRunning());
             // The plain class name, without the namespace around it.
             EXPECT_EQ(f.machine.CurrentStateName(), "A");
         }},
        {"a duplicate transition names the source class and the event; the first target stays",
         [&](Fixture& f) {
             const std::string message = MessageOf([&] { f.machine.AddTransition<A, C>(Ev::Go); });
             EXPECT_EQ(message, "State A already has a transition for event 1.");
             // The refused call must not have replaced A -Go-> B, so Go still has to lead to B and
             // not to C.
             f.Start();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Go));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
         }},
        {"set-up after the first Update throws already-running",
         [&](Fixture& f) {
             f.Start();
             EXPECT_EQ(MessageOf([&] { f.machine.AddTransition<B, C>(Ev::Unknown); }), running);
             EXPECT_EQ(MessageOf([&] { f.machine.SetStartState<B>(); }), running);
         }},
        {"the current state's transition wins over the any-state one",
         [&](Fixture& f) {
             f.Start();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Both));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
             // No A.Update appears: an Update that finds a pending switch carries it out instead
             // of updating the old state.
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"A.Exit", "B.Enter"}));
             EXPECT_EQ(f.machine.LastEvent(), Ev::Both);
         }},
        {"an event only the any-state knows leads there",
         [&](Fixture& f) {
             f.Start();
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Go));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<C>());
         }},
        {"without retransition a second event is refused and the first target is taken",
         [&](Fixture& f) {
             f.Start();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Both));
             // Go is valid from A, so it is the pending switch that causes the refusal and not the
             // event.
             EXPECT_FALSE(f.machine.SendEvent(Ev::Go));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
         }},
        {"with retransition the last accepted event wins; an unknown one clears the pending switch",
         [&](Fixture& f) {
             f.Start();
             f.machine.SetAllowRetransition(true);
             EXPECT_TRUE(f.machine.SendEvent(Ev::Go));
             EXPECT_TRUE(f.machine.SendEvent(Ev::Both));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
             EXPECT_TRUE(f.machine.SendEvent(Ev::Back));
             // With retransition on, an unknown event returns false and also drops the pending
             // Back. The next Update therefore runs B.Update and B stays.
             EXPECT_FALSE(f.machine.SendEvent(Ev::Unknown));
             f.owner.log.clear();
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"B.Update"}));
         }},
        {"BlockEvent refuses every event, any-state ones included, and keeps a pending switch",
         [&](Fixture& f) {
             f.Start();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Go));
             // Switched on so that only the block can explain the refusals; without it the pending
             // Go would refuse them anyway.
             f.machine.SetAllowRetransition(true);
             f.owner.blockEvents = true;
             EXPECT_FALSE(f.machine.SendEvent(Ev::Both));
             EXPECT_FALSE(f.machine.SendEvent(Ev::Unknown));
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
         }},
        {"an event sent from Enter switches again in the same Update",
         [&](Fixture& f) {
             f.Start();
             f.owner.onHook = [&](const std::string& what) {
                 if (what == "B.Enter") f.machine.SendEvent(Ev::Back);
             };
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             // Update goes on until no switch is pending, so two states that send each other on
             // from Enter would keep it from returning.
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"A.Exit", "B.Enter", "B.Exit", "A.Enter"}));
             EXPECT_FALSE(f.machine.IsBusy());
         }},
        {"an event sent from Exit throws the switching message",
         [&](Fixture& f) {
             f.Start();
             std::string seen;
             f.owner.onHook = [&](const std::string& what) {
                 // The message is caught inside the hook, so Exit itself succeeds and the switch
                 // to B goes on.
                 if (what == "A.Exit") seen = MessageOf([&] { f.machine.SendEvent(Ev::Back); });
             };
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             EXPECT_EQ(seen, switching);
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
         }},
        {"an event back to the current class exits and enters the same instance",
         [&](Fixture& f) {
             f.Start();
             // C is reached in two steps: Go from A leads to B, and Go from B falls to the
             // any-state transition.
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             f.machine.SetAllowRetransition(true);
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             f.owner.log.clear();
             EXPECT_TRUE(f.machine.SendEvent(Ev::Self));
             f.machine.Update();
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"C.Exit", "C.Enter"}));
         }},
        {"a start state whose Enter throws in mode 0: the caller gets it and the next Update retries",
         [&](Fixture& f) {
             f.FailIn("A.Enter");
             EXPECT_EQ(MessageOf([&] { f.machine.Update(); }), "boom");
             // A start state counts as running only after its Enter has succeeded, so events are
             // still refused and the next Update enters it again.
             EXPECT_FALSE(f.machine.IsRunning());
             EXPECT_EQ(MessageOf([&] { f.machine.SendEvent(Ev::Go); }), notRunning);
             f.owner.onHook = nullptr;
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<A>());
         }},
        {"a failed Exit keeps the old state and the switch; the next Update exits again",
         [&](Fixture& f) {
             f.Start();
             f.FailIn("A.Exit");
             f.machine.SendEvent(Ev::Go);
             EXPECT_EQ(MessageOf([&] { f.machine.Update(); }), "boom");
             // Exit runs before the current state changes. On failure both A and the pending
             // switch remain, so Exit can run more than once for a single departure and has to
             // bear that.
             EXPECT_TRUE(f.machine.IsCurrentState<A>());
             EXPECT_FALSE(f.machine.IsBusy());
             f.owner.onHook = nullptr;
             f.machine.Update();
             EXPECT_TRUE(f.machine.IsCurrentState<B>());
         }},
        {"a failed Enter leaves the new state current; its Update runs next",
         [&](Fixture& f) {
             f.Start();
             f.FailIn("B.Enter");
             f.machine.SendEvent(Ev::Go);
             EXPECT_THROW(f.machine.Update(), std::runtime_error);
             f.owner.onHook = nullptr;
             f.owner.log.clear();
             f.machine.Update();
             // Here the current state had changed before Enter ran, and the switch is used up.
             // Enter is not repeated, unlike that of a start state, so B is updated although its
             // Enter never finished.
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"B.Update"}));
         }},
        {"mode 2 with a state that handles the failure: Update returns and the state stays",
         [&](Fixture& f) {
             f.Start();
             // The exception mode may change while the machine runs, unlike its transitions and
             // its start state.
             f.machine.SetExceptionMode(ExceptionMode::CurrentState);
             f.owner.handleErrors = true;
             f.FailIn("A.Update");
             EXPECT_NO_THROW(f.machine.Update());
             EXPECT_TRUE(f.machine.IsCurrentState<A>());
             f.owner.handleErrors = false;
             EXPECT_THROW(f.machine.Update(), std::runtime_error);
         }},
        {"mode 1: the last handler's answer counts; without a handler the failure is rethrown",
         [&](Fixture& f) {
             f.Start();
             f.machine.SetExceptionMode(ExceptionMode::Handler);
             f.FailIn("A.Update");
             EXPECT_THROW(f.machine.Update(), std::runtime_error);
             int calls = 0;
             // The comma counts the call and then gives the answer. Both handlers run, which makes
             // 2, and the later one's true overrides this false.
             f.machine.AddExceptionHandler([&](const std::exception_ptr&) { return ++calls, false; });
             const auto last = f.machine.AddExceptionHandler([&](const std::exception_ptr&) { return ++calls, true; });
             EXPECT_NO_THROW(f.machine.Update());
             EXPECT_EQ(calls, 2);
             // Now only the handler that answers false is left, so the failure is thrown again.
             f.machine.RemoveExceptionHandler(last);
             EXPECT_THROW(f.machine.Update(), std::runtime_error);
             f.machine.SetExceptionMode(7);  // any other value rethrows
             EXPECT_THROW(f.machine.Update(), std::runtime_error);
         }},
        {"push, switch, pop: the next Update exits the new state and enters the pushed one",
         [&](Fixture& f) {
             f.Start();
             f.machine.PushState();
             EXPECT_EQ(f.machine.PushedStateCount(), 1);
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             f.owner.log.clear();
             // PopState only schedules the return; the Exit and Enter happen in the next Update.
             EXPECT_TRUE(f.machine.PopState());
             f.machine.Update();
             EXPECT_EQ(f.owner.log, (std::vector<std::string>{"B.Exit", "A.Enter"}));
             EXPECT_FALSE(f.machine.PopState()) << "empty stack";
         }},
        {"pop is refused while a switch is pending or the state blocks it",
         [&](Fixture& f) {
             f.Start();
             f.machine.PushState();
             f.machine.SendEvent(Ev::Go);
             // A refused pop leaves the pushed state where it is, so the count is still 1 after
             // all three attempts.
             EXPECT_FALSE(f.machine.PopState());
             f.machine.Update();
             f.owner.blockPop = true;
             EXPECT_FALSE(f.machine.PopState());
             EXPECT_FALSE(f.machine.PopStateDirect());
             EXPECT_EQ(f.machine.PushedStateCount(), 1);
         }},
        {"PopStateDirect swaps the current state without Exit or Enter",
         [&](Fixture& f) {
             f.Start();
             f.machine.PushState();
             f.machine.SendEvent(Ev::Go);
             f.machine.Update();
             f.owner.log.clear();
             // Takes effect at once, with no Update in between. Since B gets no Exit and A no
             // Enter, anything those hooks set up or release is skipped.
             EXPECT_TRUE(f.machine.PopStateDirect());
             EXPECT_TRUE(f.machine.IsCurrentState<A>());
             EXPECT_TRUE(f.owner.log.empty());
             f.machine.PushState();
             f.machine.PushState();
             // Two pushes leave two entries, even of the same state; dropping removes one and
             // clearing removes the rest.
             f.machine.DropPushedState();
             EXPECT_EQ(f.machine.PushedStateCount(), 1);
             f.machine.ClearPushedStates();
             EXPECT_EQ(f.machine.PushedStateCount(), 0);
         }},
        {"Update from a state's Update throws re-entrant, which the outer Update handles by mode",
         [&](Fixture& f) {
             f.Start();
             std::string inner;
             f.owner.onHook = [&](const std::string& what) {
                 if (what != "A.Update") return;
                 // The first inner call is caught to read its message; the second is left to
                 // escape A.Update, so the outer Update has a failure to handle. Neither reaches
                 // the hook again, or this would recurse without end.
                 inner = MessageOf([&] { f.machine.Update(); });
                 f.machine.Update();
             };
             EXPECT_EQ(MessageOf([&] { f.machine.Update(); }), reentrant);
             EXPECT_EQ(inner, reentrant);
             EXPECT_FALSE(f.machine.IsBusy()) << "usable after the rethrow";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine for each case, because flags, hooks and pushed states would otherwise leak
        // into the next one.
        Fixture f;
        c.run(f);
    }
}

TEST(CharacterStateMachine, StatesAreMadeOncePerClassAndFactoriesComeFirst) {
    Owner owner;
    Machine machine(&owner);
    int asked = 0;
    const Machine::StateFactory makesB =
        std::make_shared<const std::function<std::unique_ptr<Machine::State>(std::type_index)>>(
            [&](std::type_index type) -> std::unique_ptr<Machine::State> {
                ++asked;
                return type == typeid(B) ? std::make_unique<B>() : nullptr;
            });
    machine.AddStateFactory(makesB);
    // Factories are shared pointers and so can be compared by identity. Held twice, the factory
    // would be asked more than twice, as its null answer for A would pass the question on to the
    // second copy.
    machine.AddStateFactory(makesB);  // held once
    machine.AddTransition<A, B>(Ev::Go);
    // Both states exist by now, so this transition asks no factory.
    machine.AddTransition<B, A>(Ev::Back);
    EXPECT_EQ(asked, 2) << "one question per new state";
    EXPECT_EQ(machine.States().size(), 2u);

    const Machine::StateFactory wrong =
        std::make_shared<const std::function<std::unique_ptr<Machine::State>(std::type_index)>>(
            [](std::type_index) -> std::unique_ptr<Machine::State> { return std::make_unique<A>(); });
    machine.AddStateFactory(wrong);
    // For C the first factory answers null and the second returns an A, which does not fit the
    // class that was asked for. The extra parentheses keep the comma between the template
    // arguments from splitting the macro's arguments.
    EXPECT_THROW((machine.AddTransition<A, C>(Ev::Both)), std::bad_cast);
    EXPECT_THROW(machine.AddStateFactory(nullptr), std::invalid_argument);
    EXPECT_THROW({ Machine nothing(nullptr); }, std::invalid_argument);
    EXPECT_THROW(machine.HandleException(nullptr), std::invalid_argument);
}

TEST(CharacterStateMachine, UpdateFromAnotherThreadWhileOneRunsNamesBothThreads) {
    Fixture f;
    f.Start();
    std::string seen;
    int32_t other = 0;
    f.owner.onHook = [&](const std::string& what) {
        if (what != "A.Update") return;
        // The worker calls Update while this thread is still inside A.Update. It is refused before
        // any hook runs, so the callback is not entered a second time.
        support::RunOnWorkers({[&] {
                                  seen = MessageOf([&] { f.machine.Update(); });
                                  other = StateMachineMessages::CurrentThreadId();
                              }},
                              "the other thread's update");
    };
    f.machine.Update();
    EXPECT_NE(other, f.machine.UpdateThreadId());
    // The id of the updating thread can still be read after its Update has returned. The message
    // differs from the re-entrant one, which is for a nested call on the same thread.
    EXPECT_EQ(seen, "Update runs on thread " + std::to_string(f.machine.UpdateThreadId()) +
                        "; it was called from thread " + std::to_string(other) + ".");
}

}  // namespace
