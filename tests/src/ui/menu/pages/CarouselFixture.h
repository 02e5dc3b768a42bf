/*
 * Sets up a complete carousel and offers the presses and readings that its tests share. SetUp
 * leaves the carousel switched off, so a test can still choose the milestone level and the start
 * options before Open enables it. Step then sends a shoulder press through the input system,
 * Settle waits for the end of the scroll, and the small readers return the container's place, an
 * item's colour and the step sounds. The milestone level is global state, so it is set before each
 * test and put back after it.
 */
#pragma once
// The menu's carousel on a small UI scene stepped by frame: seven entry prefabs 100 wide with a
// highlight button each, a lock overlay, two frames, driven by the gamepad's shoulders (the page
// step action) through the options fixture's input hub.
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "ui/menu/pages/AnimatedScrollList.h"

#include "src/ui/menu/OptionsFixture.h"
#include "support/UiObjects.h"

#include "engine/core/Transform.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <string>
#include <vector>

namespace carousel_fixture {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::AnimatedScrollList;
using orvane::CursorTargetHighlight;

class CarouselTest : public optionstest::OptionsTest {
protected:
    static constexpr float Width = 100.0f;
    static constexpr float StartX = 30.0f;

    void SetUp() override {
        OptionsTest::SetUp();
        // Level 1 is the one at which entries 3 and 4 are locked; tests that want all entries free
        // raise it before opening.
        orvane::GameState::MilestoneLevel = 1;
        carouselObject = testsupport::UiObject("Carousel");
        // Off before the component is added, so that it is not enabled with empty prefab fields.
        carouselObject->SetActive(false);
        carousel = carouselObject->AddComponent<AnimatedScrollList>();
        carousel->Container = testsupport::UiObject("Container");
        carousel->Container->transformPtr()->set_localPosition({StartX, 5.0f, 0.0f});
        // The order of these pointers gives each prefab its entry number, so it must follow the
        // numbering.
        Ref<GameObject>* prefabs[] = {&carousel->Entry0Prefab, &carousel->Entry1Prefab, &carousel->Entry2Prefab,
                                      &carousel->Entry3Prefab, &carousel->Entry4Prefab, &carousel->Entry5Prefab,
                                      &carousel->Entry6Prefab};
        for (int entry = 0; entry < 7; ++entry) *prefabs[entry] = MakeEntry(entry);
        carousel->LockOverlayPrefab = testsupport::UiObject("Lock");
        carousel->LockOverlayPrefab->SetActive(false);
        frameA = MakeFrame("FrameA");
        frameB = MakeFrame("FrameB");
        carousel->FrameAImage = frameA;
        carousel->FrameAGraphic = frameA;
        carousel->FrameBImage = frameB;
        carousel->FrameBGraphic = frameB;
        carousel->FrameEase = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    }
    void TearDown() override {
        // The level outlives the fixture, so it is reset even when a test has raised it.
        orvane::GameState::MilestoneLevel = 1;
        OptionsTest::TearDown();
    }

    static Ref<GameObject> MakeEntry(int entry) {
        auto object = testsupport::UiObject("Entry" + std::to_string(entry));
        object->SetActive(false);
        // The carousel takes its item width from the prefab, which makes every scroll a multiple
        // of 100.
        dynamic_cast<ui::RectTransform*>(object->transformPtr())->set_sizeDelta({Width, 40.0f});
        auto button = object->AddComponent<CursorTargetHighlight>();
        // ItemColour reads the colour from this graphic, so an entry without it could not be
        // checked.
        button->set_targetGraphic(object->AddComponent<ui::Image>());
        return object;
    }
    static Ref<ui::Image> MakeFrame(const std::string& name) {
        auto image = testsupport::UiObject(name)->AddComponent<ui::Image>();
        image->rectTransform()->set_anchoredPosition({10.0f, 20.0f});
        image->rectTransform()->set_sizeDelta({120.0f, 60.0f});
        return image;
    }

    void Open() {
        carouselObject->SetActive(true);
        Player::Step();
    }
    // A press of a shoulder for one frame (right: a step forward), then let go.
    void Step(bool right) {
        // Press and release each get a frame of their own, so the next call counts as a new press.
        // One Step therefore costs two frames, which matters when a test looks into a running
        // scroll.
        inputsys::ButtonControl& button = right ? pad->rightShoulder() : pad->leftShoulder();
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }
    // Frames until the carousel reports a finished scroll (taking the report).
    bool Settle(int frames = 60) { return Player::RunUntil([&] { return carousel->ConsumeSettled(); }, frames); }
    // The container moves left as the selection goes right, so two steps forward give 30 - 200 =
    // -170.
    float ContainerX() const { return carousel->Container->transformPtr()->localPosition().x; }
    // Takes a position in the strip, not an entry number; the selected entry is at position 1.
    engine::Color ItemColour(size_t position) const {
        return carousel->Items[position]->GetComponent<CursorTargetHighlight>()->targetGraphic()->color();
    }
    static int StepSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot08()->GetName()); }

    Ref<GameObject> carouselObject;
    Ref<AnimatedScrollList> carousel;
    Ref<ui::Image> frameA;
    Ref<ui::Image> frameB;
};

}  // namespace carousel_fixture
