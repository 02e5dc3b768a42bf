// The page counter of the tutorial book: page count and page changes with their event and
// indicators, and the page turns on the UI actions it is bound to.
#include "ui/info/tutorial/PageNavigator.h"

#include "input/InputHub.h"

#include "engine/Engine.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace orvane {
namespace page_navigator_test {

using engine::GameObject;
using engine::Ref;
using Changes = std::vector<std::pair<int32_t, int32_t>>;

// A navigator with both arrows and labels that records its page changes.
struct Book {
    Ref<PageNavigator> navigator;
    Changes changes;

    // The object stays inactive until it is fully wired, so the navigator is first enabled with
    // its source bits, arrows, labels and recorder in place. The recorder captures this, so a Book
    // must keep its address for as long as its navigator can raise events.
    explicit Book(int32_t inputSources = PageNavigator::PageSwitchSource) {
        auto object = GameObject::Create("Navigator");
        object->SetActive(false);
        navigator = object->AddComponent<PageNavigator>();
        navigator->InputSources = inputSources;
        navigator->previousArrow = GameObject::Create("Previous");
        navigator->nextArrow = GameObject::Create("Next");
        navigator->currentPageLabel = GameObject::Create("Current")->AddComponent<ui::TextMeshProUGUI>();
        navigator->pageCountLabel = GameObject::Create("Count")->AddComponent<ui::TextMeshProUGUI>();
        navigator->PageChanged.Add([this](int32_t page, int32_t previous) { changes.emplace_back(page, previous); });
        object->SetActive(true);
    }
    // "<" and ">" for the arrows shown, then the two labels.
    std::string Indicators() const {
        // An arrow shows only when there is a page on its side: page 1 of 3 reads "> 1/3" and page
        // 3 of 3 reads "< 3/3".
        return std::string(navigator->previousArrow->activeSelf() ? "<" : "") +
               (navigator->nextArrow->activeSelf() ? ">" : "") + " " + navigator->currentPageLabel->text() + "/" +
               navigator->pageCountLabel->text();
    }
};

TEST(PageNavigatorTest, ACountGoesBackToTheFirstPageAndZeroKeepsEverything) {
    Book book;
    book.navigator->SetPageCount(3);
    EXPECT_EQ(book.changes, (Changes{{1, 1}})) << "announced even on page 1";
    EXPECT_EQ(book.Indicators(), "> 1/3");
    book.navigator->NextPage();
    book.navigator->NextPage();
    EXPECT_EQ(book.Indicators(), "< 3/3");

    book.changes.clear();
    // A count of zero is stored, but it neither moves the page nor raises the event, so
    // CurrentPage can be above PageCount until the next real count.
    book.navigator->SetPageCount(0);
    EXPECT_TRUE(book.changes.empty());
    EXPECT_EQ(book.navigator->CurrentPage, 3);
    EXPECT_EQ(book.navigator->PageCount, 0);
    EXPECT_EQ(book.Indicators(), "< 3/3") << "the indicators stay";

    try {
        book.navigator->SetPageCount(-1);
        FAIL() << "a negative count throws";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), PageNavigator::PageCountOutOfRangeMessage);
    }
    // The refused count leaves the stored one alone: still the 0 from before the throw.
    EXPECT_EQ(book.navigator->PageCount, 0);

    book.navigator->SetPageCount(2);
    // Each pair is the new page, then the previous one. Page 3 outlived both the zero count and
    // the throw, so going back to the first page is announced as {1, 3}.
    EXPECT_EQ(book.changes, (Changes{{1, 3}}));
}

TEST(PageNavigatorTest, PagesChangeOnlyInsideTheCountAndNeverWrap) {
    Book book;
    book.navigator->SetPageCount(3);
    book.changes.clear();
    book.navigator->PreviousPage();
    EXPECT_TRUE(book.changes.empty()) << "no way back from page 1";
    EXPECT_FALSE(book.navigator->SetPage(0, true));
    EXPECT_FALSE(book.navigator->SetPage(4, true));
    // From page 1 this adds {2, 1}. The unforced repeat adds nothing, the forced one adds {2, 2},
    // the first NextPage adds {3, 2} and the second is refused on page 3 of 3.
    EXPECT_TRUE(book.navigator->SetPage(2, false));
    EXPECT_FALSE(book.navigator->SetPage(2, false)) << "the current page unless forced";
    EXPECT_TRUE(book.navigator->SetPage(2, true));
    book.navigator->NextPage();
    book.navigator->NextPage();
    EXPECT_EQ(book.changes, (Changes{{2, 1}, {2, 2}, {3, 2}})) << "no way on from the last page";
    EXPECT_EQ(book.navigator->CurrentPage, 3);
}

// The UI map's page switch (E and Q), navigation (arrows) and submit (Enter) as keys.
class PageNavigatorInputTest : public ::testing::Test {
protected:
    void SetUp() override { keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>(); }
    // One step sees the key down and another sees it up, so a second tap of the same key counts as
    // a new press.
    void Tap(inputsys::KeyControl& key) const {
        key.Press();
        engine::Player::Step();
        key.Release();
        engine::Player::Step();
    }
    static void StartInput() {
        InputHub::Initialize("");
        InputHub::AddLock(InputLock::Ui);
    }
    inputsys::Keyboard* keys = nullptr;
};

TEST_F(PageNavigatorInputTest, EachSourceBitBindsItsActionOnceTheHubHasActions) {
    struct Case {
        int32_t sources;
        // The page after E, the right arrow, Enter, the up arrow and the left arrow.
        std::vector<int32_t> pages;
    };
    // Pages add up along a row. With 7 all three actions turn pages: E goes 1 to 2, right to 3,
    // Enter to 4, up leaves 4 and left goes back to 3.
    const Case cases[] = {
        {PageNavigator::PageSwitchSource, {2, 2, 2, 2, 2}},
        {PageNavigator::NavigationSource, {1, 2, 2, 2, 1}},
        {PageNavigator::SubmitSource, {1, 1, 2, 2, 2}},
        {7, {2, 3, 4, 4, 3}},
    };
    std::vector<std::unique_ptr<Book>> books;
    for (const Case& c : cases) {
        // Books are held by pointer because the vector may move its elements as it grows, while
        // each recorder keeps the address of its Book.
        books.push_back(std::make_unique<Book>(c.sources));
        // Five pages leave room above page 4, the highest in the table, so no expected turn is
        // swallowed by the end of the book.
        books.back()->navigator->SetPageCount(5);
    }
    engine::Player::Step();
    StartInput();  // the books were enabled before the hub had its actions
    engine::Player::Step();
    // The order must match the columns of Case::pages, since the loop index picks both the key and
    // the expected page.
    inputsys::KeyControl* const presses[] = {&(*keys)[inputsys::Key::E], &keys->rightArrowKey(), &keys->enterKey(),
                                             &keys->upArrowKey(), &keys->leftArrowKey()};
    for (size_t step = 0; step < std::size(presses); ++step) {
        Tap(*presses[step]);
        for (size_t i = 0; i < books.size(); ++i)
            EXPECT_EQ(books[i]->navigator->CurrentPage, cases[i].pages[step])
                << "sources " << cases[i].sources << ", press " << step;
    }

    // Disabled, the navigator hears no action whatever its bits.
    books.back()->navigator->set_enabled(false);
    Tap((*keys)[inputsys::Key::E]);
    Tap(keys->enterKey());
    EXPECT_EQ(books.back()->navigator->CurrentPage, 3);
    books.back()->navigator->set_enabled(true);
    Tap((*keys)[inputsys::Key::E]);
    // The book stood at 3, so a single E gives 4. An action still bound from before the disabling
    // would turn twice and give 5.
    EXPECT_EQ(books.back()->navigator->CurrentPage, 4) << "bound again once, when enabled again";
}

}  // namespace page_navigator_test
}  // namespace orvane
