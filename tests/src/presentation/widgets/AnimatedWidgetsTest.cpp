/*
 * Exercises the animated widgets and the relays that turn animation events into callbacks and
 * sounds. The widget tests show or hide a widget, step a known number of frames at 60 per second
 * and compare its state with the length of its clip. The relay tests call the relays directly or
 * let a clip's events reach them through an animator. One-shot controllers of a chosen length make
 * the moment at which an animation ends predictable.
 */
#include "presentation/widgets/AnimatedGraphicGroup.h"
#include "presentation/widgets/AnimatedPanel.h"
#include "presentation/widgets/AnimatedPopGroup.h"
#include "presentation/widgets/AnimationEventRelay.h"
#include "presentation/widgets/AnimationSoundRelay.h"
#include "presentation/widgets/FadingTextPanel.h"

#include "src/presentation/EventUiFixture.h"

#include "engine/Engine.h"
#include "sound/SoundManager.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::AnimatedPanel;
using orvane::AnimatedPopGroup;

// Builds widgets with animators for a test and keeps their controllers alive, so it has to be
// declared before the widgets and outlive their use.
struct Widgets {
    std::shared_ptr<RuntimeAnimatorController> controller = orvane::testing::OneShotController(1.0f);

    // The target is an object of its own, apart from the one that carries the widget and its
    // animator. Hiding the target therefore leaves the widget's own object active. Widgets of one
    // second share a controller, and another length gets a new one.
    template <class T>
    Ref<T> Make(const std::string& name, float seconds = 1.0f) {
        auto object = GameObject::Create(name);
        auto target = GameObject::Create(name + "Target");
        auto widget = object->AddComponent<T>();
        widget->Target = target->transform();
        auto own = seconds == 1.0f ? controller : keep(orvane::testing::OneShotController(seconds));
        widget->WidgetAnimator = orvane::testing::AddAnimator(object.get(), own);
        return widget;
    }
    // Stores the controller in the extra list and returns it, so that it lives as long as this
    // struct and not just until Make returns.
    std::shared_ptr<RuntimeAnimatorController> keep(std::shared_ptr<RuntimeAnimatorController> c) {
        extra.push_back(c);
        return c;
    }
    std::vector<std::shared_ptr<RuntimeAnimatorController>> extra;

    // At 60 frames per second the step counts in the tests convert directly: 30 steps are half a
    // second.
    Widgets() { Player::SetFrameRate(60); }
};

TEST(AnimatedWidgetsTest, APanelShowsItsTargetAndPlaysItsAnimationThroughAndHidingStopsBoth) {
    Widgets w;
    auto panel = w.Make<AnimatedPanel>("Panel");
    // Switched off by hand, since the panel has not been shown yet and its state before the first
    // show is what is tested.
    panel->WidgetAnimator->set_enabled(false);
    EXPECT_TRUE(panel->IsFinished()) << "a disabled animator counts as finished";
    EXPECT_FALSE(panel->IsPlaying());

    panel->Show();
    EXPECT_TRUE(panel->Target->gameObject()->activeSelf());
    EXPECT_TRUE(panel->WidgetAnimator->enabled());
    // Half of the one-second clip has played.
    Player::Step(30);
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_FALSE(panel->IsFinished());
    // 70 steps in all are about 1.17 s, past the end of the clip.
    Player::Step(40);
    EXPECT_TRUE(panel->IsFinished());
    EXPECT_FALSE(panel->IsPlaying());

    panel->Hide();
    EXPECT_FALSE(panel->Target->gameObject()->activeSelf());
    EXPECT_FALSE(panel->WidgetAnimator->enabled());
}

// The group counts as playing while its own clip or that of a child runs, and as finished once
// both are over. The clips last 0.5 s and 2 s so that the two ends can be told apart.
TEST(AnimatedWidgetsTest, APopGroupPlaysWhileAChildPlaysAndResetsItsChildrenAndGraphicsOnShow) {
    Widgets w;
    auto group = w.Make<AnimatedPopGroup>("Group", 0.5f);
    auto child = w.Make<AnimatedPanel>("Child", 2.0f);
    group->Children = {Ref<orvane::AnimatedWidget>(child.get())};
    group->FirstGraphic = GameObject::Create("G1")->AddComponent<ui::Image>();
    group->SecondGraphic = GameObject::Create("G2")->AddComponent<ui::Image>();
    group->ThirdGraphic = GameObject::Create("G3")->AddComponent<ui::Image>();
    // A colour unlike the reset value, so that the check after the show can tell a reset from an
    // untouched graphic.
    group->SecondGraphic->set_color(Color(0.2f, 0.3f, 0.4f, 1.0f));

    // Shown ahead of the group so that there is something for the group's Show to hide.
    child->Show();
    group->Show();
    EXPECT_FALSE(child->Target->gameObject()->activeSelf()) << "children are hidden before the show";
    EXPECT_EQ(group->SecondGraphic->color(), Color(1, 1, 1, 0));
    EXPECT_EQ(group->SecondGraphic->transform()->localScale(), Vector3(1.5f, 1.5f, 1.0f));

    // The child has to be shown after the group, because the group's Show would hide it again.
    child->Show();
    Player::Step(45);  // 0.75 s: the group's own clip is over, the child's is not
    EXPECT_TRUE(group->IsPlaying());
    EXPECT_FALSE(group->IsFinished());
    // 135 steps in all are 2.25 s, which is past the child's 2 s as well.
    Player::Step(90);
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_TRUE(group->IsFinished());
}

TEST(AnimatedWidgetsTest, AGraphicGroupResetsTheGraphicsOfItsChildrenBeforeEachShow) {
    Widgets w;
    auto object = GameObject::Create("Group");
    auto image = GameObject::Create("Image");
    // The group is never told about the image. Being below it in the hierarchy is enough for the
    // reset to reach it.
    image->transform()->SetParent(object->transformPtr(), false);
    auto graphic = image->AddComponent<ui::Image>();
    auto group = object->AddComponent<orvane::AnimatedGraphicGroup>();
    group->Target = object->transform();
    group->WidgetAnimator = orvane::testing::AddAnimator(object.get(), w.controller);
    // Opaque red differs from the reset value, white with zero alpha, in both colour and alpha.
    graphic->set_color(Color(1, 0, 0, 1));
    group->Show();
    EXPECT_EQ(graphic->color(), Color(1, 1, 1, 0));
}

TEST(AnimatedWidgetsTest, FadingTextHideKeepsThePanelVisibleWhileItFadesWithItsTextCleared) {
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Message");
    auto panel = object->AddComponent<orvane::FadingTextPanel>();
    panel->Text = object->AddComponent<ui::TextMeshProUGUI>();
    panel->Fader = orvane::testing::AddFader(object.get());
    std::shared_ptr<RuntimeAnimatorController> controller = orvane::testing::OneShotController(1.0f);
    panel->Animators = {orvane::testing::AddAnimator(object.get(), controller)};
    // Starts inactive, so the check after Show proves that Show activates the object itself.
    object->SetActive(false);

    panel->Show();
    EXPECT_TRUE(object->activeSelf());
    // 40 steps are about 0.67 s, enough for the fade-in to reach full alpha.
    Player::Step(40);
    EXPECT_FLOAT_EQ(panel->Fader->Alpha(), 1.0f);
    panel->SetText("line");
    EXPECT_TRUE(panel->Animators[0]->enabled());

    // A hide that is not immediate does part of its work at once: the text is cleared and the
    // animators stop, while the object stays active until the fade is over.
    panel->Hide(false);
    EXPECT_EQ(panel->Text->text(), "");
    EXPECT_FALSE(panel->Animators[0]->enabled());
    // Only 40 frames of a 60-frame clip have passed, so a normalized time of 1 or more means that
    // Hide moved the animation to its end.
    EXPECT_GE(panel->Animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
    // The fade-out is still under way after 20 steps and is over after 40, when the object is
    // deactivated.
    Player::Step(20);
    EXPECT_TRUE(object->activeSelf()) << "still fading";
    EXPECT_LT(panel->Fader->Alpha(), 1.0f);
    Player::Step(20);
    EXPECT_FALSE(object->activeSelf());

    panel->Show();
    // The immediate hide comes right after Show, while the fade-in has only begun.
    panel->Hide(true);
    EXPECT_FALSE(object->activeSelf());
    // As long as the wait that completed the first fade-in, so a fade that was left running would
    // have had time to finish.
    Player::Step(40);
    EXPECT_FALSE(object->activeSelf()) << "the fade-in of the earlier show does not bring it back";
}

TEST(AnimatedWidgetsTest, RelaysFireTheirEventsAndPlayTheirSoundsAndDoNothingWithoutOne) {
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    // The record is static and may hold entries from earlier tests, so it is emptied before
    // anything is counted.
    sound::SoundManager::ClearRecorded();
    auto object = GameObject::Create("Relays");
    auto relay = object->AddComponent<orvane::AnimationSoundRelay>();
    auto pair = object->AddComponent<orvane::AnimationSoundPair>();
    relay->Play();
    relay->Stop();
    pair->PlayFirst();
    EXPECT_TRUE(sound::SoundManager::Recorded().empty());

    auto ev = Object::New<sound::SoundEvent>();
    ev->set_name("Step");
    ev->soundContainers = {sound::SoundContainer{}};
    relay->Sound = ev;
    // Only the second sound of the pair is set, and so PlaySecond is the one called below.
    pair->SecondSound = ev;
    relay->Play();
    relay->Stop();
    pair->PlaySecond();
    // An assertion that ends the test, because the lines below index the three records.
    ASSERT_EQ(sound::SoundManager::Recorded().size(), 3u);
    EXPECT_EQ(sound::SoundManager::Recorded()[0].operation, "Play");
    EXPECT_EQ(sound::SoundManager::Recorded()[1].operation, "Stop");
    EXPECT_TRUE(sound::SoundManager::Recorded()[1].flagA) << "stopped with its fade-out";
    // The sound of the pair is played on behalf of the object that carries the component,
    // identified by its transform.
    EXPECT_EQ(sound::SoundManager::Recorded()[2].ownerId, object->transformPtr()->GetInstanceID());

    auto events = object->AddComponent<orvane::AnimationEventRelay>();
    int value = 0, plain = 0;
    // The listeners write to locals by reference, and the values are read right after the calls,
    // so the events have to reach them before FireValue and Fire return.
    events->ValueEvent.AddListener([&](int32_t v) { value = v; });
    events->Event.AddListener([&] { ++plain; });
    events->FireValue(7);
    events->Fire();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(plain, 1);
}

TEST(AnimatedWidgetsTest, AnimationEventsOfAClipReachTheEventRelay) {
    Player::SetFrameRate(60);
    // The clip names the methods to call as strings: FireValue with 7 at 0.25 s and Fire at 0.5 s.
    // A clip that does not loop sends each of them once.
    const auto controller = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Pulse", "layers": [{"name": "Base Layer", "defaultState": "Pulse", "states": [
            {"name": "Pulse", "clip": {"length": 1, "loop": false, "events": [
                {"function": "FireValue", "time": 0.25, "int": 7}, {"function": "Fire", "time": 0.5}]}}]}]})"));
    auto object = GameObject::Create("Relay");
    // The animator sits on the same object as the relay, which is how the clip's events find their
    // receiver by name.
    orvane::testing::AddAnimator(object.get(), controller);
    auto relay = object->AddComponent<orvane::AnimationEventRelay>();
    std::vector<int32_t> values;
    int plain = 0;
    relay->ValueEvent.AddListener([&](int32_t v) { values.push_back(v); });
    relay->Event.AddListener([&] { ++plain; });
    // Taken as a baseline, because errors logged by earlier tests may already be in the count.
    const size_t errors = Debug::CountOf(LogType::Error);
    // 60 steps are one second, the full length of the clip, so both events lie well inside it.
    Player::Step(60);
    EXPECT_EQ(values, std::vector<int32_t>{7});
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(Debug::CountOf(LogType::Error), errors) << "every event found its receiver";
}

}  // namespace
