#pragma once

#include "character/modules/IStateModule.h"
#include "character/modules/StateModule.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvane {

// A set of IStateModule operations, bit n for operation n (the numbers of IStateModule).
using StateModuleHooks = uint16_t;

// Which operations of a module would run a body of their own: an operation the module's class
// leaves to StateModule runs the empty body there, so a state's hooks can skip it. Read from the
// module's virtual table (the Itanium C++ ABI of g++ and clang on x86-64: a pointer to a virtual
// member function holds 1 plus the function's byte offset in the table). An operation whose entry
// differs from StateModule's (an override, a thunk, another copy of the empty body) counts as its
// own; on another ABI every operation does.
struct StateModuleHook {
    static constexpr StateModuleHooks All = 0xFFFF;
    static constexpr StateModuleHooks Bit(int operation) { return static_cast<StateModuleHooks>(1u << operation); }

    // The operations of the module that are not StateModule's empty bodies (all for null).
    static StateModuleHooks Of(const IStateModule* module) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        if (!module) return All;
        static const StateModule empty{};
        StateModuleHooks own = 0;
        int operation = 0;
        for (const std::ptrdiff_t offset : Offsets()) {
            if (offset < 0 || Entry(*module, offset) != Entry(empty, offset)) own |= Bit(operation);
            ++operation;
        }
        return own;
#else
        (void)module;
        return All;
#endif
    }

    // Objects a and b (of classes derived from C) have the same entry for the virtual operation
    // in their tables: a call of it on either runs the same function. False when that cannot be
    // read (another ABI, an operation of a secondary base).
    template <class C, class F>
    static bool SameEntry(const C& a, const C& b, F C::*operation) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        const std::ptrdiff_t offset = Offset(operation);
        return offset >= 0 && Entry(a, offset) == Entry(b, offset);
#else
        (void)a;
        (void)b;
        (void)operation;
        return false;
#endif
    }

private:
    struct Table {
        std::ptrdiff_t offsets[16];
        const std::ptrdiff_t* begin() const { return offsets; }
        const std::ptrdiff_t* end() const { return offsets + 16; }
    };
    // The byte offset of a virtual operation in the table, -1 when the pointer is not of that form.
    template <class C, class F>
    static std::ptrdiff_t Offset(F C::*operation) {
        struct Representation {
            std::ptrdiff_t pointer;
            std::ptrdiff_t adjustment;
        };
        static_assert(sizeof(operation) == sizeof(Representation));
        Representation representation;
        std::memcpy(&representation, &operation, sizeof representation);
        if ((representation.pointer & 1) == 0 || representation.adjustment != 0) return -1;
        return representation.pointer - 1;
    }
    static const Table& Offsets() {
        static const Table table{{Offset(&IStateModule::OnNewCommand), Offset(&IStateModule::OnCommand),
                                  Offset(&IStateModule::OnMoveInput), Offset(&IStateModule::OnStateContinued),
                                  Offset(&IStateModule::OnEnter), Offset(&IStateModule::OnUpdate),
                                  Offset(&IStateModule::OnExit), Offset(&IStateModule::OnRelayEvent1),
                                  Offset(&IStateModule::OnRelayEvent2), Offset(&IStateModule::OnRelayEvent3),
                                  Offset(&IStateModule::OnRelayEvent4), Offset(&IStateModule::OnRelayTick1),
                                  Offset(&IStateModule::OnRelayTick2), Offset(&IStateModule::OnAnimatorState),
                                  Offset(&IStateModule::OnRelayEvent5), Offset(&IStateModule::OnRelayEvent6)}};
        return table;
    }
    // The entry at the offset of the object's virtual table.
    template <class C>
    static const void* Entry(const C& object, std::ptrdiff_t offset) {
        const char* table = nullptr;
        std::memcpy(&table, static_cast<const void*>(&object), sizeof table);
        const void* entry = nullptr;
        std::memcpy(&entry, table + offset, sizeof entry);
        return entry;
    }
};

}  // namespace orvane
