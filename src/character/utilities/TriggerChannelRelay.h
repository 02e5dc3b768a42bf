#pragma once

#include "character/utilities/TriggerChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <array>

namespace orvane {

// Seven trigger channels for scene-authored signals: each can fire its handlers, hand them its
// flag, and (channels 1 to 6) refresh them. The operations are messages scene events call by name.
class TriggerChannelRelay : public engine::MonoBehaviour {
public:
    static constexpr int ChannelCount = 7;
    // Channels that take part in RefreshActive (channel 7 never does).
    static constexpr int RefreshedChannels = 6;

    TriggerChannel Channel1, Channel2, Channel3, Channel4, Channel5, Channel6, Channel7;

    // Channel n (1..7); std::out_of_range otherwise.
    TriggerChannel& Channel(int n);

    void Fire1() { Fire(Channel1); }
    void Fire2() { Fire(Channel2); }
    void Fire3() { Fire(Channel3); }
    void Fire4() { Fire(Channel4); }
    void Fire5() { Fire(Channel5); }
    void Fire6() { Fire(Channel6); }
    void Fire7() { Fire(Channel7); }
    void Set1() { SetChannel(Channel1); }
    void Set2() { SetChannel(Channel2); }
    void Set3() { SetChannel(Channel3); }
    void Set4() { SetChannel(Channel4); }
    void Set5() { SetChannel(Channel5); }
    void Set6() { SetChannel(Channel6); }
    void Set7() { SetChannel(Channel7); }

    // The relay's change hook, then every handler: set (the channel's flag).
    void SetChannel(TriggerChannel& channel);
    // Channels 1 to 6 in order, those that refresh: every handler: refresh.
    void RefreshActive();

    static void DescribeFields(engine::Fields<TriggerChannelRelay>& f);
    static void RegisterMessages(engine::MessageTable<TriggerChannelRelay>& m);

protected:
    // Runs first when a channel is set.
    virtual void OnChannelChanged(TriggerChannel& /*channel*/) {}

private:
    static void Fire(TriggerChannel& channel);
};

}  // namespace orvane
