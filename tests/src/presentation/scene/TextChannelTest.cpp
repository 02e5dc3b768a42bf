/*
 * Tests a relay in which a channel announces texts and a consumer stores each one, then puts the
 * channel back to a reset text. The reset is what lets the same text be sent twice in a row, since
 * setting an unchanged value notifies nobody. The consumer begins to listen at its start, so a
 * test sets the source, steps the player once and then publishes.
 */
#include "presentation/scene/TextChannel.h"
#include "presentation/scene/TextChannelConsumer.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// A channel and a consumer on it, with every text the channel announces after the consumer's own.
struct Relay {
    Ref<TextChannel> channel;
    Ref<TextChannelConsumer> consumer;
    std::vector<std::string> received;

    explicit Relay(const std::string& before = {}) {
        channel = GameObject::Create("Channel")->AddComponent<TextChannel>();
        channel->SetText(before);
        consumer = GameObject::Create("Consumer")->AddComponent<TextChannelConsumer>();
        // Set before the first player step, because the consumer's start reads the source to
        // subscribe.
        consumer->Source = channel;
    }
    // Watches the texts that reach the consumer (through OnText, which resets the channel).
    void Watch() {
        channel->Text.Subscribe([this](const std::string& text) { received.push_back(text); }).AddTo(consumer.get());
        // Drops whatever arrived during subscribing, so the list holds just the texts published
        // afterwards.
        received.clear();
    }
};

TEST(TextChannel, RelaysEachPublishedTextOnce) {
    Relay relay("waiting");
    EXPECT_THROW(relay.consumer->CheckMarker(), std::logic_error) << "before Start";
    Player::Step();
    relay.consumer->CheckMarker();
    EXPECT_EQ(relay.channel->Text.Value(), TextChannelConsumer::ResetText)
        << "the text held at Start is taken and the channel reset";
    EXPECT_EQ(relay.consumer->LastText(), TextChannelConsumer::ResetText);

    relay.Watch();
    relay.channel->SetText(TextChannelConsumer::ResetText);
    EXPECT_TRUE(relay.received.empty()) << "the reset text notifies nobody";

    relay.channel->SetText("open");
    // The reset happens inside SetText, with no player step between. Watchers must still get the
    // text first and the reset second.
    EXPECT_EQ(relay.received, (std::vector<std::string>{"open", TextChannelConsumer::ResetText}));
    EXPECT_EQ(relay.channel->Text.Value(), TextChannelConsumer::ResetText);
    relay.received.clear();
    relay.channel->SetTextAlt("open");
    EXPECT_EQ(relay.received, (std::vector<std::string>{"open", TextChannelConsumer::ResetText}))
        << "the same text again is seen again";
    EXPECT_EQ(relay.consumer->LastText(), TextChannelConsumer::ResetText);
}

// The consumer keeps the text while the channel announces it.
TEST(TextChannel, ConsumerSeesTheTextBeforeTheReset) {
    Relay relay;
    Player::Step();
    std::vector<std::string> seen;
    relay.channel->Text.Subscribe([&](const std::string&) { seen.push_back(relay.consumer->LastText()); });
    seen.clear();
    relay.channel->SetText("go");
    // The first entry counts, because the reset that follows notifies this subscriber too and adds
    // a second one.
    EXPECT_EQ(seen.front(), "go");
}

TEST(TextChannel, ConsumerStopsListeningWhenDestroyed) {
    Relay relay;
    Player::Step();
    Object::Destroy(relay.consumer->gameObject().get());
    // Destroy is carried out at the end of a frame, so the consumer would still be listening
    // without this step.
    Player::Step();
    relay.channel->SetText("late");
    EXPECT_EQ(relay.channel->Text.Value(), "late") << "nobody resets it any more";
}

}  // namespace
}  // namespace orvane
