// The small in-game UI widgets on the virtual clock: the speaker arrow, labels, the panel toggle,
// the caption ticker, the focus return and the tagged camera canvas.
#include "ui/hud/widgets/CaptionTicker.h"
#include "ui/hud/widgets/DirectionIndicator.h"
#include "ui/hud/widgets/FocusReturn.h"
#include "ui/hud/widgets/PanelVisibilityToggle.h"
#include "ui/hud/widgets/TaggedCameraCanvas.h"
#include "ui/hud/widgets/TextLabel.h"
#include "ui/hud/windows/CameraViewportFitter.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace small_widgets_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

TEST(DirectionIndicatorTest, TheArrowRestartsOnlyOnTheFirstShowingAndOnASideChange) {
    Player::SetFrameRate(60);
    // Static, so the loaded controller lives on to the end of the run while the animator refers to
    // it. Its single state loops over 1 s, so normalized time grows by 1 a second and 30 frames
    // add 0.5.
    static const auto controller = engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Arrow",
        "layers": [{"name": "Base Layer", "defaultState": "Swing", "states": [
            {"name": "Swing", "clip": {"length": 1.0, "loop": true}}]}]})"));
    auto object = GameObject::Create("Side");
    // Kept inactive while the fields are filled in, so that waking, which looks up the secondary
    // graphic, finds them set.
    object->SetActive(false);
    auto indicator = object->AddComponent<DirectionIndicator>();
    indicator->arrow = object->AddComponent<engine::Animator>();
    indicator->arrow->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
    indicator->secondary = GameObject::Create("Secondary");
    indicator->secondary->AddComponent<ui::Image>();
    indicator->canvasGroup = object->AddComponent<ui::CanvasGroup>();
    object->SetActive(true);
    ASSERT_TRUE(indicator->secondaryGraphic) << "taken from the secondary object when it wakes";
    const auto time = [&] { return indicator->arrow->GetCurrentAnimatorStateInfo(0).normalizedTime(); };
    // Brings the animation to about 0.5; without that lead a restart could not be told from an
    // animation that had barely begun.
    Player::Step(30);

    indicator->Show(false, 0.5f);
    // One frame after a restart is 1/60 of the clip, about 0.02, well under the 0.1 limit.
    Player::Step();
    EXPECT_FALSE(indicator->secondary->activeSelf()) << "hidden at the first showing";
    // The side is shown by mirroring: false gives an x scale of -1, true gives 1.
    EXPECT_EQ(object->transform()->localScale().x, -1.0f);
    EXPECT_LT(time(), 0.1f) << "restarted";
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha(), 0.5f);

    // With the frame after the first showing and the one below, 32 frames have passed since the
    // restart, about 0.53 of the clip, so a second restart would fall clearly below 0.4.
    Player::Step(30);
    indicator->Show(false, 0.5f);
    Player::Step();
    // From the second showing on the secondary object is active, and its graphic takes the alpha
    // passed to Show.
    EXPECT_TRUE(indicator->secondary->activeSelf());
    EXPECT_EQ(indicator->secondaryGraphic->color(), engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_GT(time(), 0.4f) << "the same side keeps the animation going";

    indicator->Show(true, 0.5f);
    Player::Step();
    EXPECT_EQ(object->transform()->localScale().x, 1.0f);
    EXPECT_LT(time(), 0.1f) << "a change of side restarts it";
}

TEST(TextLabelTest, EveryOperationIsSafeWithoutAText) {
    // No text is assigned yet. The setters have to return without touching it, and the getter
    // gives an empty string.
    auto label = GameObject::Create("Label")->AddComponent<TextLabel>();
    label->TrySetText("ignored");
    label->SetColor(engine::Color(1, 0, 0, 1));
    label->SetLeftAligned(true);
    EXPECT_EQ(label->GetText(), "");

    label->text = label->gameObject()->AddComponent<ui::TextMeshProUGUI>();
    EXPECT_EQ(label->GetText(), "") << "a text never set reads empty";
    label->TrySetText("Hero");
    label->SetColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label->GetText(), "Hero");
    EXPECT_EQ(label->text->color(), engine::Color(1, 0, 0, 1));
    for (const bool left : {true, false}) {
        label->SetLeftAligned(left);
        EXPECT_EQ(label->text->alignment(), left ? ui::TextAlignmentOptions::Left : ui::TextAlignmentOptions::Right);
    }
    label->Clear();
    EXPECT_EQ(label->GetText(), "");
}

TEST(PanelVisibilityToggleTest, ShowsAndHidesItsTarget) {
    auto toggle = GameObject::Create("Toggle")->AddComponent<PanelVisibilityToggle>();
    toggle->Show();  // no target: nothing
    toggle->target = GameObject::Create("Panel");
    toggle->Hide();
    EXPECT_FALSE(toggle->target->activeSelf());
    toggle->Show();
    EXPECT_TRUE(toggle->target->activeSelf());
}

// A ticker whose text object starts hidden; started after one frame.
struct Ticker {
    Ref<CaptionTicker> ticker = GameObject::Create("Ticker")->AddComponent<CaptionTicker>();
    Ref<ui::TMP_Text> text;

    Ticker() {
        // Frames of 0.25 s make 16 steps one 4 s line.
        Player::SetFrameStep(0.25);
        auto object = GameObject::Create("Caption");
        text = object->AddComponent<ui::TextMeshProUGUI>();
        // Starts hidden, so a caption seen later was turned on by the ticker.
        object->SetActive(false);
        ticker->text = text;
        // Lets the ticker start before a test sets a caption.
        Player::Step();
    }
    bool Showing() const { return text->gameObject()->activeSelf(); }
};

TEST(CaptionTickerTest, EachLineShowsForFourSecondsThenTheCaptionHides) {
    const struct {
        const char* caption;
        std::vector<std::string> lines;
    } cases[] = {{"one\ntwo\nthree", {"one", "two", "three"}}, {"single", {"single"}}};
    for (const auto& c : cases) {
        // A fresh ticker for each caption, so IsFinished cannot carry over from the case before.
        Ticker t;
        t.ticker->captionSource.SetValue(c.caption);
        for (const std::string& line : c.lines) {
            // Looks 0.5 s into the line, clear of the frame on which lines change. The 14 steps
            // after the checks fill up the 16, so each pass meets its line at the same point.
            Player::Step(2);
            EXPECT_TRUE(t.Showing()) << line;
            EXPECT_EQ(t.text->text(), line);
            EXPECT_FALSE(t.ticker->IsFinished());
            Player::Step(14);  // 4 s a line
        }
        // The last line's 4 s ran out two frames ago, so the caption has to be hidden by now.
        Player::Step(2);
        EXPECT_FALSE(t.Showing()) << c.caption;
        EXPECT_TRUE(t.ticker->IsFinished()) << c.caption;
    }
}

TEST(CaptionTickerTest, AStopHidesAtOnceAndANewCaptionReplacesTheRunningOne) {
    Ticker stopped;
    stopped.ticker->captionSource.SetValue("one\ntwo\nthree");
    Player::Step(20);  // 5 s: the second line
    stopped.ticker->stopRequest.SetValue(true);
    // No step in between: setting the request hides the text within the call itself.
    EXPECT_FALSE(stopped.Showing());
    Player::Step(40);
    EXPECT_FALSE(stopped.Showing());
    EXPECT_FALSE(stopped.ticker->IsFinished()) << "a stopped caption never finishes";
    // Hiding leaves the text as it was. The 10 s stepped above would have brought up "three", so
    // the routine really stopped and was not merely hidden.
    EXPECT_EQ(stopped.text->text(), "two");

    Ticker replaced;
    replaced.ticker->captionSource.SetValue("a\nb");
    Player::Step(8);  // 2 s in
    replaced.ticker->captionSource.SetValue("c\nd");
    Player::Step(12);  // 5 s in, 3 s into the new caption
    EXPECT_EQ(replaced.text->text(), "c") << "the old routine would have moved on at 4 s";
    Player::Step(12);  // 3 s into its second line
    EXPECT_EQ(replaced.text->text(), "d");
    EXPECT_TRUE(replaced.Showing());
    // Makes 34 frames, or 8.5 s, since the replacement, just past the 8 s that two lines take.
    Player::Step(10);
    EXPECT_FALSE(replaced.Showing());
    EXPECT_TRUE(replaced.ticker->IsFinished());

    replaced.ticker->captionSource.SetValue("");
    EXPECT_FALSE(replaced.Showing()) << "an empty caption is ignored";
}

Ref<ui::Selectable> Control(const std::string& name) {
    auto object = GameObject::Create(name);
    return object->AddComponent<ui::Selectable>();
}

TEST(FocusReturnTest, EachWatchedObjectTurningInactiveSelectsItsFocus) {
    Player::SetFrameRate(60);
    // A shared instance, so the first check below also depends on nothing having been selected
    // beforehand.
    const auto navigation = SelectableNavigation::Instance();
    auto object = GameObject::Create("Focus");
    object->SetActive(false);
    auto focus = object->AddComponent<FocusReturn>();
    focus->watchedA = GameObject::Create("PopupA");
    focus->watchedB = GameObject::Create("PopupB");
    // One watched object starts active and the other inactive. The inactive one must not select
    // its focus merely because it is inactive when the watch begins.
    focus->watchedB->SetActive(false);
    focus->focusA = Control("A");
    focus->focusB = Control("B");
    const auto other = Control("Other");
    object->SetActive(true);
    Player::Step(2);
    EXPECT_FALSE(navigation->CurrentSelection()) << "the state a watch starts with is not acted on";

    focus->watchedA->SetActive(false);
    Player::Step();
    EXPECT_EQ(navigation->CurrentSelection(), focus->focusA->gameObject());
    // Moves the selection away from A, so that a wrong selection in the following steps would show
    // as a change from "Other".
    navigation->SelectSelectable(other);
    focus->watchedA->SetActive(true);
    Player::Step();
    EXPECT_EQ(navigation->CurrentSelection(), other->gameObject()) << "turning active selects nothing";

    focus->focusB->set_interactable(false);
    focus->watchedB->SetActive(true);
    // The watch acts on the change from active to inactive, so it needs a frame in which it sees
    // the object active before it is turned off again.
    Player::Step();
    focus->watchedB->SetActive(false);
    Player::Step();
    EXPECT_EQ(navigation->CurrentSelection(), other->gameObject()) << "a focus that is not interactable is skipped";

    // Holds the popup by its own reference, because the component that names it is destroyed next.
    const Ref<GameObject> popup = focus->watchedA;
    engine::Object::Destroy(object.get());
    // Gives the destruction a frame to take effect before the popup changes state.
    Player::Step();
    popup->SetActive(false);
    Player::Step();
    EXPECT_EQ(navigation->CurrentSelection(), other->gameObject()) << "the watches end with the component";
    EXPECT_FALSE(FocusReturn::Watch({}, other).has_value()) << "no watch for a missing object";
}

TEST(TaggedCameraCanvasTest, BindsToTheNamedCameraAndShowsTheGraphicOfTheReportedTag) {
    Player::SetFrameRate(60);
    const auto make = [](const std::string& name) {
        auto object = GameObject::Create(name);
        object->AddComponent<ui::Image>();
        // The graphics start hidden, so one found active later was shown by a report.
        object->SetActive(false);
        return object;
    };
    auto canvasObject = GameObject::Create("Canvas");
    canvasObject->SetActive(false);
    auto tagged = canvasObject->AddComponent<TaggedCameraCanvas>();
    tagged->canvas = canvasObject->AddComponent<ui::Canvas>();
    tagged->objectA = make("ShownForA");
    tagged->objectB = make("ShownForB");
    canvasObject->SetActive(true);
    // The canvas starts here while no camera of the expected name exists; the report that follows
    // must then show nothing.
    Player::Step();
    auto reported = GameObject::Create("Reported");
    reported->set_tag(std::string(TaggedCameraCanvas::TagA));
    tagged->OnObjectReported(reported);
    EXPECT_FALSE(tagged->objectA->activeSelf()) << "without the camera nothing was bound";
    EXPECT_FALSE(tagged->canvas->worldCamera());

    auto cameraObject = GameObject::Create(std::string(TaggedCameraCanvas::CameraObjectName));
    auto camera = cameraObject->AddComponent<engine::Camera>();
    // The first canvas started before the camera existed, so the bound case is tried on a second
    // canvas that starts after it. Both use the same two graphics, which are still hidden at this
    // point.
    auto second = GameObject::Create("Canvas2");
    second->SetActive(false);
    auto bound = second->AddComponent<TaggedCameraCanvas>();
    bound->canvas = second->AddComponent<ui::Canvas>();
    bound->objectA = tagged->objectA;
    bound->objectB = tagged->objectB;
    second->SetActive(true);
    Player::Step();
    EXPECT_EQ(bound->canvas->worldCamera(), camera);
    EXPECT_EQ(bound->canvas->planeDistance(), 40.0f);
    // The test gave the camera no fitter, so binding the canvas must have added it.
    EXPECT_TRUE(cameraObject->GetComponent<CameraViewportFitter>());

    bound->OnObjectReported(reported);
    EXPECT_TRUE(bound->objectA->activeSelf());
    EXPECT_FALSE(bound->objectB->activeSelf());
    // The same object is reported again under another tag, so the tag has to be read at the time
    // of each report.
    reported->set_tag(std::string(TaggedCameraCanvas::TagB));
    bound->OnObjectReported(reported);
    EXPECT_TRUE(bound->objectB->activeSelf());
}

}  // namespace small_widgets_test
}  // namespace orvane
