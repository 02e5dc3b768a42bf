/*
 * Passes scene messages on to the handlers of numbered channels. A message such as Set3 picks its
 * channel field, and the shared loop then calls one operation on each handler present. Setting a
 * channel runs the overridable hook first, while a refresh walks the channels by number and asks
 * each whether it takes part.
 */
#include "character/utilities/TriggerChannelRelay.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {
// An empty slot of a scene-authored handler list is passed over.
template <class F>
void ForEachHandler(TriggerChannel& channel, F&& f) {
    const auto handlers = channel.Handlers;  // a handler may change the list
    for (const auto& handler : handlers)
        if (handler) f(*handler);
}
}  // namespace

// Maps the number, counted from 1, to the field itself, so changes made through the reference
// reach the channel.
TriggerChannel& TriggerChannelRelay::Channel(int n) {
    switch (n) {
    case 1: return Channel1;
    case 2: return Channel2;
    case 3: return Channel3;
    case 4: return Channel4;
    case 5: return Channel5;
    case 6: return Channel6;
    case 7: return Channel7;
    default: throw std::out_of_range("TriggerChannelRelay: no channel " + std::to_string(n));
    }
}

void TriggerChannelRelay::Fire(TriggerChannel& channel) {
    ForEachHandler(channel, [](TriggerHandler& h) { h.Fire(); });
}

void TriggerChannelRelay::SetChannel(TriggerChannel& channel) {
    OnChannelChanged(channel);
    // The flag is read anew for each handler, so a change made by the hook or by an earlier
    // handler reaches those that follow.
    ForEachHandler(channel, [&channel](TriggerHandler& h) { h.Set(channel.Flag); });
}

void TriggerChannelRelay::RefreshActive() {
    for (int n = 1; n <= RefreshedChannels; ++n) {
        TriggerChannel& channel = Channel(n);
        // Refreshes is tested when the channel's turn comes, so a handler of channel 1 can still
        // switch channel 2 in or out of the same pass.
        if (channel.Refreshes) ForEachHandler(channel, [](TriggerHandler& h) { h.Refresh(); });
    }
}

void TriggerChannelRelay::DescribeFields(engine::Fields<TriggerChannelRelay>& f) {
    f("Channel1", &TriggerChannelRelay::Channel1)("Channel2", &TriggerChannelRelay::Channel2)(
        "Channel3", &TriggerChannelRelay::Channel3)("Channel4", &TriggerChannelRelay::Channel4)(
        "Channel5", &TriggerChannelRelay::Channel5)("Channel6", &TriggerChannelRelay::Channel6)(
        "Channel7", &TriggerChannelRelay::Channel7);
}

void TriggerChannelRelay::RegisterMessages(engine::MessageTable<TriggerChannelRelay>& m) {
    m.Add("Fire1", &TriggerChannelRelay::Fire1)
        .Add("Fire2", &TriggerChannelRelay::Fire2)
        .Add("Fire3", &TriggerChannelRelay::Fire3)
        .Add("Fire4", &TriggerChannelRelay::Fire4)
        .Add("Fire5", &TriggerChannelRelay::Fire5)
        .Add("Fire6", &TriggerChannelRelay::Fire6)
        .Add("Fire7", &TriggerChannelRelay::Fire7)
        .Add("Set1", &TriggerChannelRelay::Set1)
        .Add("Set2", &TriggerChannelRelay::Set2)
        .Add("Set3", &TriggerChannelRelay::Set3)
        .Add("Set4", &TriggerChannelRelay::Set4)
        .Add("Set5", &TriggerChannelRelay::Set5)
        .Add("Set6", &TriggerChannelRelay::Set6)
        .Add("Set7", &TriggerChannelRelay::Set7)
        .Add("RefreshActive", &TriggerChannelRelay::RefreshActive);
}

}  // namespace orvane

// The handler base type is registered here together with the relay.
ENGINE_REGISTER_TYPE_NAMED(orvane::TriggerChannelRelay, TriggerChannelRelay)
ENGINE_REGISTER_TYPE_NAMED(orvane::TriggerHandler, TriggerHandler)
