// The event message window on a small UI set-up and the virtual clock: lines and their reveal,
// speakers, choices and their flag tags, tutorials, the sprite clear and what a chain of scripts
// keeps.
#include "event/steps/MessageWindow.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "event/commands/SlidingMessagePanel.h"
#include "foundation/scripting/BacklogRequest.h"
#include "presentation/widgets/GraphicFader.h"
#include "support/GameStateFixture.h"
#include "ui/hud/widgets/ChoicePanel.h"
#include "ui/hud/widgets/DirectionIndicator.h"
#include "ui/hud/widgets/SpriteListEntry.h"
#include "ui/hud/widgets/SpriteListPanel.h"
#include "ui/hud/widgets/TextLabel.h"
#include "ui/hud/widgets/TextRevealAnimator.h"
#include "ui/info/tutorial/PageNavigator.h"
#include "ui/info/tutorial/TutorialListPages.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include "support/Expectations.h"

#include "addressables/Addressables.h"
#include "engine/audio/MediaAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace message_window_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// The RectTransform is put on before the parent is set, so the object joins the tree already as a
// UI element. The false keeps its local placement instead of recomputing it to hold its world
// position. An empty parent leaves the object as a root.
Ref<GameObject> UiObject(const std::string& name, const Ref<GameObject>& parent) {
    auto object = GameObject::Create(name);
    ui::EnsureRectTransform(object.get());
    if (parent) object->transform()->SetParent(parent->transformPtr(), false);
    return object;
}

// Returns the component, not the object it sits on, so callers that need to add a text or image
// beside it go back through gameObject().
template <class T>
Ref<T> UiPart(const std::string& name, const Ref<GameObject>& parent) {
    return UiObject(name, parent)->AddComponent<T>();
}

// A window with its text, both name labels, the side arrow, the portrait, a choice panel of four
// buttons, a sprite panel with one entry and a tutorial panel.
struct WindowScene {
    // root has to stay declared above window, because members are initialised in declaration order
    // and window is added to root.
    Ref<GameObject> root = UiObject("Window", {});
    Ref<MessageWindow> window = root->AddComponent<MessageWindow>();
    Ref<ui::TMP_Text> text;

    WindowScene() {
        // Every frame count in these tests rests on this rate: 15 steps are a quarter of a second
        // and 30 are half of one.
        Player::SetFrameRate(60);
        window->TextPanel = UiObject("TextPanel", root);
        window->SecondPanel = UiObject("SecondPanel", root);
        window->Text = UiPart<TextRevealAnimator>("Line", window->TextPanel);
        // The text component shares the animator's object and is also handed over as primaryText.
        // Tests keep it in text to read the line's colour, while the parsed text and the revealed
        // count come from the animator.
        text = window->Text->gameObject()->AddComponent<ui::TextMeshProUGUI>();
        window->Text->primaryText = text;
        // Looping over pointers to the two fields lets one body fill both of the window's labels;
        // looping over copies would leave the fields empty.
        for (Ref<TextLabel>* label : {&window->LeftName, &window->RightName}) {
            *label = UiPart<TextLabel>("Name", root);
            (*label)->text = (*label)->gameObject()->AddComponent<ui::TextMeshProUGUI>();
        }
        window->SideIndicator = UiPart<DirectionIndicator>("Side", root);
        window->Portrait = UiPart<SlidingMessagePanel>("Portrait", root);
        window->Portrait->rectTransform()->set_sizeDelta({100.0f, 100.0f});
        window->Choices = UiPart<ChoicePanel>("Choices", root);
        // The index follows creation order, so the first added choice is expected on buttons[0].
        // Nothing here writes to Choices->buttons; a button is only parented under the panel and
        // numbered.
        for (int i = 0; i < 4; ++i) {
            auto button = UiPart<ChoiceButton>("Button", window->Choices->gameObject());
            button->index = i;
            button->label = button->gameObject()->AddComponent<ui::TextMeshProUGUI>();
        }
        window->SpritePanel = UiObject("SpritePanel", root);
        window->Sprites = window->SpritePanel->AddComponent<SpriteListPanel>();
        auto entry = UiPart<SpriteListEntry>("Entry", window->SpritePanel);
        entry->Picture = entry->gameObject()->AddComponent<ui::Image>();
        entry->Fader = entry->gameObject()->AddComponent<GraphicFader>();
        // The fader works on the same image that shows the sprite, so fading an entry changes the
        // picture itself.
        entry->Fader->Target = entry->Picture;
        // Unlike the choice buttons, the sprite entry is put in its list by hand. With this single
        // entry a scene has room for one sprite.
        window->Sprites->Entries.push_back(entry);
        window->Tutorial = UiPart<TutorialListPages>("Tutorial", root);
        window->Tutorial->navigator = window->Tutorial->gameObject()->AddComponent<PageNavigator>();
        // This comes last so that the window starts its script with every part above in place. The
        // false marks a fresh start; tests that continue a chain pass true.
        window->OnScriptStart({}, false);
    }

    // Polls the step as its command would, one frame apart, until it is finished; the frames taken.
    static int Run(const std::shared_ptr<IEventStep>& step, int frames) {
        // The step is ticked before it is asked, and the clock moves only if it has not finished.
        // A step that ends on its first poll therefore gives 0, and one that ends after thirty
        // clock steps gives 30.
        for (int frame = 0; frame < frames; ++frame) {
            step->Tick();
            if (step->IsFinished()) return frame;
            Player::Step();
        }
        // Running out of polls gives -1, which stays distinct from 0, the result for a step that
        // ended at once.
        return -1;
    }
    // An animator that has parsed nothing yet reads as empty text, so tests can compare strings
    // without checking the optional first.
    std::string Shown() const { return window->Text->parsedText.value_or(""); }
    int Visible() const { return window->Text->revealedCount; }
};

Ref<engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = engine::Object::New<engine::Sprite>();
    sprite->set_name(name);
    return sprite;
}

// The same text fills both last arguments, so reading MessageText back tells which choice a
// returned request belongs to.
BacklogRequest Request(const std::string& text) { return BacklogRequest("Script", std::nullopt, std::nullopt, text, text); }

TEST(MessageWindowTest, ALineRevealsAtTheTextSpeedAndAnAdvanceShowsTheRestThenEndsIt) {
    // skipping: the player's skip play only advances; normal play polls and advances on input.
    for (const bool skipping : {false, true}) {
        WindowScene scene;
        scene.window->Configure({}, 2.0f);
        // The two final flags are pre-advanced and absolute speed. Both are off, so the line needs
        // input to end and its 10 characters a second are scaled by the configured 2.
        const auto line = scene.window->ShowText("Hello there", "", 10.0f, -1.0f, false, false);
        EXPECT_TRUE(scene.window->TextPanel->activeSelf());
        EXPECT_EQ(scene.Shown(), "Hello there");
        // 15 frames at 60 a second are 0.25 s, and 10 * 2 * 0.25 gives 5 characters. The step has
        // not been ticked yet, so the reveal must run on the clock alone.
        Player::Step(15);
        EXPECT_EQ(scene.Visible(), 5) << "10 characters a second times the text speed 2, a quarter second in";
        if (!skipping) line->Tick();
        line->Advance();
        EXPECT_FALSE(line->IsFinished()) << "the first advance shows the rest";
        // All 11 characters count, the space included.
        EXPECT_EQ(scene.Visible(), 11);
        // This tick must not end the line: it is fully shown, but it was not pre-advanced.
        if (!skipping) line->Tick();
        EXPECT_FALSE(line->IsFinished()) << "a shown line waits for the next advance";
        line->Advance();
        EXPECT_TRUE(line->IsFinished());
    }
}

TEST(MessageWindowTest, APreAdvancedLineEndsWithItsRevealAndAnAbsoluteSpeedIgnoresTheTextSpeed) {
    struct Case {
        bool preAdvanced, absolute;
        int frames;  // polls until the line ends, -1 for none within the time
    };
    // Ten characters at 10 * 2 a second take 0.5 s, or 30 frames. With an absolute speed the 2 is
    // left out, so they take 1 s, or 60 frames. The last line is revealed as fast as the first but
    // has no advance to end it.
    for (const Case& c : {Case{true, false, 30}, Case{true, true, 60}, Case{false, false, -1}}) {
        WindowScene scene;
        scene.window->Configure({}, 2.0f);
        const auto line = scene.window->ShowText("0123456789", "", 10.0f, -1.0f, c.preAdvanced, c.absolute);
        // The limit of 90 lies well past the slowest reveal of 60 frames, so -1 means that the
        // line is waiting and not that it is still revealing.
        const int frames = WindowScene::Run(line, 90);
        if (c.frames < 0)
            EXPECT_EQ(frames, -1) << "waits for an advance";
        else
            EXPECT_NEAR(frames, c.frames, 1) << c.absolute;
    }
}

TEST(MessageWindowTest, ALineReplacingAShownOneFadesTheOldTextOutFirst) {
    WindowScene scene;
    const auto first = scene.window->ShowText("One", "", -1.0f, -1.0f, true, true);
    // A result of 0 shows that the line is complete on its very first poll, with no frame spent on
    // a reveal. The text then stays up, which gives the next line something to fade out.
    EXPECT_EQ(WindowScene::Run(first, 2), 0);
    const auto second = scene.window->ShowText("Two", "", 100.0f, -1.0f, true, true);
    EXPECT_EQ(scene.Shown(), "One") << "the old line stays while it fades";
    // Six frames are 0.1 s, half of the 0.2 s fade, so the alpha has to lie strictly between 1 and
    // 0.
    Player::Step(6);
    second->Tick();
    EXPECT_EQ(scene.Shown(), "One");
    EXPECT_GT(scene.text->color().a, 0.0f);
    EXPECT_LT(scene.text->color().a, 1.0f);
    // Seven more frames make 13 in all. The fade takes 12, which leaves one frame to spare for the
    // swap to the new text.
    Player::Step(7);
    second->Tick();
    EXPECT_EQ(scene.Shown(), "Two") << "the new line starts after 0.2 s";
    EXPECT_TRUE(scene.window->Text->IsPlaying()) << "revealed through its characters' alphas";
    EXPECT_FALSE(second->IsFinished());
    // Three characters at 100 a second need about two frames, so ten polls are ample.
    EXPECT_GE(WindowScene::Run(second, 10), 0);
    // The fade lowered the alpha of this same text component. It has to be back at full, or the
    // new line would stay dim or invisible.
    EXPECT_FLOAT_EQ(scene.text->color().a, 1.0f);
}

// A content folder with the portraits "Hero" (plain and in variant 2, "ja") and "Sage" (plain only).
class PortraitContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart when several tests or test processes
        // run side by side.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-message-window-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left a folder of the same name, and its old
        // files must not mix with the new ones.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "sprites");
        std::string entries;
        for (const char* name : {"Hero", "Hero_ja", "Sage"}) {
            // The stream is a temporary, so the file is closed and flushed at the end of this
            // statement, before anything can load it.
            std::ofstream(root_ / "sprites" / (std::string(name) + ".json"))
                << R"({"type": "Sprite", "name": ")" << name << R"(", "fields": {"rect": [0, 0, 64, 64]}})";
            // The comma goes in front of every entry but the first, which keeps the joined list
            // valid JSON.
            entries += std::string(entries.empty() ? "" : ",") + R"({"address": "UI/Localized/)" + name +
                       R"(", "type": "Sprite", "file": "sprites/)" + name + R"(.json"})";
        }
        std::ofstream(root_ / "catalog.json") << R"({"entries": [)" << entries << "]}";
        // The sprites and the catalog are complete on disk before the data path points at them.
        // The wait below then finishes the set-up of the addressables before a test body asks for
        // a portrait.
        engine::Application::SetDataPath(root_);
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
};

TEST_F(PortraitContent, TheSameSpeakerAgainSlidesNothingInAndAnotherSideOrSpeakerDoes) {
    WindowScene scene;
    const auto& portrait = scene.window->Portrait;
    // An alpha below 1 serves as the sign of a portrait still sliding in, so no test here has to
    // look at its position.
    const auto slides = [&] { return portrait->color().a < 1.0f; };
    scene.window->SetSpeaker("7", "Hero", "Hero", 0, false, 0.5f);
    ASSERT_TRUE(portrait->sprite());
    EXPECT_EQ(portrait->sprite()->name(), "Hero");
    EXPECT_TRUE(portrait->enabled());
    EXPECT_TRUE(slides());
    EXPECT_EQ(scene.window->LeftName->GetText(), "Hero");
    EXPECT_EQ(scene.window->RightName->GetText(), "");
    EXPECT_EQ(scene.window->SpeakerId(), std::optional<std::string>("7"));
    // Half a second lets the first slide finish. The assertion after it matters: if the portrait
    // were still moving, the next check could not tell a leftover slide from a new one.
    Player::Step(30);
    ASSERT_FALSE(slides());

    scene.window->SetSpeaker("7", "Hero", "Hero", 0, false, 0.5f);
    EXPECT_FALSE(slides()) << "same id, side and portrait: nothing changes";
    // Only the side differs from the call before. The name has to move to the right label and
    // leave the left one empty, or both sides would show a speaker.
    scene.window->SetSpeaker("7", "Hero", "Hero", 0, true, 0.5f);
    EXPECT_TRUE(slides()) << "the other side";
    EXPECT_EQ(scene.window->RightName->GetText(), "Hero");
    EXPECT_EQ(scene.window->LeftName->GetText(), "");
    // The slide caused by the side change gets time to end, so that the next one can be put down
    // to the new speaker.
    Player::Step(30);
    scene.window->SetSpeaker("8", "Sage", "Sage", 0, true, 1.0f);
    EXPECT_TRUE(slides()) << "another speaker";
}

TEST_F(PortraitContent, AVariantFallsBackToThePlainPortraitAndAMissingOneShowsNone) {
    struct Case {
        std::string key;
        int variant;
        std::string shown;  // empty: no portrait
        int warnings;
    };
    // Hero has a file for variant 2, so Hero_ja is shown. Sage has none and falls back to its
    // plain sprite without a warning. Nobody has no sprite at all, which gives one warning and a
    // disabled portrait.
    for (const Case& c : {Case{"Hero", 2, "Hero_ja", 0}, Case{"Sage", 2, "Sage", 0}, Case{"Nobody", 1, "", 1}}) {
        WindowScene scene;
        // The warnings are counted over everything captured so far, so each case starts from an
        // empty log.
        engine::Debug::ClearCaptured();
        scene.window->SetSpeaker("1", c.key, c.key, c.variant, false, 1.0f);
        const auto& portrait = scene.window->Portrait;
        EXPECT_EQ(portrait->sprite() ? portrait->sprite()->name() : std::string(), c.shown) << c.key;
        EXPECT_EQ(portrait->enabled(), !c.shown.empty()) << c.key;
        EXPECT_EQ(support::CountLogged(engine::LogType::Warning, MessageWindow::NoPortraitLog), static_cast<std::size_t>(c.warnings)) << c.key;
    }
}

TEST_F(PortraitContent, PortraitsLoadedOverAChainAreReleasedWhenItsLastScriptEnds) {
    WindowScene scene;
    scene.window->SetSpeaker("1", "Hero", "Hero", 0, false, 1.0f);
    // Sage replaces Hero on screen, but Hero's sprite stays loaded. The window keeps hold of every
    // portrait used in the chain, not just the current one.
    scene.window->SetSpeaker("2", "Sage", "Sage", 0, false, 1.0f);
    // The true says that another script follows, so neither sprite may be released yet.
    scene.window->OnScriptEnd(true);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("UI/Localized/Hero"), 1);
    EXPECT_EQ(scene.window->Portrait->sprite()->name(), "Sage") << "a chained script keeps the portrait";
    scene.window->OnScriptStart({}, true);
    // The false ends the chain. Both counts drop to zero, and the portrait lets go of its sprite
    // and is disabled, so it does not go on showing a released one.
    scene.window->OnScriptEnd(false);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("UI/Localized/Hero"), 0);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("UI/Localized/Sage"), 0);
    EXPECT_FALSE(scene.window->Portrait->sprite());
    EXPECT_FALSE(scene.window->Portrait->enabled());
}

TEST(MessageWindowTest, ChoicesWithoutADefaultCannotBeSkippedAndALargeDefaultTakesTheLast) {
    struct Case {
        int defaultIndex;
        bool skips;
        std::string picked;
    };
    // A default of -1 means none, so the advance is ignored. With three choices the last index is
    // 2, so 5 is brought down to 2 and picks "c", while 1 is in range and picks "b".
    for (const Case& c : {Case{-1, false, ""}, Case{5, true, "c"}, Case{1, true, "b"}}) {
        WindowScene scene;
        for (const char* label : {"a", "b", "c"}) scene.window->AddChoice(label, "", label, Request(label));
        const auto step = scene.window->ShowChoices(c.defaultIndex);
        // A poll alone never takes the default, not even when there is one; only the advance below
        // does.
        step->Tick();
        ASSERT_FALSE(step->IsFinished());
        step->Advance();
        EXPECT_EQ(step->IsFinished(), c.skips) << c.defaultIndex;
        if (!c.skips) continue;
        ASSERT_TRUE(step->Result.Label);
        EXPECT_EQ(*step->Result.Label, c.picked);
        ASSERT_TRUE(step->Result.Request);
        EXPECT_EQ(step->Result.Request->MessageText, c.picked);
        EXPECT_EQ(scene.window->Choices->lastIndex, -1) << "the panel is cleared when the step ends";
    }
}

TEST(MessageWindowTest, ChoicesWithNoneAddedEndAtOnceWithoutAPick) {
    for (const int defaultIndex : {-1, 0, 3}) {
        WindowScene scene;
        // The "0" as second argument keeps this choice from being added. The panel then has no
        // choices, so the defaults 0 and 3 have nothing to pick either.
        scene.window->AddChoice("hidden", "0", "a", Request("hidden"));
        const auto step = scene.window->ShowChoices(defaultIndex);
        // One poll has to be enough. A step that waited for a click here would hold up its script
        // for good, since there is no button to press.
        step->Tick();
        EXPECT_TRUE(step->IsFinished()) << defaultIndex;
        EXPECT_FALSE(step->Result.Label);
        EXPECT_FALSE(step->Result.Request);
    }
}

TEST(MessageWindowTest, ThePickedChoiceComesBackWhenTheButtonIsClicked) {
    WindowScene scene;
    scene.window->AddChoice("left", "", "go-left", Request("left"));
    scene.window->AddChoice("right", "", "go-right", Request("right"));
    const auto step = scene.window->ShowChoices(-1);
    const auto buttons = scene.window->Choices->buttons;
    // Two choices are centred on zero with 60 between them, which gives 30 and -30, the first one
    // on top.
    EXPECT_FLOAT_EQ(buttons[0]->transform()->localPosition().y, 30.0f);
    EXPECT_FLOAT_EQ(buttons[1]->transform()->localPosition().y, -30.0f);
    // The scene has four buttons for two choices, and the spare ones are switched off.
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf());
    // The click comes before the poll, and the result is read only after the tick that follows it.
    buttons[1]->OnClick();
    step->Tick();
    ASSERT_TRUE(step->IsFinished());
    EXPECT_EQ(step->Result.Label, std::optional<std::string>("go-right"));
}

TEST(MessageWindowTest, TheTagRuleNeedsEveryRequiredFlagAndNoExcludedOne) {
    // The flags are global state, so counts left by other tests are dropped first. After this
    // "met" has a count of 1 and "unmet" has none.
    gstest::ResetGameState();
    GameState::Flags.SetCount("met", 1, false);
    using Names = std::vector<std::optional<std::string>>;
    struct Case {
        IEventMessageService::ChoiceFlagList required, excluded;
        bool holds;
    };
    // A list that is absent or empty asks for nothing, so the rule holds. One required flag that
    // is not set fails it, as "unmet" does beside "met". A null name counts as not set: it fails
    // the rule among the required flags and does no harm among the excluded ones.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {Names{"met"}, std::nullopt, true},
        {std::nullopt, Names{"met"}, false},
        {Names{"met", "unmet"}, std::nullopt, false},
        {Names{"met"}, Names{"unmet", std::nullopt}, true},
        {Names{std::nullopt}, std::nullopt, false},
        {Names{}, Names{}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(MessageWindow::TagRuleHolds(cases[i].required, cases[i].excluded), cases[i].holds) << i;

    WindowScene scene;
    // "met" is set, so the rule holds and the button gets kind 2. The next choice requires "unmet"
    // and ends up with kind 0, but it still takes a button: a failed rule removes the tag, not the
    // choice.
    scene.window->AddChoiceTag2("x", "", Names{"met"}, std::nullopt, "x", Request("x"));
    scene.window->AddChoiceTag1("y", "", Names{"unmet"}, std::nullopt, "y", Request("y"));
    EXPECT_EQ(scene.window->Choices->buttons[0]->kind, 2);
    EXPECT_EQ(scene.window->Choices->buttons[1]->kind, 0) << "a failed rule adds the choice untagged";
}

TEST(MessageWindowTest, ASeenTutorialIsSkippedUnlessForcedAndShowsUntilItsPanelCloses) {
    gstest::ResetGameState();
    WindowScene scene;
    const auto first = scene.window->ShowTutorial(4, false);
    // The empty step is one shared instance, so comparing with it tells whether the tutorial was
    // skipped.
    EXPECT_NE(first, EmptyEventStep::Instance());
    // The mark is set as soon as the tutorial is shown and does not wait for the player to close
    // it.
    EXPECT_TRUE(GameState::IsTableValuePositive(4)) << "marked as seen";
    EXPECT_EQ(scene.window->Tutorial->shownId, 4);
    first->Tick();
    EXPECT_FALSE(first->IsFinished());
    first->Advance();
    EXPECT_FALSE(first->IsFinished()) << "only closing the panel ends it";
    // Switching the panel's object off stands for the player closing it; the poll after it sees
    // this and ends the step.
    scene.window->Tutorial->gameObject()->SetActive(false);
    first->Tick();
    EXPECT_TRUE(first->IsFinished());

    EXPECT_EQ(scene.window->ShowTutorial(4, false), EmptyEventStep::Instance());
    const auto forced = scene.window->ShowTutorial(4, true);
    EXPECT_NE(forced, EmptyEventStep::Instance());
    // The panel was switched off above, so finding it active proves that the forced call opened it
    // again.
    EXPECT_TRUE(scene.window->Tutorial->gameObject()->activeSelf());
}

TEST(MessageWindowTest, TimedTextRevealsHoldsAndFadesAndASkipFirstShowsTheRest) {
    WindowScene scene;
    // The shared scene leaves TimedText unset, so this test builds the animator and its text
    // itself.
    scene.window->TimedText = UiPart<TextRevealAnimator>("Timed", scene.root);
    const auto text = scene.window->TimedText->gameObject()->AddComponent<ui::TextMeshProUGUI>();
    scene.window->TimedText->primaryText = text;
    const auto step = scene.window->ShowTimedText("Caption", 1.0f, 0.5f);
    EXPECT_EQ(scene.window->TimedText->parsedText.value_or(""), "Caption");
    const int frames = WindowScene::Run(step, 200);
    // 7 characters at 100 a second are 0.07 s, about 4 frames. The hold adds 60 and the fade 30,
    // which makes about 94; the tolerance covers rounding to whole frames.
    EXPECT_NEAR(frames, 95, 3) << "7 characters at 100 a second, 1 s held, 0.5 s faded";
    EXPECT_EQ(scene.window->TimedText->parsedText.value_or(""), "") << "cleared at its end";

    const auto skipped = scene.window->ShowTimedText("Caption", 1.0f, 0.5f);
    // No frame passes between the two skips. The first completes the reveal at 7 characters, and
    // the second drops both the hold and the fade.
    skipped->Advance();
    EXPECT_FALSE(skipped->IsFinished()) << "the first skip shows the rest";
    EXPECT_EQ(scene.window->TimedText->revealedCount, 7);
    skipped->Advance();
    EXPECT_TRUE(skipped->IsFinished());
}

TEST(MessageWindowTest, ClearingTheSpritesWaitsOnePass) {
    for (const bool skipping : {false, true}) {
        WindowScene scene;
        scene.window->Sprites->Show(MakeSprite("Moon"), {0.0f, 0.0f});
        const auto clear = scene.window->ClearSprites();
        // Advance in skip play and Tick in normal play each count as one pass, so both kinds of
        // play have to take exactly two.
        const auto pass = [&] { skipping ? clear->Advance() : clear->Tick(); };
        pass();
        EXPECT_FALSE(clear->IsFinished());
        EXPECT_TRUE(scene.window->Sprites->FindEntry("Moon")) << "still shown after the first pass";
        pass();
        EXPECT_TRUE(clear->IsFinished());
        EXPECT_FALSE(scene.window->Sprites->FindEntry("Moon"));
    }
}

TEST(MessageWindowTest, AChainedScriptKeepsTheSpeakerAndTheLastOneEndsIt) {
    WindowScene scene;
    // Setting only a name makes that name the speaker's id as well, and it is shown on the right
    // label.
    scene.window->SetSpeakerName("Guide");
    scene.window->AddChoice("a", "", "a", Request("a"));
    // Ending with a script to follow keeps the speaker and the text panel but drops the unshown
    // choice, so it cannot turn up among the next script's choices.
    scene.window->OnScriptEnd(true);
    EXPECT_EQ(scene.window->SpeakerId(), std::optional<std::string>("Guide"));
    EXPECT_TRUE(scene.window->TextPanel->activeSelf());
    EXPECT_EQ(scene.window->Choices->lastIndex, -1) << "choices never carry over";
    // The chained start must not reset the window, or the name carried over would be gone from its
    // label.
    scene.window->OnScriptStart({}, true);
    EXPECT_EQ(scene.window->RightName->GetText(), "Guide");
    scene.window->OnScriptEnd(false);
    EXPECT_FALSE(scene.window->SpeakerId());
    EXPECT_EQ(scene.window->SpeakerSide, MessageWindow::NoSide);
    EXPECT_FALSE(scene.window->TextPanel->activeSelf());
    EXPECT_FALSE(scene.window->SecondPanel->activeSelf());
    EXPECT_FALSE(scene.window->IsActive());
}

// The bundled event system's window, driven by a script through the player.
TEST(MessageWindowTest, AWindowWakingWithItsPanelsShownHidesThemAll) {
    // As a prefab instance wakes: the fields are set before the object becomes active.
    auto root = UiObject("Window", {});
    // The object is inactive before the component is added, which puts off the window's waking
    // until its fields are filled.
    root->SetActive(false);
    auto window = root->AddComponent<MessageWindow>();
    // The panels are kept in a list of their own so that each can be checked by name after the
    // wake.
    std::vector<Ref<GameObject>> panels;
    for (Ref<GameObject>* panel : {&window->TextPanel, &window->SecondPanel, &window->CaptionPanel,
                                   &window->SpritePanel, &window->SequencePanel, &window->NotePanel}) {
        *panel = UiObject("Panel", root);
        panels.push_back(*panel);
    }
    window->Portrait = UiPart<SlidingMessagePanel>("Portrait", root);
    window->Tutorial = UiPart<TutorialListPages>("Tutorial", root);
    // This is the moment the window wakes. The panels were all created active, so their being
    // hidden afterwards is the window's doing. The portrait is disabled as a component, while the
    // tutorial's whole object is switched off.
    root->SetActive(true);
    for (const auto& panel : panels) EXPECT_FALSE(panel->activeSelf()) << panel->name();
    EXPECT_FALSE(window->Portrait->enabled());
    EXPECT_FALSE(window->Tutorial->gameObject()->activeSelf());
}

TEST(MessageWindowTest, TheBundledEventSystemShowsAScriptsLinesInItsWindow) {
    Player::SetFrameRate(60);
    // The data path is shared by the whole process and other tests point it at folders of their
    // own, so this test sets the one it needs.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::MediaAssets::RegisterKinds();
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const auto system = addressables::Addressables::InstantiateAsync("UI/Prefab/EventSystem").WaitForCompletion();
    ASSERT_TRUE(system);
    const auto player = system->GetComponent<EventScriptPlayer>();
    ASSERT_TRUE(player);
    // The player has to be initialised before its script context is read below.
    player->EnsureInitialized();
    // The true includes inactive objects, so the window is found even if it or a parent is
    // switched off.
    const auto window = system->GetComponentInChildren<MessageWindow>(true);
    ASSERT_TRUE(window);
    // The window is cast to the interface before comparing, because the address of a base part can
    // differ from that of the whole object.
    ASSERT_EQ(player->ScriptContext()->MessageService.raw(), static_cast<IEventMessageService*>(window.get()));

    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName("WindowLines");
    // The arguments are text, as in a script. The message's last "true" makes it pre-advanced, so
    // the script can end without any input.
    script->Lines = {ScriptLine("", "Speaker", {"Guide", "", "true", "Custom"}),
                     ScriptLine("", "ShowMessage", {"Welcome", "1000", "-1", "true"})};
    ASSERT_TRUE(player->Play(script, true));
    // The text is saved inside the condition, at the first frame it is seen, so the check does not
    // depend on the line still being up afterwards.
    std::string shown;
    Player::RunUntil([&] {
        shown = window->Text->parsedText.value_or("");
        return !shown.empty();
    }, 120);
    EXPECT_EQ(shown, "Welcome");
    EXPECT_EQ(window->RightName->GetText(), "Guide");
    EXPECT_TRUE(window->TextPanel->activeInHierarchy());
    Player::RunUntil([&] { return !EventScriptPlayer::IsPlaying(); }, 600);
    EXPECT_FALSE(EventScriptPlayer::IsPlaying()) << "a pre-advanced line ends the script";
    EXPECT_FALSE(window->TextPanel->activeSelf()) << "the script's end hides the window";
}

TEST(DirectionIndicatorTest, TheArrowRestartsOnTheFirstShowingAndOnASideChange) {
    auto indicator = UiPart<DirectionIndicator>("Side", {});
    indicator->arrow = indicator->gameObject()->AddComponent<engine::Animator>();
    indicator->secondary = UiObject("Secondary", {});
    indicator->secondaryGraphic = indicator->secondary->AddComponent<ui::Image>();
    // The first showing counts as a restart and hides the secondary object. False mirrors the
    // arrow through a scale of -1.
    indicator->Show(false, 0.5f);
    EXPECT_FALSE(indicator->secondary->activeSelf()) << "hidden at the first showing";
    EXPECT_EQ(indicator->transform()->localScale().x, -1.0f);
    // The same side again is no restart, so the secondary object appears, with the second argument
    // as its alpha.
    indicator->Show(false, 0.5f);
    EXPECT_TRUE(indicator->secondary->activeSelf());
    EXPECT_FLOAT_EQ(indicator->secondaryGraphic->color().a, 0.5f);
    // The side changes, and the x scale goes from -1 to 1, which turns the arrow the other way.
    indicator->Show(true, 1.0f);
    EXPECT_EQ(indicator->transform()->localScale().x, 1.0f);
}

}  // namespace message_window_test
}  // namespace orvane
