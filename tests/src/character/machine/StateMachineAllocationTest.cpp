// Counts the allocations of the machine's run time. The counting allocator replaces the global one
// in this test executable; sanitizer builds keep their own and skip the count.
#include "src/character/FsmFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/Sanitizers.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

#ifndef ORVANE_TEST_SANITIZED
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The library's operator delete frees with std::free.
void* operator new[](std::size_t size) { return ::operator new(size); }
#endif

namespace fsmtest {
namespace {

TEST(StateMachineAllocation, SendEventUpdateAndModuleDispatchAllocateNothingOnceTheStatesExist) {
#ifdef ORVANE_TEST_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator is not replaced";
#else
    gstest::ResetGameState();
    Rig rig("Hero");
    TestKind& character = *rig.character;
    auto& machine = rig.Machine();
    // One round through every transition used below, so that each state and the any-state exist
    // and the listener lists have their room.
    const auto round = [&] {
        machine.Update();
        character.ReceiveCommand(22);
        machine.Update();
        machine.Update();
        character.ReceiveCommand(23);
        machine.Update();
        character.ReceiveMoveInput(engine::Vector2(1.0f, 0.0f));
        machine.SendEvent(9);
        machine.Update();
        machine.Update();
        auto* state = character.GetMachine()->CurrentActionState();
        state->RaiseStateContinued();
        state->RaiseUpdate();
        state->RaiseCommand(4);
    };
    round();
    static std::string probe;
    std::string().swap(probe);  // a repeat starts without the room the run before made
    counting = true;
    probe.assign(200, 'x');
    counting = false;
    ASSERT_GE(allocations.load(), 1) << "the counter sees allocations";
    Journal().reserve(Journal().size() + 4096);
    const auto reserved = Journal().capacity();
    allocations = 0;
    counting = true;
    round();
    round();
    counting = false;
    // The recording states write their journal, whose room was made before; their label texts are
    // short enough for the small-string buffer.
    ASSERT_EQ(Journal().capacity(), reserved);
    EXPECT_EQ(allocations.load(), 0);
#endif
}

}  // namespace
}  // namespace fsmtest
