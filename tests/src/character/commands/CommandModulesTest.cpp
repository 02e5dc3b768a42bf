/*
 * Checks three character modules by calling their entry points directly, with no frame stepped in
 * between. A test builds a character, feeds a module move input, commands or relay signals, and
 * reads the outcome from what was recorded: the machine's events, the character's commands, the
 * mover's move input, the sound calls. For the two command modules OnEnter resets what the module
 * remembers, so its place among the other calls is part of what is tested.
 */
#include "CommandsFixture.h"

#include "foundation/hits/CharacterExtraData.h"
#include "character/modules/CommandCallbackModule.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/SpawnOnEnterModule.h"
#include "character/status/StateFlagTimer.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/EventRecordC.h"
#include "gameplay/stats/CharacterStats.h"
#include "motor/FootingProbe.h"
#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"
#include "src/presentation/AudioFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "sound/SoundManager.h"

#include <any>
#include <memory>

namespace cmdtest {
namespace {

using Commands = std::vector<int32_t>;

// Records the events a module sends to the machine.
struct RecordingMachine {
    std::vector<int32_t> events;
    // Accepts whatever comes, so a test sees what the module sends and not what a real machine
    // would make of it.
    bool SendEvent(int32_t event) {
        events.push_back(event);
        return true;
    }
};

// A character with a mover (disabled: nothing moves by itself).
struct Mover : Body {
    Ref<MoverCore> mover;
    explicit Mover(float yaw) : Body("Mover") {
        object->transform()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        object->AddComponent<Rigidbody>()->set_useGravity(false);
        object->AddComponent<FootingProbe>();
        object->AddComponent<RigidMoverBody>();
        mover = object->AddComponent<MoverCore>();
        mover->set_enabled(false);
    }
};

TEST_F(CommandTest, ForwardingSendsEveryCommandAndTakesTheDodgeDirectionFromTheInput) {
    struct Case {
        float yaw;
        Vector2 input;
        int32_t event;
    };
    // The sign of x is held against the side the yaw faces. Yaw 90 faces +X, so x 0.5 gives 13 and
    // x -0.5 gives 14; yaw 270 mirrors this. Yaw 0 faces neither side, so x 0 gives 13 while x 0.1
    // already gives 14, even with y at 1.
    const Case cases[] = {
        {90.0f, Vector2(-0.5f, 0.8f), 14}, {90.0f, Vector2(0.5f, 0.8f), 13}, {270.0f, Vector2(0.5f, 0.0f), 14},
        {270.0f, Vector2(-0.5f, 0.0f), 13}, {0.0f, Vector2(0.0f, 1.0f), 13}, {0.0f, Vector2(0.1f, 1.0f), 14},
        {180.0f, Vector2(-0.1f, 0.0f), 14}, {100.0f, Vector2(-1.0f, 0.0f), 14}, {90.0f, Vector2::zero(), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("yaw " + std::to_string(c.yaw) + ", input (" + std::to_string(c.input.x) + ", " +
                     std::to_string(c.input.y) + ")");
        Mover owner(c.yaw);
        RecordingMachine machine;
        CommandForwardModule module(owner.character, owner.mover, machine);
        module.OnEnter();
        module.EnableForwarding();
        // A value no row's input can produce. The row with zero input expects it to be still there
        // after the command, so a zero input must not overwrite the mover's.
        const Vector3 before(9.0f, 9.0f, 9.0f);
        owner.mover->SetMoveInput(before);
        module.OnMoveInput(c.input);
        module.OnCommand(13);
        EXPECT_EQ(machine.events, (Commands{c.event}));
        EXPECT_EQ(owner.mover->MoveInput(), c.input == Vector2::zero() ? before : Vector3(c.input.x, 0.0f, c.input.y));
        module.OnCommand(17);
        EXPECT_EQ(machine.events.back(), 17) << "every other command passes as it is";
    }
}

TEST_F(CommandTest, WithoutForwardingOnly64PassesAndNotInState20) {
    Mover owner(90.0f);
    RecordingMachine machine;
    CommandForwardModule module(owner.character, owner.mover, machine);
    // Forwarding and move input are both set before OnEnter, which has to drop them: if ForwardAll
    // outlived the enter, 13, 17 and 12 below would reach the machine.
    module.EnableForwarding();
    module.OnMoveInput(Vector2(1.0f, 0.0f));
    module.OnEnter();
    EXPECT_FALSE(module.ForwardAll);
    EXPECT_EQ(module.LastMoveInput, Vector2::zero());
    for (int32_t command : {13, 17, 12}) module.OnCommand(command);
    EXPECT_TRUE(machine.events.empty());
    module.OnCommand(64);
    EXPECT_EQ(machine.events, (Commands{64}));
    owner.character->stateId = 20;
    module.OnCommand(64);
    EXPECT_EQ(machine.events, (Commands{64})) << "64 is ignored in state 20";
}

TEST_F(CommandTest, TheCallbackModuleTakesJumpAndDodgeUntilFinished) {
    Mover owner(90.0f);
    Commands called;
    // The factor 2 scales the input on its way to the mover: (1, -0.5) arrives as (2, 0, -1), with
    // the input's y on the z axis.
    CommandCallbackModule module(owner.mover, 2.0f, [&](int32_t command) { called.push_back(command); });
    module.OnEnter();
    module.OnMoveInput(Vector2(1.0f, -0.5f));
    module.OnCommand(17);
    module.OnCommand(12);
    EXPECT_EQ(called, (Commands{12}));
    EXPECT_EQ(owner.mover->MoveInput(), Vector3(2.0f, 0.0f, -1.0f));
    module.Finish();
    module.OnCommand(13);
    EXPECT_EQ(called, (Commands{12})) << "finished: ignored until the next enter";
    // Entering the same module again makes it take commands once more. Unlike in the forwarding
    // module, a zero input does replace the mover's old value, here (2, 0, -1).
    module.OnEnter();
    module.OnCommand(13);
    EXPECT_EQ(called, (Commands{12, 13}));
    EXPECT_EQ(owner.mover->MoveInput(), Vector3::zero()) << "the enter forgot the input";
}

TEST_F(CommandTest, TheGaugeSignalFillsTheBodyGaugeAndAFullGaugeStopsTheTimerAndSends51) {
    Body owner("Owner");
    auto status = owner.object->AddComponent<CharacterComponent>();
    auto gauge = std::make_shared<BodyGaugeStat>(0, 100, 50);
    status->BodyGauge = gauge;
    auto timer = owner.object->AddComponent<StateFlagTimer>();
    timer->Trigger();
    SpawnOnEnterModule module(owner.character, status, timer);
    // The signal adds LastParamB to the gauge: 50 + 30 is 80, not yet full, so the timer runs on.
    // The next one would make 110 and is held at the maximum of 100.
    owner.character->ExtraData()->LastParamB = 30;
    module.OnRelayTick1();
    EXPECT_EQ(gauge->Value(), 80);
    EXPECT_TRUE(timer->IsDepleting());
    EXPECT_TRUE(owner.character->commands.empty());
    module.OnRelayTick2();
    EXPECT_EQ(gauge->Value(), 80) << "the other signal is not the gauge's";
    module.OnRelayTick1();
    EXPECT_EQ(gauge->Value(), 100);
    EXPECT_FALSE(timer->IsDepleting());
    EXPECT_EQ(owner.character->commands, (Commands{51}));

    status->BodyGauge = nullptr;
    EXPECT_THROW(module.OnRelayTick1(), NullReferenceException) << "a status without a body gauge";
}

TEST_F(CommandTest, TheSpawnModulePlaysEverySoundCueWhateverItsState) {
    using orvane::testing::AudioContent;
    AudioContent audio;
    Ref<AssetManager> manager = AudioContent::MakeReadyManager(AudioContent::BundledCatalog());
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    Body owner("Owner");
    owner.object->transform()->set_position(Vector3(1, 0, 0));
    // Neither a status nor a timer is given, since the sound cues do without both.
    SpawnOnEnterModule module(owner.character, {}, {});
    sound::SoundManager::ClearRecorded();
    // The cue's position is an offset from the owner: (1, 0, 0) plus (0, 1, 0) gives the (1, 1, 0)
    // checked below.
    for (const char* state : {"AnyState", "Other"})
        module.OnRelayEvent3(std::any(std::make_shared<EventRecordC>(Vector3(0, 1, 0), 80, 1.5f, state, 0, "se_guard", 0)));
    const auto& calls = sound::SoundManager::Recorded();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].eventName, "se_guard");
    EXPECT_EQ(calls[1].position, Vector3(1, 1, 0));

    // An unknown sound name does not throw: it records no call and logs one warning, counted
    // against the warnings logged so far.
    const size_t warnings = Debug::CountOf(LogType::Warning);
    module.OnSoundCue(EventRecordC(Vector3(), 100, 1.0f, "Other", 0, "se_no_such_sound", 0));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Debug::CountOf(LogType::Warning), warnings + 1);
}

}  // namespace
}  // namespace cmdtest
