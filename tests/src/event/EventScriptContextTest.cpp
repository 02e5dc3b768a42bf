// The script context: do-nothing defaults, one fill from the handler set, the lifecycle broadcasts
// in their fixed order, disposal of the primary slots; and the named game values it binds.
#include "event/EventScriptContext.h"
#include "foundation/scripting/IEventServiceLifecycle.h"
#include "event/ScriptValueKeyNames.h"
#include "presentation/events/EventValueService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace orvane {
namespace script_context_test {

using Log = std::vector<std::string>;

// A service of interface I that notes every lifecycle call and its disposal under its name. Its
// disposal is the interface's own: only the value slot's and the primary slots' interfaces have one.
template <class I>
struct Recorder : I, IEventServiceLifecycle {
    // The log is kept by reference, so all recorders of a set write into one sequence and the
    // order of calls across services can be compared. The log has to outlive the recorder.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void Initialize() override { log_.push_back("init " + name_); }
    // The script itself is not noted, which is why the tests can broadcast an empty script
    // reference. A chained start of slot 4 reads "start 4 chained".
    void OnScriptStart(const engine::Ref<EventScriptAsset>&, bool chained) override {
        log_.push_back("start " + name_ + (chained ? " chained" : ""));
    }
    void OnScriptEnd(bool anotherQueued) override { log_.push_back("end " + name_ + (anotherQueued ? " queued" : "")); }
    // The mode is noted as its number after the service name, so Auto reaching slot 4 reads "mode
    // 4 1".
    void OnPlayModeChanged(PlayMode mode) override {
        log_.push_back("mode " + name_ + " " + std::to_string(static_cast<int>(mode)));
    }
    // Carries no override because not every interface used here declares a Dispose. Where the
    // interface has a virtual one, this function overrides it all the same; elsewhere it is a
    // plain member that the context cannot reach.
    void Dispose() { log_.push_back("dispose " + name_); }

private:
    std::string name_;
    Log& log_;
};

// Fills all 23 slots with recorders (the slot number as name) and keeps them alive.
class RecordingSet {
public:
    // Each recorder refers to this very object, so a filled set must stay where it is: a copy or a
    // move would leave the recorders writing into the old log.
    Log log;
    EventHandlerSet set;

    // Component or Plain is picked by what the slot holds, an engine reference or a shared
    // pointer. The names are the slot numbers that the order lists below rely on, so a renumbered
    // slot has to change in both places.
    RecordingSet() {
        set.WithValueService(Component<IEventValueService>("1"))
            .WithVariables(Plain<IScriptValueStoreStub>("2"))
            .WithTextResolver(Plain<ITextResolver>("3"))
            .WithServiceSlotA(Component<IEventServiceSlotA>("4"))
            .WithServiceSlotB(Component<IEventServiceSlotB>("5"))
            .WithActorService(Component<IEventActorService>("6"))
            .WithService246(Component<IEventService246>("7"))
            .WithMessageService(Component<IEventMessageService>("8"))
            .WithServiceSlotC(Component<IEventService243>("9"))
            .WithServiceSlotD(Component<IEventServiceSlotD>("10"))
            .WithScreenService(Component<IEventScreenService>("11"))
            .WithSoundService(Plain<IEventSoundService>("12"))
            .WithVideoService(Component<IEventVideoService>("13"))
            .WithFlowService(Plain<IEventFlowService>("14"))
            .WithService585(Plain<IEventService585>("15"))
            .WithService573(Plain<IEventService573>("16"))
            .WithService575(Component<IEventService575>("17"))
            .WithEffectService(Plain<IEventEffectService>("18"))
            .WithService579(Plain<IEventService579>("19"))
            .WithService583(Plain<IEventService583>("20"))
            .WithService577(Component<IEventService577>("21"))
            .WithService584(Plain<IEventService584>("22"))
            .WithService576(Component<IEventService576>("23"));
    }

private:
    // Gives the lookup a body, since Recorder supplies only the lifecycle calls and the disposal.
    // Each lookup misses and leaves the output string as it was.
    struct IScriptValueStoreStub : IScriptValueStore {
        bool TryGetValue(std::string_view, std::string&) const override { return false; }
    };
    // Makes a recorder that writes into this set's log and keeps a second owner of it in kept_, so
    // it lives on after a context lets go of its slot and the log can still be checked.
    template <class I>
    std::shared_ptr<Recorder<I>> Plain(const std::string& name) {
        auto service = std::make_shared<Recorder<I>>(name, log);
        kept_.push_back(service);
        return service;
    }
    // A scene-component slot takes a reference that stays live as long as the set.
    template <class I>
    engine::Ref<I> Component(const std::string& name) {
        auto service = Plain<I>(name);
        // The reference is built from a raw pointer and the shared liveness token, so the entry in
        // kept_ is what keeps the recorder itself alive.
        return engine::Ref<I>(liveness_, service.get());
    }
    // A shared pointer to void still destroys the object by its real type, so recorders over
    // different interfaces can share one list.
    std::vector<std::shared_ptr<void>> kept_;
    std::shared_ptr<engine::detail::Liveness> liveness_ = std::make_shared<engine::detail::Liveness>();
};

// Builds the log lines one broadcast should leave. Named("mode", {4, 5}, " 1") gives "mode 4 1"
// and "mode 5 1"; the suffix must bring its own leading space.
Log Named(const std::string& call, const std::vector<int>& slots, const std::string& suffix = "") {
    Log expected;
    for (int slot : slots) expected.push_back(call + " " + std::to_string(slot) + suffix);
    return expected;
}

// Slots 2 and 3, the variables store and the text resolver, are absent: they get no broadcasts and
// leave no disposal line.
const std::vector<int> primaryOrder = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Slot 20 stands before slot 19 on purpose: this is the order of the calls, not of the numbers.
const std::vector<int> extendedOrder = {15, 16, 17, 18, 20, 19, 21, 22, 23};

// Returns a fresh list of 21 slots, 12 primary and then 9 extended, which a test may cut down
// without touching the constants.
std::vector<int> AllInOrder() {
    std::vector<int> all = primaryOrder;
    all.insert(all.end(), extendedOrder.begin(), extendedOrder.end());
    return all;
}

TEST(EventScriptContextTest, AContextFromADefaultSetAnswersTheSharedEmptyStep) {
    const auto context = EventHandlerSet().BuildContext();
    EXPECT_TRUE(context->IsInitialized());
    const auto& empty = EmptyEventStep::Instance();
    // Defaults have to hand back the shared empty step, so a caller gets a step it can treat like
    // any other and needs no check for a missing service.
    EXPECT_EQ(context->ValueService->Noop(), empty);
    EXPECT_EQ(context->ValueService->Jump("Label"), empty);
    EXPECT_EQ(context->ServiceSlotC->Begin(), empty);
    EXPECT_EQ(context->ScreenService->FadeTo(engine::Color(0, 0, 0, 1), 1.0f), empty);
    EXPECT_EQ(context->SoundService->StopAllEffects(), empty);
    EXPECT_EQ(context->VideoService->Stop(), empty);
    EXPECT_EQ(context->TextResolver->Get("line.key", "fallback"), "line.key") << "the default resolver answers the key";
    // Component slots are asked whether their reference is alive, while the flow service is a
    // plain pointer and only has to be set.
    for (bool filled : {context->ServiceSlotA.alive(), context->ServiceSlotB.alive(), context->ActorService.alive(),
                        context->Service246.alive(), context->MessageService.alive(), context->ServiceSlotD.alive(),
                        static_cast<bool>(context->FlowService)})
        EXPECT_TRUE(filled);
    EXPECT_FALSE(context->Variables) << "the variables store has no default";
    EXPECT_FALSE(context->EffectService);
    EXPECT_FALSE(context->Service575);

    // The defaults have no lifecycle: the broadcasts pass them by.
    context->Initialize();
    context->BroadcastScriptStart({}, false);
    context->BroadcastScriptEnd(false);
    context->BroadcastPlayMode(PlayMode::Skip);
    context->Dispose();
    // Disposal empties the slot even though it held a default with no lifecycle of its own.
    EXPECT_FALSE(context->ValueService);
}

// Two complete sets with distinct recorders are used, so comparing a slot with either set tells
// which copy filled it last.
TEST(EventScriptContextTest, TheFirstCopyHoldsAndTheExtendedCopyLeavesTheFlag) {
    RecordingSet first;
    RecordingSet second;
    EventScriptContext context;
    EXPECT_FALSE(context.IsInitialized());
    EXPECT_FALSE(context.ValueService) << "a context starts empty";

    // The extended copy runs on an empty context first. It must not raise the flag, or the full
    // copy that follows would be taken for a second one and ignored.
    context.CopyExtendedFrom(second.set);
    EXPECT_FALSE(context.IsInitialized());
    EXPECT_EQ(context.Service576, second.set.Service576);
    EXPECT_FALSE(context.ValueService);

    // The first full copy also overwrites the extended slots: Service576 changes from the second
    // set's recorder to the first's.
    context.CopyFrom(first.set);
    EXPECT_TRUE(context.IsInitialized());
    EXPECT_EQ(context.ValueService, first.set.ValueService);
    EXPECT_EQ(context.Service576, first.set.Service576);
    // The flag raised by the first copy now blocks this one for primary and extended slots alike.
    context.CopyFrom(second.set);
    EXPECT_EQ(context.ValueService, first.set.ValueService) << "a second copy has no effect";
    EXPECT_EQ(context.Service584, first.set.Service584);

    // The extended copy is not held back by the flag, so the extended slots can be replaced on a
    // context already in use while the primary ones stay.
    context.CopyExtendedFrom(second.set);
    EXPECT_TRUE(context.IsInitialized());
    EXPECT_EQ(context.ValueService, first.set.ValueService);
    EXPECT_EQ(context.Service585, second.set.Service585);
    EXPECT_EQ(context.Service577, second.set.Service577);
    EXPECT_EQ(context.EffectService, second.set.EffectService);
}

TEST(EventScriptContextTest, BroadcastsReachTheServicesInSlotOrderWithSlot20BeforeSlot19) {
    RecordingSet services;
    // Slot 7 is a primary slot and slot 16 an extended one, so an empty slot is tried in both
    // groups. They have to be emptied before BuildContext copies the set.
    services.set.WithService246({}).WithService573({});  // empty slots are passed over
    const auto context = services.set.BuildContext();
    auto order = AllInOrder();
    // Erases by value, not by position: the slots numbered 7 and 16 go, leaving 19 lines to expect
    // from each broadcast.
    std::erase(order, 7);
    std::erase(order, 16);
    Log& log = services.log;

    context->Initialize();
    EXPECT_EQ(log, Named("init", order)) << "the variables store and the text resolver are not told";
    // The log only grows, so it is cleared between broadcasts to compare each one on its own.
    log.clear();
    context->BroadcastScriptStart({}, true);
    EXPECT_EQ(log, Named("start", order, " chained"));
    log.clear();
    context->BroadcastPlayMode(PlayMode::Auto);
    EXPECT_EQ(log, Named("mode", order, " 1"));
    log.clear();
    context->BroadcastScriptEnd(true);
    EXPECT_EQ(log, Named("end", order, " queued"));

    // The extended broadcasts are expected to reach slots 15 to 23 only, less the emptied 16,
    // which makes 8 lines per call.
    std::vector<int> extended = extendedOrder;
    std::erase(extended, 16);
    log.clear();
    context->BroadcastScriptStartExtended({}, false);
    context->BroadcastPlayModeExtended(PlayMode::Normal);
    context->BroadcastScriptEndExtended(false);
    // All three calls share one log here, so the expected lines follow the order of the calls: 8
    // starts, 8 mode changes, 8 ends.
    Log expected = Named("start", extended);
    for (const auto& line : Named("mode", extended, " 0")) expected.push_back(line);
    for (const auto& line : Named("end", extended)) expected.push_back(line);
    EXPECT_EQ(log, expected);
}

TEST(EventScriptContextTest, DisposeEndsThePrimarySlotsOnly) {
    RecordingSet services;
    const auto context = services.set.BuildContext();
    // Bound before the disposal to show below that the bindings outlast the services.
    context->Bindings().BindGetter(ScriptValueKey::Money, [] { return 12; });
    context->Dispose();
    // The whole log is compared, so an extra disposal of an extended slot would fail here just as
    // a missing one would.
    EXPECT_EQ(services.log, Named("dispose", primaryOrder));
    EXPECT_FALSE(context->ValueService);
    // These two slots are cleared like the other primary ones, although their recorders were never
    // told.
    EXPECT_FALSE(context->Variables);
    EXPECT_FALSE(context->TextResolver);
    EXPECT_FALSE(context->FlowService);
    EXPECT_FALSE(context->VideoService);
    // The flag survives disposal, so being initialised does not mean that the primary slots are
    // filled.
    EXPECT_TRUE(context->IsInitialized());
    EXPECT_TRUE(context->Service585 && context->Service573 && context->Service575 && context->EffectService &&
                context->Service579 && context->Service583 && context->Service577 && context->Service584 &&
                context->Service576);
    std::int32_t money = 0;
    // The default of -1 differs from the bound 12, so the value can only have come from the
    // getter.
    EXPECT_TRUE(context->Bindings().TryGet(ScriptValueKey::Money, money, -1));
    EXPECT_EQ(money, 12);
}

// Uses the real value service in place of a recorder. The service and the liveness token are
// locals that must outlast the broadcasts, because the context's reference is made from a raw
// pointer.
TEST(EventScriptContextTest, TheRunTimeValueServiceTakesTheLifecycleBroadcasts) {
    auto values = std::make_shared<EventValueService>();
    auto liveness = std::make_shared<engine::detail::Liveness>();
    const auto context =
        EventHandlerSet().WithValueService(engine::Ref<IEventValueService>(liveness, values.get())).BuildContext();
    context->Initialize();
    context->BroadcastScriptStart({}, false);
    EXPECT_TRUE(values->IsActive());
    context->BroadcastScriptEnd(false);
    EXPECT_FALSE(values->IsActive());
}

TEST(ScriptValueBindingsTest, BindFollowsTheReadOnlyMarkerAndNamesParseByExactCase) {
    // The table rests on these two facts: PlayTime stands for the read-only keys and Money for the
    // writable ones.
    ASSERT_TRUE(ScriptValueKeyNames::IsReadOnly(ScriptValueKey::PlayTime));
    ASSERT_FALSE(ScriptValueKeyNames::IsReadOnly(ScriptValueKey::Money));
    // name, parses, getter given, setter given, Bind throws, value read (default -1), write accepted
    const std::tuple<const char*, bool, bool, bool, bool, int, bool> cases[] = {
        {"Money", true, true, true, false, 7, true},
        {"Money", true, false, true, false, -1, true},
        {"Money", true, true, false, false, 7, false},
        {"Money", true, false, false, true, -1, false},
        {"PlayTime", true, true, true, false, 7, false},  // read-only: the setter is dropped
        {"PlayTime", true, false, true, true, -1, false},
        {"money", false, true, true, false, -1, false},
        {"MONEY", false, true, true, false, -1, false},
        {" Money", false, true, true, false, -1, false},
        {"", false, true, true, false, -1, false},
    };
    for (const auto& [name, parses, getter, setter, throws, read, written] : cases) {
        SCOPED_TRACE(std::string(name) + " getter=" + std::to_string(getter) + " setter=" + std::to_string(setter));
        // Starts from a key other than None, so the check after a failed parse proves that
        // TryParse writes None to its output.
        ScriptValueKey key = ScriptValueKey::PhaseCount;
        EXPECT_EQ(ScriptValueKeyNames::TryParse(name, key), parses);
        if (!parses) {
            EXPECT_EQ(key, ScriptValueKey::None);
            // Commands leave a name that is no key alone: nothing to bind.
            continue;
        }
        ScriptValueBindings bindings;
        int stored = 0;
        const ScriptValueBindings::Getter get = getter ? ScriptValueBindings::Getter([] { return 7; }) : nullptr;
        // The setter writes to the local above by reference, so the bindings must not be used
        // beyond this pass of the loop.
        const ScriptValueBindings::Setter set =
            setter ? ScriptValueBindings::Setter([&stored](std::int32_t v) { stored = v; }) : nullptr;
        // Bind needs something left to bind after the read-only rule. PlayTime with only a setter
        // loses it and throws, while PlayTime with both keeps its getter and becomes readable
        // only.
        if (throws) {
            EXPECT_THROW(bindings.Bind(key, get, set), std::invalid_argument);
        } else {
            bindings.Bind(key, get, set);
        }
        // The reads and writes also run after a throw: a refused Bind must leave the key unbound,
        // so the read gives the default and the write is turned down.
        std::int32_t value = 0;
        // The getter answers 7, so -1 can only be the default and doubles as the mark for a failed
        // read.
        EXPECT_EQ(bindings.TryGet(key, value, -1), read != -1);
        EXPECT_EQ(value, read);
        EXPECT_EQ(bindings.TrySet(key, 9), written);
        EXPECT_EQ(stored, written ? 9 : 0);
        // Both start as true so that a false answer has to be written by the call, also when the
        // key is unbound.
        bool hasGetter = true, hasSetter = true;
        EXPECT_EQ(bindings.TryGetAccessors(key, hasGetter, hasSetter), !throws);
        EXPECT_EQ(hasGetter, getter && !throws);
        // A setter is reported only where a write goes through, so one dropped for a read-only key
        // counts as absent.
        EXPECT_EQ(hasSetter, written);
    }
}

TEST(ScriptValueBindingsTest, TheUncheckedBindsReplaceAndUnbindRemoves) {
    ScriptValueBindings bindings;
    std::int32_t value = 0;
    EXPECT_FALSE(bindings.TryGet(ScriptValueKey::Money, value, 4));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(bindings.TrySet(ScriptValueKey::Money, 1));
    int stored = 0;
    // Sets up what Bind refuses, a read-only key with a setter alone, to show that this path skips
    // the rule.
    bindings.BindAccessors(ScriptValueKey::PlayTime, nullptr, [&](std::int32_t v) { stored = v; });
    EXPECT_TRUE(bindings.TrySet(ScriptValueKey::PlayTime, 3)) << "no checks on the unchecked binds";
    EXPECT_EQ(stored, 3);
    // Binding a getter replaces the whole entry and does not merge with it, so the setter from
    // before is gone.
    bindings.BindGetter(ScriptValueKey::PlayTime, [] { return 5; });
    EXPECT_FALSE(bindings.TrySet(ScriptValueKey::PlayTime, 4)) << "the earlier pair is replaced";
    EXPECT_TRUE(bindings.TryGet(ScriptValueKey::PlayTime, value, 0));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(bindings.Unbind(ScriptValueKey::PlayTime));
    // The first call removed the entry, so a repeat finds nothing and says so without throwing.
    EXPECT_FALSE(bindings.Unbind(ScriptValueKey::PlayTime));
    bool hasGetter = true, hasSetter = true;
    EXPECT_FALSE(bindings.TryGetAccessors(ScriptValueKey::PlayTime, hasGetter, hasSetter));
    EXPECT_FALSE(hasGetter || hasSetter);

    const auto& names = ScriptValueKeyNames::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "None");
    ScriptValueKey key = ScriptValueKey::None;
    // Each name has to parse back to its own position in the list. This ties the names to the enum
    // values: with a gap or a swap in either, the index would land on another name.
    for (const auto& name : names) {
        ASSERT_TRUE(ScriptValueKeyNames::TryParse(name, key));
        EXPECT_EQ(names[static_cast<std::size_t>(key)], name) << "the list is in the order of the values";
    }
}

}  // namespace script_context_test
}  // namespace orvane
