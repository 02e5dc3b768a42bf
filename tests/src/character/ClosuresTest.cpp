// The small closures of the character framework: reaction window, list relay, state filter, hit
// probe, timed turn and follow pair.
#include "character/utilities/FollowPair.h"
#include "character/hits/ForwardHitProbe.h"
#include "character/utilities/ListRelay.h"
#include "character/hits/ReactionWindow.h"
#include "character/hits/RecordStateFilter.h"
#include "character/utilities/TimedTurn.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace {

// Type argument for ReactionWindow and RecordStateFilter. It stays an aggregate so the tables can
// write Record{1, true}; adding a constructor would break those initialisers.
struct Record {
    int32_t state = 0;
    bool active = false;
    int32_t State() const { return state; }
    bool IsActive() const { return active; }
};

// Keeps questions and notifications in separate lists, in call order, so a test can tell a body
// that was asked and declined from one that was passed over without being asked.
class Responder : public MonoBehaviour, public ForwardHitProbe::IResponder {
public:
    bool answers = true;
    std::vector<int32_t> asked;
    std::vector<int32_t> told;
    bool Answers(int32_t kind) override {
        asked.push_back(kind);
        return answers;
    }
    void Tell(int32_t kind) override { told.push_back(kind); }
};

class ClosuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // Fixes a frame at 1/60 s. The timed turn test depends on it, both for the elapsed time
        // after one step and for the number of steps that make a second.
        Player::SetFrameRate(60);
    }
    // Drops the timer manager that the follow pair test installs globally, so the next test does
    // not start with it.
    void TearDown() override { GlobalGameState::SetTimers(nullptr); }
};

// A body at x with a box collider, facing +x (yaw 90) or -x (yaw 270), with a responder.
Ref<Responder> MakeBody(float x, float yaw, bool withRigidbody = true) {
    auto object = GameObject::Create("Body" + std::to_string(static_cast<int>(x)));
    object->transform()->set_position(Vector3(x, 0, 0));
    object->transform()->set_rotation(Quaternion::Euler(0, yaw, 0));
    object->AddComponent<BoxCollider>();
    if (withRigidbody) {
        auto rb = object->AddComponent<Rigidbody>();
        // Kinematic, so gravity and contacts cannot move the body off its x while the player
        // steps.
        rb->set_isKinematic(true);
    }
    return object->AddComponent<Responder>();
}

}  // namespace

// Kinds 12 and 17 end on state 0, whatever the active flag. Kind 20 ends on state 1 and, apart
// from that, switches when the record is inactive, so {20, {1, false}} does both and {20, {0,
// true}} does neither. Kind 13 is ignored even with state 0.
TEST_F(ClosuresTest, TheReactionWindowSwitchesOnKind20AndEndsByKindAndState) {
    struct Case {
        int32_t kind;
        Record record;
        bool switched;
        bool ended;
    };
    const Case cases[] = {
        {12, {0, true}, false, true},  {12, {1, true}, false, false}, {17, {0, false}, false, true},
        {17, {2, true}, false, false}, {20, {1, true}, false, true},  {20, {0, true}, false, false},
        {20, {1, false}, true, true},  {20, {0, false}, true, false}, {13, {0, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " state " << c.record.state << " active " << c.record.active);
        ReactionWindow<Record> window;
        // States 10, 11 and 12 mark the three entries. Three is the least that works, because the
        // switch hands out the entry at index 2.
        for (int i = 0; i < 3; ++i) window.Records.push_back(std::make_shared<Record>(Record{10 + i, false}));
        std::vector<std::shared_ptr<Record>> switched;
        std::vector<int32_t> reported;
        window.Switched = [&](const std::shared_ptr<Record>& r) { switched.push_back(r); };
        window.Callback = [&](int32_t e) { reported.push_back(e); };
        window.OnHitEvent(c.kind, std::make_shared<Record>(c.record));
        EXPECT_EQ(switched.size(), c.switched ? 1u : 0u);
        if (c.switched) {
            // Compares shared pointers, so an equal copy of the record would fail here.
            EXPECT_EQ(switched[0], window.Records[2]);
        }
        EXPECT_EQ(reported, c.ended ? std::vector<int32_t>{38} : std::vector<int32_t>{});
    }
    ReactionWindow<Record> shortList;
    // A default Record is inactive, so kind 20 takes the switching path, and looking up the third
    // entry of an empty list throws. The list must therefore be filled before such an event
    // arrives.
    EXPECT_THROW(shortList.OnHitEvent(20, std::make_shared<Record>()), std::out_of_range);
}

TEST_F(ClosuresTest, TheListRelayClearsItsCountersAndReportsEmptyThenTheHead) {
    ListRelay<std::string> relay;
    std::vector<std::string> reported;
    relay.Callback = [&](const std::string& s) { reported.push_back(s); };
    relay.FirstCount = 3;
    relay.SecondCount = 4;
    relay.Activate();
    EXPECT_EQ(relay.FirstCount, 0);
    EXPECT_EQ(relay.SecondCount, 0);
    EXPECT_EQ(reported, std::vector<std::string>{""});
    relay.Entries = {"head", "tail"};
    // The reports accumulate over both activations: one from the first, then two from the second,
    // where the head follows the leading report. The tail is not reported.
    relay.Activate();
    EXPECT_EQ(reported, (std::vector<std::string>{"", "", "head"}));
}

// A matching state is returned and the callback stays silent; a different one gives nullopt and a
// single report of 40. With State at 2, a record in state 2 passes and one in state 1 is turned
// away.
TEST_F(ClosuresTest, TheStateFilterReports40ForAnotherState) {
    RecordStateFilter<Record> filter;
    filter.State = 2;
    std::vector<int32_t> reported;
    filter.Callback = [&](int32_t e) { reported.push_back(e); };
    EXPECT_EQ(filter(Record{2, false}), std::optional<int32_t>(2));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(filter(Record{1, false}), std::nullopt);
    EXPECT_EQ(reported, std::vector<int32_t>{40});
}

// The owner looks along +x at bodies placed one unit apart. Yaw 270 turns a body back towards the
// owner, so the first one that meets the conditions is at x = 5. Its responder is asked with kind
// 2 and told with kind 3, and the run returns the same 34 that it reports.
TEST_F(ClosuresTest, TheHitProbeLatchesOntoTheFirstFacingBodyThatAnswers) {
    auto owner = GameObject::Create("Owner")->transform();
    owner->set_rotation(Quaternion::Euler(0, 90, 0));  // forward +x
    // In cast order: no rigid body; the own target; one that does not answer; one facing away
    // (along the owner's forward); then the first that qualifies, and one behind it.
    auto noBody = MakeBody(1, 270, false);
    auto own = MakeBody(2, 270);
    auto silent = MakeBody(3, 270);
    silent->answers = false;
    auto away = MakeBody(4, 90);
    auto facing = MakeBody(5, 270);
    auto behind = MakeBody(6, 270);
    Player::Step(1);

    ForwardHitProbe probe;
    probe.Owner = owner;
    probe.OwnTarget = own->gameObject();
    probe.Distance = 10.0f;
    std::vector<int32_t> reported;
    probe.Callback = [&](int32_t e) { reported.push_back(e); };
    EXPECT_EQ(probe.Run(), 34);
    EXPECT_EQ(reported, std::vector<int32_t>{34});
    EXPECT_EQ(facing->told, std::vector<int32_t>{3});
    // The own target must be skipped before the question is put, hence the check on asked and not
    // on told. The body behind stays untold because the probe stops at the first match.
    EXPECT_TRUE(behind->told.empty() && away->told.empty() && silent->told.empty() && own->asked.empty());
    EXPECT_EQ(silent->asked, std::vector<int32_t>{2});
    EXPECT_NEAR(owner->position().x, 4.5f, 0.05f);  // the near face of the box at x = 5

    // Nothing within reach: 0.
    ForwardHitProbe shortProbe = probe;
    owner->set_position(Vector3(-10, 0, 0));
    shortProbe.Distance = 2.0f;
    // The copied probe keeps the owner and the callback, so its result lands in the same list.
    // From x = -10 a reach of 2 ends at -8, well short of the nearest box.
    EXPECT_EQ(shortProbe.Run(), 0);
    EXPECT_EQ(reported.back(), 0);
}

// The start yaw of 180 lies midway between the two outcomes, 90 for a target at positive x and 270
// otherwise. A target at exactly x = 0 goes to the 270 side.
TEST_F(ClosuresTest, TheTimedTurnPicksItsSideOnceAndTurnsByTheElapsedTime) {
    struct Case {
        float towardX;
        float yaw;
    };
    for (const Case c : {Case{3, 90}, Case{-3, 270}, Case{0, 270}}) {
        SCOPED_TRACE(c.towardX);
        auto turned = GameObject::Create("Turned")->transform();
        turned->set_rotation(Quaternion::Euler(0, 180, 0));
        auto toward = GameObject::Create("Toward")->transform();
        toward->set_position(Vector3(c.towardX, 0, 0));
        TimedTurn turn;
        turn.Turned = turned;
        turn.Toward = toward;
        // A frame has to pass before the first Run, since the turn adds that frame's time to
        // Elapsed.
        Player::Step(1);
        turn.Run();
        EXPECT_TRUE(turn.HasDecided());
        EXPECT_FLOAT_EQ(turn.TargetYaw(), c.yaw);
        EXPECT_NEAR(turn.Elapsed, 1.0f / 60.0f, 1e-5f);
        // Moving the other side later changes nothing: the side is chosen once.
        toward->set_position(Vector3(-c.towardX * 2 + 1, 0, 0));
        // The target has by now moved from 3 to -5, from -3 to 7, or from 0 to 1, so a side chosen
        // afresh would turn the wrong way. The limit of 60 keeps the loop finite if Elapsed stops
        // growing.
        for (int i = 0; i < 60 && turn.Elapsed < 1.0f; ++i) {
            Player::Step(1);
            turn.Run();
        }
        EXPECT_NEAR(turned->rotation().eulerAngles().y, c.yaw, 0.01f);
    }
}

// Yaw 90 makes forward +x, so a distance of 2 from (1, 2, 0) puts both followers at (3, 2, 0), at
// the followed object's height.
TEST_F(ClosuresTest, TheFollowPairFollowsAheadAndReleasesItsTimerWhenAlone) {
    auto timers = std::make_shared<TimerManager>();
    GlobalGameState::SetTimers(timers);
    auto followed = GameObject::Create("Followed")->transform();
    followed->set_position(Vector3(1, 2, 0));
    followed->set_rotation(Quaternion::Euler(0, 90, 0));
    FollowPair pair;
    pair.Followed = followed;
    pair.First = GameObject::Create("First")->transform();
    pair.Second = GameObject::Create("Second")->transform();
    pair.Options = std::make_shared<FollowPair::Settings>(FollowPair::Settings{2.0f});
    pair.Timer = timers->CreateTimer();
    pair.Run();
    EXPECT_EQ(pair.First->position(), Vector3(3, 2, 0));
    EXPECT_EQ(pair.Second->position(), Vector3(3, 2, 0));
    EXPECT_EQ(timers->Timers().size(), 1u);

    // Immediate destruction matters: an ordinary Destroy takes effect at the end of the frame, and
    // the next Run would still find the object.
    Object::DestroyImmediate(followed->gameObject().get());
    pair.Run();
    EXPECT_TRUE(timers->Timers().empty());
    // The pair must let go of its handle as well as remove the timer, so that a further Run has
    // nothing left to release.
    EXPECT_FALSE(pair.Timer);
    EXPECT_NO_THROW(pair.Run());
}
