// The tutorial book: its pages from master data, their pictures in device and locale forms, their
// texts, the pop-up form with its turns and its close, and the tutorial text keys.
#include "ui/info/tutorial/PageNavigator.h"
#include "ui/info/tutorial/TutorialListPages.h"
#include "ui/info/tutorial/TutorialPageLayoutView.h"
#include "ui/info/tutorial/TutorialPopup.h"
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "boot/AssetAddress.h"
#include "input/InputHub.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/audio/MediaAssets.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "localization/LocalizationSettings.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace tutorial_book_test {

using engine::GameObject;
using engine::Ref;

// UnlockId carries the tutorial number: ShowTutorial(5) gathers the pages of every group whose
// UnlockId is 5, while ShowGroup goes by Id.
t10::Native<TutorialGroupData> Group(int32_t id, int32_t tutorial, std::string title) {
    t10::Native<TutorialGroupData> g;
    g.Id = id, g.UnlockId = tutorial, g.FallbackTitle = std::move(title);
    return g;
}

// The fallback texts carry the row's id, so an expected "Title 50" or "Body 20" proves both which
// row is shown and that no table text replaced it.
t10::Native<TutorialData> Page(int32_t id, int32_t group, std::string picture) {
    t10::Native<TutorialData> p;
    p.Id = id, p.GroupId = group, p.ImageAddress = std::move(picture);
    p.FallbackTitle = "Title " + std::to_string(id), p.FallbackBody = "Body " + std::to_string(id);
    return p;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Tutorial 5 has groups 1 (pages 30, 10, 20) and 2 (page 40); group 5 (tutorial 9) has page 50;
// group 3 has a page per picture form. Pictures, a tutorial string table in English, a keyboard.
class TutorialBook : public ::testing::Test {
protected:
    // When a name has both suffixes, the device comes before the locale. "Missing" has a page row
    // but no entry here, which gives the tests a picture that cannot be found.
    static constexpr const char* Pictures[] = {
        "Jump_KeyboardMouse_en", "Jump_en", "Jump_KeyboardMouse", "Jump",  // every form
        "Walk_en", "Walk",                                                   // a locale form
        "Run_KeyboardMouse", "Run",                                          // a device form
        "Sit"};

    void SetUp() override {
        const auto dir = mdtest::DataFolder();
        // Group 1's pages are given as 30, 10, 20 on purpose: a book that kept the row order
        // instead of sorting by id would fail the page order test.
        host = t10::Host({t10::Table<TutorialGroupData>(dir, {Group(1, 5, "Moving"), Group(2, 5, "Fighting"),
                                                             Group(5, 9, "Other"), Group(3, 7, "Forms")}),
                          t10::Table<TutorialData>(dir, {Page(30, 1, "Run"), Page(10, 1, "Walk"), Page(20, 1, "Sit"),
                                                         Page(40, 2, "Jump"), Page(50, 5, "Run"), Page(61, 3, "Jump"),
                                                         Page(62, 3, "Walk"), Page(63, 3, "Run"), Page(64, 3, "Sit"),
                                                         Page(65, 3, "Missing")})});
        std::string catalog = R"({"entries": [)";
        for (const char* name : Pictures) {
            const std::string file = std::string("pictures/") + name + ".json";
            // The text still ends in '[' only before the first entry, so that entry gets no comma
            // and each later one does.
            catalog += std::string(catalog.back() == '[' ? "" : ",") + R"({"address": ")" +
                       AssetAddress::TutorialImage(name) + R"(", "type": "Sprite", "file": ")" + file + R"("})";
            Write(dir / file, std::string(R"({"type": "Sprite", "name": ")") + name + R"(", "fields": {}})");
        }
        Write(dir / "catalog.json", catalog + "]}");
        Write(dir / "localization/settings.json",
              R"({"projectLocale": "en", "locales": [{"code": "en", "name": "English"}], "startupSelectors": ["project"]})");
        Write(dir / "localization/en/Tutorial.json", R"({"type": "string", "entries": {
            "TutorialTitle_1": "Moving around",
            "TutorialBody_10": "Walk with the stick.",
            "TutorialBody_10_KeyboardMouse": "Walk with W, A, S and D.",
            "TutorialBody_20_KeyboardMouse": ""}})");
        engine::MediaAssets::RegisterKinds();
        // The catalog, the settings and the string table have to be on disk by now, because the
        // two initializations read them and are waited for here.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        // With the keyboard as current device, pictures and texts look for their "_KeyboardMouse"
        // forms unless a test sets another device.
        InputHub::SetCurrentDevice(keyboard);
        // Messages logged during the setup are dropped, so Logged counts only what the test itself
        // causes.
        engine::Debug::ClearCaptured();
    }

    // A book of the given kind on an object of its own, its navigator and a layout view; enabled.
    template <class T>
    Ref<T> Book(const std::function<void(T&)>& configure = {}) {
        // As long as the object is inactive the book is not enabled, so it first runs with its
        // navigator, its view and whatever configure changed.
        auto object = GameObject::Create("Book");
        object->SetActive(false);
        auto book = object->AddComponent<T>();
        book->navigator = GameObject::Create("Navigator")->AddComponent<PageNavigator>();
        auto view = GameObject::Create("View")->AddComponent<TutorialPageLayoutView>();
        view->pageImage = GameObject::Create("Picture")->AddComponent<ui::Image>();
        view->titleLabel = GameObject::Create("Title")->AddComponent<ui::TextMeshProUGUI>();
        view->bodyLabel = GameObject::Create("Body")->AddComponent<ui::TextMeshProUGUI>();
        view->bodyRect = ui::EnsureRectTransform(GameObject::Create("BodyRect").get());
        // The two sizes differ in both directions, so the body's size alone tells whether the view
        // laid the page out with a picture.
        view->bodySizeWithImage = {300, 100};
        view->bodySizeWithoutImage = {600, 300};
        book->pageView = view;
        // Runs after the default wiring, so a test can add parts such as an animator or take one
        // away by setting it to an empty Ref.
        if (configure) configure(*book);
        object->SetActive(true);
        return book;
    }

    static std::vector<int32_t> PageIds(const TutorialListPages& book) {
        std::vector<int32_t> ids;
        for (const auto& entry : book.pages) ids.push_back(entry.Row->Id());
        return ids;
    }
    // The name is the full form with its suffixes. The count is per address: "Run" and
    // "Run_KeyboardMouse" are counted apart, and 0 means that nothing holds the picture.
    static int Loads(std::string_view name) {
        return addressables::Addressables::LoadedReferenceCount(AssetAddress::TutorialImage(name));
    }
    // Compares whole messages, so a message that ends in an address has to be passed with that
    // address.
    static size_t Logged(std::string_view message) {
        size_t count = 0;
        for (const auto& entry : engine::Debug::Captured()) count += entry.message == message;
        return count;
    }
    static const ui::TMP_Text& Title(const TutorialListPages& book) { return *book.pageView->titleLabel; }
    static const ui::TMP_Text& Body(const TutorialListPages& book) { return *book.pageView->bodyLabel; }

    Ref<MasterDataHost> host;
    inputsys::Keyboard* keyboard = nullptr;
};

TEST_F(TutorialBook, PagesComeInPageIdOrderAndOnlyAnotherShowReloads) {
    auto book = Book<TutorialListPages>();
    book->ShowGroup(1);
    EXPECT_EQ(PageIds(*book), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(book->navigator->CurrentPage, 1);
    EXPECT_EQ(Title(*book).text(), "Moving around") << "the first page shows at once";

    // Group 1 belongs to tutorial 5, yet this is a new show: page 40 of group 2 joins the list.
    // Walk_en ends at one reference, not two, so the group's own load was given up.
    book->ShowTutorial(5);
    EXPECT_EQ(PageIds(*book), (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(Loads("Walk_en"), 1);
    // Moving to page 2 makes an unwanted reload visible, since a reload would start again at page
    // 1.
    book->navigator->NextPage();
    book->ShowTutorial(5);
    EXPECT_EQ(book->navigator->CurrentPage, 2) << "the same tutorial again does nothing";
    EXPECT_EQ(Loads("Walk_en"), 1);
    EXPECT_EQ(Loads("Sit"), 1);

    // The book compares the kind of show as well as the number. On the number alone, group 5 after
    // tutorial 5 would count as already shown and page 50 would never appear.
    book->ShowGroup(5);
    EXPECT_EQ(PageIds(*book), (std::vector<int32_t>{50})) << "a group of the same number is another show";
    EXPECT_EQ(Loads("Walk_en") + Loads("Sit"), 0) << "the pictures of the tutorial are released";
    EXPECT_EQ(Loads("Run_KeyboardMouse"), 1);
    EXPECT_EQ(book->shownId, 5);
    EXPECT_FALSE(book->showingTutorial);

    // No group 99 exists. The old pages and their picture are given up and the message is logged,
    // but no page change follows, so the labels keep the texts of page 50.
    book->ShowGroup(99);
    EXPECT_TRUE(book->pages.empty());
    EXPECT_EQ(Logged(TutorialTextKeys::NoPagesMessage), 1u);
    EXPECT_EQ(book->navigator->CurrentPage, 1);
    EXPECT_EQ(Title(*book).text(), "Title 50") << "the last page shown stays";
    EXPECT_EQ(Loads("Run_KeyboardMouse"), 0);
}

// A book authored without its navigator keeps its pages but shows none, and says why.
TEST_F(TutorialBook, ABookWithoutANavigatorTakesItsPagesAndLogs) {
    // Without a navigator there is no page change to show a page, but the pages are still
    // collected from master data before the message is logged.
    const auto book = Book<TutorialListPages>([](TutorialListPages& b) { b.navigator = {}; });
    book->ShowGroup(1);
    EXPECT_FALSE(book->pages.empty());
    EXPECT_EQ(Logged(TutorialTextKeys::NoNavigatorMessage), 1u);
}

TEST_F(TutorialBook, APictureIsTheFirstFormThatExistsLoadedOnceAndReleasedByClear) {
    struct Case {
        const char* picture;  // of pages 61 to 65
        const char* loaded;   // none: no picture
    };
    // The keyboard is current and the locale is en. Jump has every form and takes the one with
    // both suffixes; Walk has no device form, Run no locale form and Sit neither, so each falls
    // back to what exists.
    const Case cases[] = {
        {"Jump", "Jump_KeyboardMouse_en"}, {"Walk", "Walk_en"}, {"Run", "Run_KeyboardMouse"}, {"Sit", "Sit"},
        {"Missing", nullptr}};
    auto book = Book<TutorialListPages>();
    book->ShowGroup(3);
    auto& view = static_cast<TutorialPageLayoutView&>(*book->pageView);
    // The second round shows every page again: the load counts have to stay at 1, while the
    // missing picture is looked for and logged once more.
    for (int round = 0; round < 2; ++round) {
        for (int32_t page = 1; page <= 5; ++page) {
            const Case& c = cases[page - 1];
            SCOPED_TRACE(c.picture);
            // Forced, because ShowGroup has already shown page 1 and an unforced change to the
            // current page is refused.
            book->navigator->SetPage(page, true);
            const bool shown = c.loaded != nullptr;
            EXPECT_EQ(view.pageImage->gameObject()->activeSelf(), shown);
            EXPECT_EQ(view.bodyRect->sizeDelta(), shown ? view.bodySizeWithImage : view.bodySizeWithoutImage);
            if (shown) {
                // An assertion that ends the test, since the next line reads through the sprite.
                ASSERT_TRUE(view.pageImage->sprite());
                EXPECT_EQ(view.pageImage->sprite()->name(), c.loaded);
                EXPECT_EQ(Loads(c.loaded), 1) << "loaded once, however often shown";
            }
        }
    }
    EXPECT_EQ(Logged(std::string(TutorialTextKeys::MissingImageMessage) + AssetAddress::TutorialImage("Missing")), 2u)
        << "the missing picture, each time its page shows";

    book->Clear();
    EXPECT_TRUE(book->pages.empty());
    // The image lets go of its sprite as well, so it does not go on showing a picture whose
    // reference has been released.
    EXPECT_FALSE(view.pageImage->sprite());
    for (const char* name : Pictures) EXPECT_EQ(Loads(name), 0) << name;
}

TEST_F(TutorialBook, TextsTakeTheDeviceFormThenThePlainFormThenTheRowsOwn) {
    auto book = Book<TutorialListPages>();
    book->ShowTutorial(5);
    struct Case {
        int32_t page;
        inputsys::InputDevice* device;
        const char* title;
        const char* body;
    };
    inputsys::InputDevice* pad = inputsys::InputSystem::AddDevice<inputsys::DualShockGamepad>();
    // Page 1 is row 10 of group 1: titles are looked up by group id, bodies by page id. The pad
    // looks for "TutorialBody_10_DualShock", finds none and takes "TutorialBody_10". Row 20 has
    // only an empty device form and no plain one, so its own "Body 20" shows.
    const Case cases[] = {
        {1, keyboard, "Moving around", "Walk with W, A, S and D."},
        {1, pad, "Moving around", "Walk with the stick."},
        {1, nullptr, "Moving around", "Walk with the stick."},
        {2, keyboard, "Moving around", "Body 20"},  // an empty device form counts as none
        {4, keyboard, "Title 40", "Body 40"},  // group 2 has no title in the table: the page row's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + (c.device ? "" : " without a device"));
        InputHub::SetCurrentDevice(c.device);
        // The device has to be set before this call, because the texts are chosen as the page is
        // shown. It is forced since three cases in a row use page 1.
        book->navigator->SetPage(c.page, true);
        EXPECT_EQ(Title(*book).text(), c.title);
        EXPECT_EQ(Body(*book).text(), c.body);
    }
}

TEST(TutorialTextKeysTest, DeviceAndLocaleFormsAndTheFlagKeys) {
    // Zero, negative numbers and both ends of the range make sure that a sign or a long number
    // does not stop a built key from being recognized.
    for (const int32_t n : {0, 1, -1, 42, INT_MAX, INT_MIN})
        EXPECT_TRUE(TutorialTextKeys::IsTutorialFlagKey(TutorialTextKeys::BuildKey(n))) << n;
    EXPECT_FALSE(TutorialTextKeys::IsTutorialFlagKey("Story"));
    EXPECT_FALSE(TutorialTextKeys::IsTutorialFlagKey(""));

    struct Case {
        inputsys::InputDevice* device;
        const char* suffix;
    };
    using inputsys::InputSystem;
    // Keyboard and mouse share one suffix. A plain gamepad, a joystick and no device at all add
    // nothing, so the key stays as it is.
    const Case cases[] = {
        {InputSystem::AddDevice<inputsys::XInputController>(), "_XInput"},
        {InputSystem::AddDevice<inputsys::DualShockGamepad>(), "_DualShock"},
        {InputSystem::AddDevice<inputsys::Keyboard>(), "_KeyboardMouse"},
        {InputSystem::AddDevice<inputsys::Mouse>(), "_KeyboardMouse"},
        {InputSystem::AddDevice<inputsys::SwitchProControllerHID>(), "_SwitchPro"},
        {InputSystem::AddDevice<inputsys::Gamepad>(), ""},
        {InputSystem::AddDevice<inputsys::Joystick>(), ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        InputHub::SetCurrentDevice(c.device);
        EXPECT_EQ(TutorialTextKeys::AppendDeviceSuffix("Key"), std::string("Key") + c.suffix);
    }
    // The first case is the XInput controller, which is where the "_XInput" in the addresses below
    // comes from.
    InputHub::SetCurrentDevice(cases[0].device);
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
    // This test runs on the test content instead of the fixture's folder, so the locale code is
    // read from the settings and not written out.
    const std::string locale = localization::LocalizationSettings::SelectedLocale()->Identifier().Code();
    const std::string base = AssetAddress::TutorialImage("Map");
    // The first flag adds the device suffix and the second the locale. With both set the device
    // comes first, the same order as in the picture names of the fixture.
    EXPECT_EQ(TutorialTextKeys::GetImageAddress("Map", false, false), base);
    EXPECT_EQ(TutorialTextKeys::GetImageAddress("Map", true, false), base + "_XInput");
    EXPECT_EQ(TutorialTextKeys::GetImageAddress("Map", false, true), base + "_" + locale);
    EXPECT_EQ(TutorialTextKeys::GetImageAddress("Map", true, true), base + "_XInput_" + locale);
}

// A turn of a quarter second that raises the book's end-of-turn event as it ends.
std::shared_ptr<engine::RuntimeAnimatorController> TurnController() {
    // The event's time is a fraction of the clip, so 1 is its end, after 0.25 seconds. State names
    // and the function name have to match what the popup plays and listens for. There are no
    // transitions: a turn does not lead back to Idle by itself.
    return engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({"name": "Book", "layers": [
        {"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1, "loop": true}},
            {"name": "TurnForward", "clip": {"length": 0.25, "events": [{"time": 1, "function": "OnTurnFinished"}]}},
            {"name": "TurnBackward", "clip": {"length": 0.25, "events": [{"time": 1, "function": "OnTurnFinished"}]}}
        ]}]})"));
}

class TutorialPopupTest : public TutorialBook {
protected:
    void SetUp() override {
        TutorialBook::SetUp();
        InputHub::Initialize("");
        InputHub::AddLock(InputLock::Ui);
    }
    // Backspace is the cancel key. The second step, with the key up, lets the next call count as a
    // new press.
    void PressCancel() const {
        keyboard->backspaceKey().Press();
        engine::Player::Step();
        keyboard->backspaceKey().Release();
        engine::Player::Step();
    }
    static bool InState(const TutorialPopup& popup, std::string_view state) {
        return popup.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // The turn runs out; the book's controller then goes back to its idle state.
    static void FinishTurn(TutorialPopup& popup) {
        // The wait is bounded, so a turn whose end event never arrives fails here instead of
        // hanging the run.
        ASSERT_TRUE(engine::Player::RunUntil([&] { return !popup.isTurning; }, 60));
        popup.animator->Play(popup.idleStateName, 0, 0.0f);
        engine::Player::Step();
    }
};

TEST_F(TutorialPopupTest, EachChangeTurnsAPageAndTheCloseWaitsForTheLastPageAndTheEndOfItsTurn) {
    // The animator gets only a Ref made from the raw pointer, so this local has to live until the
    // end of the test to keep the controller alive.
    auto controller = TurnController();
    auto popup = Book<TutorialPopup>([&](TutorialPopup& p) {
        p.animator = p.gameObject()->AddComponent<engine::Animator>();
        p.animator->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
        p.closeHint = GameObject::Create("Hint");
    });
    EXPECT_FALSE(popup->closeHint->activeSelf()) << "hidden when bound";
    popup->ShowGroup(1);
    engine::Player::Step();
    // ShowGroup announces page 1 with previous page 1. Only a page above the previous one turns
    // forward, and 1 is not above 1, so even the opening plays the backward turn.
    EXPECT_TRUE(InState(*popup, TutorialPopup::BackwardStateName)) << "page 1 is not after page 1";
    FinishTurn(*popup);

    popup->navigator->NextPage();
    engine::Player::Step();
    EXPECT_TRUE(InState(*popup, TutorialPopup::ForwardStateName));
    FinishTurn(*popup);
    PressCancel();
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "page 2 of 3";

    popup->navigator->NextPage();
    // Page 3 of 3: the hint appears with the page change itself, while the turn still runs. The
    // close needs the last page and a finished turn, so the first cancel after this does nothing.
    EXPECT_TRUE(popup->closeHint->activeSelf());
    PressCancel();
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "during the turn";
    FinishTurn(*popup);
    PressCancel();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TutorialPopupTest, WithoutAnAnimatorTheLastPageCloses) {
    auto popup = Book<TutorialPopup>();
    popup->ShowGroup(1);
    popup->navigator->NextPage();
    PressCancel();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    popup->navigator->NextPage();
    // With no animator there is no clip to raise the end event, so a turn must not begin;
    // otherwise the popup would wait for its end forever and could not be closed.
    EXPECT_FALSE(popup->isTurning);
    PressCancel();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace tutorial_book_test
}  // namespace orvane
