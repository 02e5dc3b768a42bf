// The reel minigame's screen: the phase actions of the panel switcher, the menu, prompt and gauge
// views, the money counter and the result panel.
#include "ui/menu/reel/ReelChoicePanel.h"
#include "ui/menu/reel/ReelGameGauge.h"
#include "ui/menu/reel/ReelGameMenuPanel.h"
#include "ui/menu/reel/ReelGamePanel.h"
#include "ui/menu/reel/ReelGameUi.h"
#include "ui/menu/reel/ReelMoneyCounter.h"
#include "ui/menu/reel/ReelResultPanel.h"

#include "flow/minigame/ReelGameController.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/focus/SelectableNavigation.h"

#include "src/flow/minigame/ReelFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane {
namespace reel_views_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;
using engine::Vector4;
using reel_fixture::ReelWorld;
using reel_fixture::Widths;
using reel_fixture::Yaku;

// Checks the reel minigame's views, in most tests on a ReelWorld whose Start brings up the screen,
// its views and the controller together. A test publishes a phase with SetMode or calls a view
// directly, then reads back active flags, sprites, positions and digits. Player::Step moves the
// world on by whole frames, so tweens, animator states and async sequences are checked after a
// number of steps. The views meet in shared state: the selection event of SelectableNavigation,
// the controller's AnswerYes and AnswerNo flags and the panel's Ready flag. Table rows and record
// totals are set before Start.
bool Active(const engine::Component* view) { return view->gameObjectPtr()->activeSelf(); }

// Reads the state on layer 0 as the hash of its short name, which compares directly with
// Animator::StringToHash. The tests step the player before reading it, so that a newly played
// state has been taken up.
int StateHash(const Ref<engine::Animator>& animator) { return animator->GetCurrentAnimatorStateInfo(0).shortNameHash(); }

// Walks one world through the phases in sequence and compares the active flags of six objects
// after each. The checks use each object's own flag, so the counter still counts as active after
// Exit has switched the screen off.
TEST(ReelGamePanel, EachPublishedPhaseRunsItsAction) {
    ReelWorld w;
    w.Start();
    ASSERT_EQ(w.game->Ui, w.ui) << "the screen bound itself";
    EXPECT_FALSE(Active(w.result.get())) << "phase 0 on binding hides the result";
    EXPECT_TRUE(Active(w.menu.get()));

    // The order of the flags matters: both the lambda below and the rows of the table fill this
    // struct by position. "base" is the prompt view.
    struct Views {
        bool base, menu, gauge, result, counter, screen;
    };
    // Reads the flags afresh at each call, so it has to run after SetMode.
    auto views = [&] {
        return Views{Active(w.prompt.get()),  Active(w.menu.get()),    Active(w.gauge.get()),
                     Active(w.result.get()),  Active(w.counter.get()), w.screen->activeSelf()};
    };
    // The rows depend on their order, because each phase starts from what the previous one left.
    // BetEntry comes three times: at the start, after ContinuePrompt to show that the prompt goes
    // away again, and after Exit, where the menu is active but the screen stays off.
    const struct {
        ReelGamePhase phase;
        Views expected;
    } phases[] = {
        {ReelGamePhase::BetEntry, {false, true, false, false, true, true}},
        {ReelGamePhase::BetConfirm, {false, true, false, false, true, true}},
        {ReelGamePhase::Stake, {false, false, false, false, true, true}},
        {ReelGamePhase::Gauge, {false, false, true, false, true, true}},
        {ReelGamePhase::Roll, {false, false, false, false, true, true}},
        {ReelGamePhase::Result, {false, false, false, true, true, true}},
        {ReelGamePhase::AfterResult, {false, false, false, true, true, true}},
        {ReelGamePhase::ContinuePrompt, {true, false, false, false, true, true}},
        {ReelGamePhase::BetEntry, {false, true, false, false, true, true}},
        {ReelGamePhase::QuitPrompt, {true, false, false, false, true, true}},
        {ReelGamePhase::Exit, {false, false, false, false, true, false}},
        {ReelGamePhase::BetEntry, {false, true, false, false, true, false}},
    };
    for (const auto& p : phases) {
        const auto number = static_cast<int>(p.phase);
        // Raised just before the stake phase, so that the check for a cleared flag below proves
        // that this phase clears it.
        if (p.phase == ReelGamePhase::Stake) w.panel->Ready = true;
        w.game->SetMode(p.phase);
        const Views v = views();
        EXPECT_EQ(v.base, p.expected.base) << number;
        EXPECT_EQ(v.menu, p.expected.menu) << number;
        EXPECT_EQ(v.gauge, p.expected.gauge) << number;
        EXPECT_EQ(v.result, p.expected.result) << number;
        EXPECT_EQ(v.counter, p.expected.counter) << number;
        EXPECT_EQ(v.screen, p.expected.screen) << number << (number == 1 ? ": nothing shows the screen again" : "");
        switch (p.phase) {
            // In the second and third rounds this also proves a restore: BetConfirm has hidden
            // part 4 and Stake part 0 by then, and choice 1 was shown in between.
            case ReelGamePhase::BetEntry:
                for (const auto& part : w.menu->parts) EXPECT_TRUE(part->activeSelf());
                EXPECT_FALSE(w.menu->choice1->activeSelf());
                break;
            // Confirming hides part 4, keeps part 0 and brings up both choices, which opens the
            // menu for an answer.
            case ReelGamePhase::BetConfirm:
                EXPECT_FALSE(w.menu->parts[4]->activeSelf());
                EXPECT_TRUE(w.menu->parts[0]->activeSelf());
                EXPECT_TRUE(w.menu->choice1->activeSelf() && w.menu->choice2->activeSelf());
                EXPECT_TRUE(w.menu->IsMenuOpen());
                break;
            // No choice was made since BetConfirm opened the menu, so it is the hiding itself that
            // must close it.
            case ReelGamePhase::Stake:
                EXPECT_FALSE(w.panel->Ready);
                EXPECT_FALSE(w.menu->parts[0]->activeSelf());
                EXPECT_FALSE(w.menu->IsMenuOpen()) << "hidden without a choice";
                break;
            // The tween is tested for null first, since it may not exist before a sweep has begun.
            case ReelGamePhase::Gauge: EXPECT_TRUE(w.gauge->tween && w.gauge->tween->IsPlaying()); break;
            default: break;
        }
    }
}

// Built by hand with a panel but no controller, so there is no phase to bind to.
TEST(ReelGameUi, BindingWithoutAControllerLeavesTheScreenAsItIs) {
    Player::SetFrameRate(60);
    auto screen = GameObject::Create("Screen");
    // The screen stays inactive while its components are added and linked, so that they wake with
    // their fields already set.
    screen->SetActive(false);
    auto ui = screen->AddComponent<ReelGameUi>();
    auto panel = screen->AddComponent<ReelGamePanel>();
    ui->panel = panel;
    panel->result = GameObject::Create("Result")->AddComponent<ReelResultPanel>();
    screen->SetActive(true);
    Player::Step();
    // The result object is created active. Binding to a controller would run phase 0 and hide it,
    // as the first test shows, so its being active means that no phase action ran.
    EXPECT_TRUE(panel->result->gameObject()->activeSelf());
    EXPECT_EQ(ui->subscriptions.Count(), 0);
}

// Follows the gauge from its layout on activation through a sweep to the stop, with Stop called
// both with and without a sweep running.
TEST(ReelGameGauge, BandsComeFromTheWidthsAndTheNeedleSweepsBackAndForth) {
    ReelWorld w;
    w.Start();
    // A height of 7 is unlike the needle's x of 0, so the later checks can tell that the sweep
    // moves x and leaves y alone.
    w.gauge->needle->transform()->set_localPosition(Vector3(0, 7, 0));
    EXPECT_FLOAT_EQ(w.gauge->Stop(), 0.0f) << "no sweep: only the position";
    // Switched on beforehand, so that finding it off after the gauge starts proves that the gauge
    // switched it off.
    w.stopEffect->set_enabled(true);
    w.gauge->gameObject()->SetActive(true);
    Player::Step();

    EXPECT_FALSE(w.stopEffect->enabled());
    // Measured against the sweep's reach of 510, these insets leave 51, 153, 306 and 510 on each
    // side, so each band is wider than the one before. The inset goes into the first and third
    // components of the padding; the second and fourth keep their 2 and 4.
    const float insets[] = {459.0f, 357.0f, 204.0f, 0.0f};
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(w.gauge->zoneMasks[j]->padding(), Vector4(insets[j], 2, insets[j], 4)) << "band " << j;
    EXPECT_EQ(w.gauge->zoneMasks[4]->padding(), Vector4(1, 2, 3, 4)) << "the last band is left as it is";
    EXPECT_FLOAT_EQ(w.gauge->startMarker->transform()->localPosition().x, -510.0f);
    EXPECT_EQ(w.gauge->tintedGraphics[0]->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(w.gauge->Stop(), 0.0f);
    EXPECT_FALSE(w.stopEffect->enabled()) << "left as it was without a sweep";

    w.gauge->StartSweep();
    // 45 frames are 0.75 s at 60 frames a second, which finds the needle on its way out.
    Player::Step(45);
    const float x = w.gauge->needle->transform()->localPosition().x;
    EXPECT_GT(x, 0.0f) << "towards +510 from home";
    EXPECT_LT(x, 510.0f);
    // With the 45 frames before, this makes 91, just past 1.5 s, so the needle has been to the far
    // end and is on its way back.
    Player::Step(46);  // 1.5 s in all
    EXPECT_LT(w.gauge->needle->transform()->localPosition().x, 510.0f) << "turned back";
    EXPECT_EQ(w.gauge->needle->transform()->localPosition().y, 7.0f);
    // The first two animators play the plain pulse and the third the accented one.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(StateHash(w.gauge->pulseAnimators[i]),
                  engine::Animator::StringToHash(i < 2 ? ReelGameGauge::PulseStateName : ReelGameGauge::PulseAccentStateName))
            << "pulse " << i;

    // Lets the sweep run on, so that Stop catches the needle in motion. It returns the needle's x,
    // and the 30 frames after it show that no tween is still moving the needle.
    Player::Step(30);
    const float stopped = w.gauge->Stop();
    EXPECT_TRUE(w.stopEffect->enabled());
    Player::Step(30);
    EXPECT_FLOAT_EQ(w.gauge->needle->transform()->localPosition().x, stopped) << "stopped where it stood";
}

// Covers the menu's strip offset, the bounds of its digit images, and how the highlight and the
// answer follow the selection.
TEST(ReelGameMenuPanel, StripDigitsAndTheTwoChoices) {
    ReelWorld w;
    w.Start();
    // The strip rests at x 300 and each index moves it 120 to the left, so index 2 gives 300 - 240
    // = 60.
    w.menu->SetStripIndex(2);
    EXPECT_EQ(w.menu->strip->localPosition(), Vector3(300 - 2 * 120, 20, 0)) << "two widths to the left";

    // Slots 0 to 2 and digits 0 to 9 are drawn. The other rows go one past either end of each
    // range, and such a call must change no image.
    const struct {
        int32_t slot, digit;
        bool shown;
    } digits[] = {{0, 5, true}, {2, 9, true}, {1, 0, true}, {3, 1, false}, {-1, 1, false}, {0, 10, false}, {1, -1, false}};
    for (const auto& d : digits) {
        // Emptied before each case, so that a sprite from an earlier case can't pass for a result
        // of this one.
        for (const auto& image : w.menu->digits) image->set_sprite({});
        w.menu->SetDigit(d.slot, d.digit);
        if (d.shown) {
            EXPECT_EQ(w.menu->digits[static_cast<size_t>(d.slot)]->sprite(), w.menuDigits[static_cast<size_t>(d.digit)]);
        } else {
            for (const auto& image : w.menu->digits) EXPECT_FALSE(image->sprite()) << d.slot << ", " << d.digit;
        }
    }

    // The menu hasn't been shown yet, so the answer must be dropped.
    w.menu->ChooseNo();
    EXPECT_FALSE(w.game->AnswerNo) << "closed";
    // Opening the menu selects choice 1, and a frame later its animator is in the highlighted
    // state.
    w.menu->ShowMenu();
    const auto navigation = SelectableNavigation::Instance();
    EXPECT_EQ(navigation->CurrentSelection(), w.menu->choice1);
    Player::Step();
    const int highlighted = engine::Animator::StringToHash(ReelChoiceSelection::HighlightedStateName);
    const int normal = engine::Animator::StringToHash(ReelChoiceSelection::NormalStateName);
    EXPECT_EQ(StateHash(w.menu->choiceAnimators[0]), highlighted);

    // Raises the event as a change of selection would. The open menu responds by making choice 2
    // current and swapping the two animators' states.
    navigation->SelectionChanged.Invoke(w.menu->choice2);
    Player::Step();
    EXPECT_EQ(navigation->CurrentSelection(), w.menu->choice2);
    EXPECT_EQ(StateHash(w.menu->choiceAnimators[1]), highlighted);
    EXPECT_EQ(StateHash(w.menu->choiceAnimators[0]), normal);
    // A normalized time of 1 or more means the normal state has played out, so the choice that
    // lost the highlight is at rest a single frame later.
    EXPECT_GE(w.menu->choiceAnimators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f) << "at its end";
    navigation->SelectionChanged.Invoke(w.menu->choice1);
    Player::Step();
    EXPECT_EQ(StateHash(w.menu->choiceAnimators[0]), highlighted);
    EXPECT_EQ(StateHash(w.menu->choiceAnimators[1]), normal);

    w.menu->ChooseNo();
    EXPECT_TRUE(w.game->AnswerNo);
    EXPECT_FALSE(w.menu->IsMenuOpen());
    // Cleared by hand, so that a second answer from the closed menu would show.
    w.game->AnswerNo = false;
    w.menu->ChooseNo();
    EXPECT_FALSE(w.game->AnswerNo) << "one answer per opening";
}

// Each view owns its subscription: hiding a view without a choice removes it, and another open view
// does not make a closed one answer.
TEST(ReelChoicePanel, OnlyItsOwnSubscriptionMakesItOpenAndHidingRemovesIt) {
    // Opening is tied to a handler on an event that all views share, so the test counts the
    // handlers as well as asking each view whether it is open.
    ReelWorld w;
    w.Start();
    auto& changed = SelectableNavigation::Instance()->SelectionChanged;
    // Taken as a baseline, because the event may already have handlers that don't belong to these
    // two views.
    const size_t before = changed.size();

    w.menu->ShowMenu();
    ASSERT_TRUE(w.menu->IsMenuOpen());
    EXPECT_FALSE(w.prompt->IsOpen());
    w.prompt->ChooseYes();
    EXPECT_FALSE(w.game->AnswerYes) << "the menu's handler does not open the prompt";

    // Activating the object is enough to open the prompt. The menu is still open, which makes two
    // handlers above the baseline.
    w.prompt->gameObject()->SetActive(true);
    EXPECT_TRUE(w.prompt->IsOpen());
    EXPECT_EQ(changed.size(), before + 2);
    w.prompt->gameObject()->SetActive(false);
    EXPECT_FALSE(w.prompt->IsOpen());
    w.menu->gameObject()->SetActive(false);
    EXPECT_FALSE(w.menu->IsMenuOpen());
    EXPECT_EQ(changed.size(), before) << "both views hidden without a choice";
    w.prompt->ChooseYes();
    w.menu->ChooseYes();
    EXPECT_FALSE(w.game->AnswerYes);

    // Shown twice, subscribed once; destroyed while open, nothing is left behind.
    w.prompt->gameObject()->SetActive(true);
    // Activation has already subscribed the prompt, so Show must not add a second handler: the
    // count is one above the baseline, the menu being closed by now.
    w.prompt->Show();
    EXPECT_EQ(changed.size(), before + 1);
    // Destroys at once, not at the end of the frame, so the count can be checked without a step.
    engine::Object::DestroyImmediate(w.prompt->gameObject().get());
    EXPECT_EQ(changed.size(), before);
    // A handler left behind would run here on a destroyed view.
    changed.Invoke(w.menu->choice1);
}

// Covers the split into digits first, then how the digits are placed in a row of images and who
// owns the materials.
TEST(ReelMoneyCounter, DigitsAreRightAlignedWithTheMinusSignBesideThem) {
    // Digits run from the highest place down, and a leading -1 marks a negative value: -45 gives
    // -1, 4, 5. The last case is the smallest int32, written as a subtraction because 2147483648
    // doesn't fit an int. Its magnitude has no positive int32 either, so the split can't simply
    // negate it.
    const struct {
        int32_t value;
        std::vector<int32_t> digits;
    } cases[] = {{-45, {-1, 4, 5}}, {0, {0}}, {7, {7}}, {1234, {1, 2, 3, 4}}, {-99999999, {-1, 9, 9, 9, 9, 9, 9, 9, 9}},
                 {-2147483647 - 1, {-1, 2, 1, 4, 7, 4, 8, 3, 6, 4, 8}}};
    for (const auto& c : cases) EXPECT_EQ(ReelMoneyCounter::ToDigits(c.value), c.digits) << c.value;
    EXPECT_EQ(ReelResultPanel::ToDigits(0), std::vector<int32_t>{0});
    // Zeros inside and at the end of a number are kept.
    EXPECT_EQ(ReelResultPanel::ToDigits(3050), (std::vector<int32_t>{3, 0, 5, 0}));

    ReelWorld w;
    w.Start();
    const std::vector<Ref<ui::Image>> six(w.counter->totalSlots.begin(), w.counter->totalSlots.begin() + 6);
    // Three entries go into six slots from the right: 5 into slot 5, 4 into slot 4, and the sign's
    // entry falls on slot 3. That image stays disabled, and the minus sign object is placed there
    // instead, shifted by (6, 5).
    w.counter->LayoutDigits(six, ReelMoneyCounter::ToDigits(-45), w.counter->totalMaterial);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(six[i]->enabled()) << i;
    // Each image needs a material of its own, because the digit is a material property and a
    // shared material would show the same digit everywhere.
    for (size_t i = 4; i < 6; ++i) {
        EXPECT_TRUE(six[i]->enabled());
        ASSERT_TRUE(six[i]->material());
        EXPECT_NE(six[i]->material(), w.counter->totalMaterial) << "a copy of its own";
        EXPECT_EQ(six[i]->material()->GetFloat(ReelMoneyCounter::DigitProperty), i == 4 ? 4.0f : 5.0f);
    }
    EXPECT_NE(six[4]->material(), six[5]->material());
    EXPECT_TRUE(w.counter->minusSign->gameObject()->activeSelf());
    EXPECT_EQ(w.counter->minusSign->transform()->localPosition(), six[3]->transform()->localPosition() + Vector3(6, 5, 0));

    // This handle doesn't keep the material alive: it reads as empty once the counter is destroyed
    // below.
    const Ref<engine::Material> copy = six[5]->material();
    w.counter->LayoutDigits(six, ReelMoneyCounter::ToDigits(45), w.counter->totalMaterial);
    EXPECT_FALSE(w.counter->minusSign->gameObject()->activeSelf());
    EXPECT_EQ(six[5]->material(), copy) << "one copy per image, reused";

    engine::Object::DestroyImmediate(w.counter.get());
    Player::Step();
    EXPECT_FALSE(copy) << "the copies go with the counter";
}

// Covers the two rows' start values and their counting over time. The balance stays between 0 and
// MaxBalance, while the total may go below zero.
TEST(ReelMoneyCounter, CountsStepByStepToTheirTargetsWithinTheRowsRanges) {
    ReelWorld w;
    // Set before Start, because the counter takes its first total from here.
    GameState::RevExp.Total = -300;
    w.Start(100);
    EXPECT_EQ(w.counter->shownBalance, 100) << "from the wallet";
    EXPECT_EQ(w.counter->shownTotal, -300) << "from the minigame record";
    EXPECT_TRUE(w.counter->minusSign->gameObject()->activeSelf()) << "the total row is laid out last";

    // Counts the balance row from 100 down to 50 within a second; the flag picks that row.
    auto count = w.counter->CountTo(50, true, 1.0f);
    std::vector<int32_t> shown{w.counter->shownBalance};
    while (!count.IsCompleted()) {
        Player::Step();
        shown.push_back(w.counter->shownBalance);
    }
    EXPECT_EQ(shown.back(), 50);
    // One second is 60 frames at 60 frames a second; the bound leaves a little room for the first
    // sample and the final frames.
    EXPECT_LE(shown.size(), 63u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]) << "never rising, step " << i;
    // More than 20 samples strictly between the ends rule out a jump straight to the target.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int32_t v) { return v > 50 && v < 100; }), 20);

    // Moves both rows by the same amount: the balance would reach 50 - 1000 = -950 and is held at
    // 0, while the total goes from -300 to -1300.
    w.counter->AddAnimated(-1000, 1.0f);
    EXPECT_TRUE(w.counter->IsBusy());
    Player::Step(30);
    EXPECT_TRUE(w.counter->IsBusy());
    // Together with the 30 frames above this allows 70, some slack over the one second asked for.
    EXPECT_TRUE(Player::RunUntil([&] { return !w.counter->IsBusy(); }, 40));
    EXPECT_EQ(w.counter->shownBalance, 0) << "the balance row stops at 0";
    EXPECT_EQ(w.counter->shownTotal, -1300);

    // A change of 0 must still finish and clear the busy state, or a caller waiting on it would
    // hang.
    w.counter->AddAnimated(0, 2.0f);  // a payout of 0
    EXPECT_TRUE(Player::RunUntil([&] { return !w.counter->IsBusy(); }, 130));
    EXPECT_EQ(w.counter->shownBalance, 0);
    EXPECT_EQ(w.counter->shownTotal, -1300);
    // Half a second is 30 frames, so 40 steps see it through; the target lies above the limit and
    // is cut to it.
    w.counter->CountToClamped(5000000, true, 0.5f);
    Player::Step(40);
    EXPECT_EQ(w.counter->shownBalance, ReelMoneyCounter::MaxBalance);
}

// Takes the result panel through gains, losses and a payout of 0, then through the whole sequence
// that ends by raising the panel's Ready flag.
TEST(ReelResultPanel, AmountBannerAndPromptWithTheReadyFlagLast) {
    ReelWorld w;
    // Row 1 has the kind 4 banner and point face 3, row 2 the kind 3 banner, and row 3 is of kind
    // 9, which has none. They are set before Start so that they are there when the tables load.
    w.content.yaku = {Yaku(1, 4, 1, 0, 0, 3), Yaku(2, 3, 1, 1, 1, 1), Yaku(3, 9, 1)};
    w.Start();
    const auto row = [](int32_t id) { return MasterDataHost::Instance()->Get<YakuData>(id); };

    // A gain: units first, one digit a frame, in the gain sprites, under the first caption.
    auto amount = w.result->ShowAmountAsync(2040);
    EXPECT_EQ(w.result->caption->text(), "You win");
    // The first digit is there as soon as the call returns, before any frame has passed; the rest
    // follow one by one.
    EXPECT_TRUE(w.result->digitSlots[0]->enabled());
    EXPECT_FALSE(w.result->digitSlots[1]->enabled());
    Player::Step(4);
    EXPECT_TRUE(amount.IsCompleted());
    // Slot 0 holds the units, so 2040 reads 0, 4, 0, 2.
    const int gainDigits[] = {0, 4, 0, 2};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(w.result->digitSlots[i]->sprite(), w.gainDigits[gainDigits[i]]) << i;
    EXPECT_FALSE(w.result->digitSlots[4]->enabled());

    // A payout of 0: the digit 0 of the loss sprites and the second caption.
    w.result->ShowAmountAsync(0);
    EXPECT_EQ(w.result->caption->text(), "You lose");
    EXPECT_EQ(w.result->digitSlots[0]->sprite(), w.lossDigits[0]);
    // Slots 1 to 3 still held digits of 2040, so this also proves that a new amount clears the old
    // one.
    for (size_t i = 1; i < w.result->digitSlots.size(); ++i) EXPECT_FALSE(w.result->digitSlots[i]->enabled()) << i;
    Player::Step();
    w.result->ShowAmountAsync(-350);
    Player::Step(3);
    // The digits of 350 from the units up are 0, 5, 3, so slot 2 shows the 3. The sign appears in
    // the choice of sprites.
    EXPECT_EQ(w.result->digitSlots[2]->sprite(), w.lossDigits[3]);

    // A pair: its banner in the win frame, the point face's picture, then the prompt 500 ms on.
    w.result->HideAll();
    w.panel->Ready = false;
    auto sequence = w.result->ShowResultAsync(row(1), 2000, w.panel);
    // Limits the wait for the banner to about ten frames, so that a missing banner fails the
    // checks below instead of looping for ever.
    int frames = 0;
    while (!w.result->bannerKind4->activeSelf() && frames++ < 10) Player::Step();
    EXPECT_TRUE(w.result->winFrame->activeSelf());
    EXPECT_FALSE(w.result->lossFrame->activeSelf());
    ASSERT_TRUE(w.result->pointImage->sprite());
    EXPECT_EQ(w.result->pointImage->sprite()->name(), reel_fixture::ReelContent::PointFaceAddress(3));
    EXPECT_FALSE(w.result->prompt->activeSelf());
    // 29 frames are about 483 ms at 60 frames a second, just short of the delay; two more make
    // about 517 ms, just past it.
    Player::Step(29);
    EXPECT_FALSE(w.panel->Ready);
    Player::Step(2);
    EXPECT_TRUE(w.panel->Ready) << "500 ms after the banner";
    EXPECT_TRUE(w.result->prompt->activeSelf());
    EXPECT_TRUE(sequence.IsCompleted());

    w.result->HideAll();
    w.result->ShowResultAsync(row(2), -2000, w.panel);
    Player::Step(6);
    EXPECT_TRUE(w.result->bannerKind3->activeSelf());
    EXPECT_TRUE(w.result->lossFrame->activeSelf());
    EXPECT_FALSE(w.result->winFrame->activeSelf());

    // A kind without a banner, or no combination at all: nothing shown, ready all the same.
    for (const YakuData& none : {row(3), YakuData()}) {
        w.result->HideAll();
        w.panel->Ready = false;
        auto plain = w.result->ShowResultAsync(none, 0, w.panel);
        // 40 frames are about 667 ms, enough even if the 500 ms wait is kept when there is no
        // banner.
        EXPECT_TRUE(Player::RunUntil([&] { return plain.IsCompleted(); }, 40));
        EXPECT_TRUE(w.panel->Ready);
        EXPECT_FALSE(w.result->winFrame->activeSelf() || w.result->lossFrame->activeSelf());
        for (int32_t kind = 0; kind <= 6; ++kind) EXPECT_FALSE(w.result->BannerOf(kind)->activeSelf()) << kind;
    }
}

}  // namespace reel_views_test
}  // namespace orvane
