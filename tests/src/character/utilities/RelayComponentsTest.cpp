/*
 * Tests three small components that pass a call on: a relay to its handlers, an announcer to its
 * subscribers and a switch to its trail. Recording subclasses note the calls they receive in a
 * shared journal or a counter, so the tests can check order and number as well as the end state.
 * Several calls go through ReceiveMessage with the method's name as a string, so renaming such a
 * method breaks them without a compile error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/utilities/SelfAnnouncer.h"
#include "character/utilities/TrailSwitch.h"
#include "character/utilities/TriggerChannelRelay.h"
#include "engine/Engine.h"
#include "rendering/trail/MeshTrail.h"

namespace {

using namespace engine;
using namespace orvane;

// One list for the whole process, created on first use. Entries outlive a test, so a test that
// compares the journal has to clear it first.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class RecordingHandler : public TriggerHandler {
public:
    std::string label;
    void Set(bool flag) override { Journal().push_back(label + " set " + (flag ? "on" : "off")); }
    void Fire() override { Journal().push_back(label + " fire"); }
    void Refresh() override { Journal().push_back(label + " refresh"); }
};

// Marks when the hook runs relative to the handlers. The entry does not say which channel changed.
class RecordingRelay : public TriggerChannelRelay {
protected:
    void OnChannelChanged(TriggerChannel&) override { Journal().push_back("changed"); }
};

class RecordingSwitch : public TrailSwitch {
public:
    int restarts = 0;

protected:
    void OnRestart() override { ++restarts; }
};

TEST(TriggerChannelRelay, ChannelsFireSetAndRefreshTheirHandlersInOrder) {
    Journal().clear();
    auto object = GameObject::Create("Relay");
    auto relay = object->AddComponent<RecordingRelay>();
    auto handler = [&](const std::string& label) {
        auto h = object->AddComponent<RecordingHandler>();
        h->label = label;
        return Ref<TriggerHandler>(h);
    };
    relay->Channel1.Handlers = {handler("a"), handler("b")};
    relay->Channel2.Handlers = {handler("c"), Ref<TriggerHandler>()};  // an empty slot is passed over
    relay->Channel6.Handlers = {handler("f")};
    relay->Channel7.Handlers = {handler("g")};
    relay->Channel2.Flag = true;
    // Channel 2 is left out, so its handler c must not show up among the refresh entries.
    relay->Channel1.Refreshes = relay->Channel6.Refreshes = relay->Channel7.Refreshes = true;

    relay->Fire1();
    relay->Set2();
    relay->Set1();
    relay->RefreshActive();  // channel 7 never refreshes
    relay->Fire7();
    // This relay shares handler f with the first one but has no recording hook, so its call adds
    // just "f fire" to the journal.
    auto plain = object->AddComponent<TriggerChannelRelay>();
    plain->Channel6.Handlers = relay->Channel6.Handlers;
    EXPECT_TRUE(plain->ReceiveMessage("Fire6", {}));  // scene events call them by name
    // "changed" follows the handlers of Fire1 and Set2, while Set1 and Fire7 add no such entry.
    // Set1 writes "off" because the flag of channel 1 was never turned on here.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a fire", "b fire", "changed", "c set on", "changed", "a set off",
                                                   "b set off", "a refresh", "b refresh", "f refresh", "g fire",
                                                   "f fire"}));
    // Equal addresses show that the lookup counts from 1 and returns the member itself, so a
    // change made through it reaches the relay.
    EXPECT_EQ(&relay->Channel(4), &relay->Channel4);
    EXPECT_THROW(relay->Channel(8), std::out_of_range);
}

// The event carries the announcing component itself, so a listener can tell who announced without
// a lookup.
TEST(SelfAnnouncer, PublishesItselfOnAnnounce) {
    auto announcer = GameObject::Create("Item")->AddComponent<SelfAnnouncer>();
    std::vector<Ref<SelfAnnouncer>> heard;
    auto sub = announcer->Announced.Subscribe([&](const Ref<SelfAnnouncer>& a) { heard.push_back(a); });
    EXPECT_TRUE(announcer->ReceiveMessage("Announce", {}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], announcer);
}

TEST(TrailSwitch, EnablesEmitsStopsAndClearsItsTrail) {
    auto object = GameObject::Create("Blade");
    auto trail = object->AddComponent<MeshTrail>();
    auto trailSwitch = object->AddComponent<RecordingSwitch>();
    trailSwitch->Trail = trail;
    trail->Points().Add(TrailPoint());
    trail->Points().Add(TrailPoint());
    trail->set_enabled(false);
    trail->emit = false;
    EXPECT_FALSE(trailSwitch->IsActive());

    // With false the trail is turned on without a restart: the hook does not run, and the two
    // points are still there when they are counted below.
    trailSwitch->Enable(false);
    EXPECT_TRUE(trailSwitch->IsActive());
    EXPECT_TRUE(trail->emit);
    EXPECT_EQ(trailSwitch->restarts, 0);
    trailSwitch->StopEmitting();  // the drawn trail remains
    EXPECT_FALSE(trail->emit);
    EXPECT_EQ(trail->Points().Count(), 2);
    // A restart empties the points, emits again and runs the hook once.
    trailSwitch->Restart();
    EXPECT_EQ(trailSwitch->restarts, 1);
    EXPECT_TRUE(trail->emit);
    EXPECT_EQ(trail->Points().Count(), 0);
    trailSwitch->Disable();
    EXPECT_FALSE(trailSwitch->IsActive());
    auto plain = object->AddComponent<TrailSwitch>();  // scene events call it by name
    plain->Trail = trail;
    // Set back to false first, or the check after Enable would pass on the value left by the
    // earlier calls.
    trail->emit = false;
    EXPECT_TRUE(plain->ReceiveMessage("Enable", std::any(false)));
    EXPECT_TRUE(trail->emit);
    EXPECT_TRUE(plain->ReceiveMessage("StopEmitting", {}));
    EXPECT_FALSE(trail->emit);

    object->SetActive(false);  // an enabled trail on an inactive object is not active
    EXPECT_FALSE(trailSwitch->IsActive());
}

}  // namespace
