/*
 * Steps the engine frame by frame to check a tweened spinner, a ring of four fading dots and a
 * button that plays interface sounds. The two tween tests fix the frame rate at 60, so that frame
 * counts convert to seconds, and compare the live objects with values worked out from the tween's
 * clock, delays and loops. The button tests build their scene in a fixture, call the event
 * handlers directly and read back what the sound manager recorded.
 */
#include "presentation/assets/AssetManager.h"
#include "presentation/widgets/DotRing.h"
#include "presentation/widgets/SoundButton.h"
#include "presentation/widgets/UiSpinner.h"

#include "src/presentation/AudioFixture.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "sound/SoundManager.h"
#include "tween/Ease.h"
#include "tween/TweenManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;
using testing::AudioContent;

float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330,
    // while 390 gives 30 directly.
    const float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

// The angle between two readings, ignoring whole turns.
float AngleBetween(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

// A full turn about z every 0.75 s, eased out (quartic) and relative to the starting rotation,
// without end; disabling pauses it where it is and enabling goes on from there.
TEST(UiSpinner, TurnsWhileEnabled) {
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Spinner");
    object->transformPtr()->set_rotation(Quaternion::Euler(0, 0, 30));
    auto spinner = object->AddComponent<UiSpinner>();
    spinner->Target = Ref<Component>(object->transformPtr());
    Player::Step();
    ASSERT_TRUE(spinner->Tween());
    EXPECT_EQ(spinner->Tween()->ease(), tween::Ease::OutQuart);
    EXPECT_EQ(spinner->Tween()->Loops(), -1);

    // Reads the tween's clock at the moment of the call, so the same check serves before and after
    // the pause. Halfway through a turn p is 0.5, the ease gives 1 - 0.5^4 = 0.9375, and 30 +
    // 337.5 = 367.5 wraps to 7.5 degrees.
    auto expected = [&] {
        const float p = spinner->Tween()->Elapsed(false) / UiSpinner::TurnDuration;
        return Wrapped(30.0f + 360.0f * tween::EaseManager::Evaluate(tween::Ease::OutQuart, p, 1.0f));
    };
    // Sixty frames are one second, longer than the 45 frames of a turn, so the comparison also
    // runs across the restart into the second turn.
    for (int frame = 0; frame < 60; ++frame) {
        Player::Step();
        EXPECT_LT(AngleBetween(object->transformPtr()->eulerAngles().z, expected()), 0.01f) << frame;
    }
    EXPECT_EQ(spinner->Tween()->CompletedLoops(), 1) << "one turn in 0.75 s, then the next";

    spinner->set_enabled(false);
    const float paused = object->transformPtr()->eulerAngles().z;
    const float elapsed = spinner->Tween()->Elapsed();
    Player::Step(20);
    EXPECT_FLOAT_EQ(object->transformPtr()->eulerAngles().z, paused);
    EXPECT_FLOAT_EQ(spinner->Tween()->Elapsed(), elapsed);

    spinner->set_enabled(true);
    Player::Step();
    EXPECT_GT(spinner->Tween()->Elapsed(), elapsed);
    EXPECT_LT(AngleBetween(object->transformPtr()->eulerAngles().z, expected()), 0.01f);
}

// The tweens of one element.
std::vector<tween::TweenPtr> TweensOf(const ui::Graphic* element) {
    // The match is by address, taken from a Graphic pointer, so a tween whose target was stored
    // through another base class could be missed.
    std::vector<tween::TweenPtr> found;
    for (const auto& t : tween::TweenManager::Active())
        if (t->target() == static_cast<const void*>(element)) found.push_back(t);
    return found;
}

TEST(DotRing, PlacesFourDotsAndFadesThemInTurn) {
    Player::SetFrameRate(60);
    auto ring = GameObject::Create("Ring");
    ui::EnsureRectTransform(ring.get());
    for (int i = 0; i < 4; ++i) {
        auto dot = GameObject::Create("Dot" + std::to_string(i));
        ui::EnsureRectTransform(dot.get())->SetParent(ring->transformPtr(), false);
        dot->AddComponent<ui::Image>();
    }
    auto dots = ring->AddComponent<DotRing>();
    Player::Step();
    ASSERT_EQ(dots->Elements().size(), 4u);

    // Quarter turns clockwise from the right at radius 30, with y pointing up.
    const Vector2 places[] = {{30, 0}, {0, -30}, {-30, 0}, {0, 30}};
    for (int i = 0; i < 4; ++i) {
        const ui::Graphic* element = dots->Elements()[i].get();
        EXPECT_EQ(element->gameObject()->name(), "Dot" + std::to_string(i));
        const Vector2 at = dynamic_cast<ui::RectTransform*>(element->transformPtr())->anchoredPosition();
        EXPECT_NEAR(at.x, places[i].x, 1e-4f) << i;
        EXPECT_NEAR(at.y, places[i].y, 1e-4f) << i;
        const auto tweens = TweensOf(element);
        ASSERT_EQ(tweens.size(), 1u) << i;
        EXPECT_FLOAT_EQ(tweens[0]->Delay(), 0.1f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(tweens[0]->Duration(false), DotRing::FadeDuration);
        EXPECT_EQ(tweens[0]->Loops(), -1);
        EXPECT_EQ(tweens[0]->loopType(), tween::LoopType::Yoyo);
    }

    // A quarter second in: the first dots fade, the last still waits for its delay.
    Player::Step(15);
    auto alpha = [&](int i) { return dots->Elements()[i]->color().a; };
    // Dot 0 has been fading for about 0.25 s and dot 1, which waits 0.1 s, for about 0.15 s, so
    // the earlier one is fainter. Dot 3 waits 0.3 s.
    EXPECT_LT(alpha(0), alpha(1));
    EXPECT_LT(alpha(1), 1.0f);
    EXPECT_FLOAT_EQ(alpha(3), 1.0f);

    dots->set_enabled(false);
    const float held = alpha(0);
    // Without the pause these frames would bring the run to 25, about 0.42 s and past the last
    // dot's 0.3 s delay, so its unchanged alpha shows that a waiting delay stops too.
    Player::Step(10);
    EXPECT_FLOAT_EQ(alpha(0), held) << "paused while disabled";
    EXPECT_FLOAT_EQ(alpha(3), 1.0f);
    dots->set_enabled(true);
    Player::Step(10);
    EXPECT_NE(alpha(0), held);
    EXPECT_LT(alpha(3), 1.0f);
}

// The interface sounds the kit was asked to play, by event name.
std::vector<std::string> PlayedNames() {
    std::vector<std::string> names;
    for (const auto& call : sound::SoundManager::Recorded())
        if (call.operation == "Play2D") names.push_back(call.eventName);
    return names;
}

class SoundButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        manager_ = AudioContent::MakeReadyManager(AudioContent::BundledCatalog());
        ASSERT_TRUE(manager_->GetAssetSlot04());
        ASSERT_TRUE(manager_->GetAssetSlot06());
        click_ = manager_->GetAssetSlot04()->GetName();
        select_ = manager_->GetAssetSlot06()->GetName();
        // With equal names the tests couldn't tell a click from a select sound. A failed assertion
        // in SetUp also keeps the test body from running.
        ASSERT_NE(click_, select_);
        auto object = GameObject::Create("Button");
        ui::EnsureRectTransform(object.get());
        object->AddComponent<ui::Image>();
        button_ = object->AddComponent<SoundButton>();
        // Comes last so that calls recorded while the scene was built don't count.
        sound::SoundManager::ClearRecorded();
    }

    // Covers the pointer events only; selection is a separate call, so a test can put other steps
    // between the two.
    void Press() {
        ui::PointerEventData e;
        button_->OnPointerDown(e);
        button_->OnPointerClick(e);
        button_->OnPointerUp(e);
    }
    void Select() {
        ui::BaseEventData e;
        button_->OnSelect(e);
    }
    void Deselect() {
        ui::BaseEventData e;
        button_->OnDeselect(e);
    }

    // Declared first, so it is constructed before the references below it and destroyed after
    // them.
    AudioContent content_;
    Ref<AssetManager> manager_;
    Ref<SoundButton> button_;
    std::string click_, select_;
};

TEST_F(SoundButtonTest, PlaysTheClickAndThenTheSelectSound) {
    EXPECT_FALSE(button_->SoundEnabled());
    button_->SetSoundEnabled(true);
    Press();
    Select();
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{click_})) << "pressed, then selected: the click only";
    // Dropping the selection and taking it again, with no press in between, is what lets the
    // select sound through.
    Deselect();
    Select();
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{click_, select_}));
    // Called directly, it adds a third sound although the button is already selected.
    button_->OnSelectSound();
    EXPECT_EQ(PlayedNames().size(), 3u);
}

TEST_F(SoundButtonTest, PlaysNothingWhileDisabledButFollowsTheStates) {
    Press();
    Select();
    Deselect();
    button_->OnClicked();
    button_->OnSelectSound();
    EXPECT_TRUE(PlayedNames().empty());

    Press();
    button_->SetSoundEnabled(true);
    Select();
    EXPECT_TRUE(PlayedNames().empty()) << "the press while disabled still holds back the next select sound";
    // The silent selection used up the press, so the next one sounds. The click made while
    // disabled isn't played late.
    Deselect();
    Select();
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{select_}));
}

}  // namespace
}  // namespace orvane
