// The scroll list cursor over eight rows 20 high with 5 between them (a pitch of 25) in a viewport
// 50 high: the scrolling as a table (the edge rows, up to the top, down with two spacings,
// inactive rows, no scroll range), the cursor inside the selected row, a row from elsewhere, and
// the cancel input borrowed from the menu and handed back before the on-closed callback.
#include "ui/menu/cursors/ScrollListCursor.h"

#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/menu/cursors/MenuCursorFixture.h"

#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace scroll_list_cursor_test {

using namespace menucursortest;
using orvane::ScrollListCursor;

class ScrollListCursorTest : public MenuCursorTest {
protected:
    void SetUp() override {
        MenuCursorTest::SetUp();
        auto scrollObject = GameObject::Create("Scroll");
        ui::EnsureRectTransform(scrollObject.get())->set_sizeDelta({100.0f, 50.0f});
        scroll = scrollObject->AddComponent<ui::ScrollRect>();
        scroll->set_movementType(ui::ScrollRect::MovementType::Unrestricted);
        auto contentObject = GameObject::Create("Content");
        auto* content = ui::EnsureRectTransform(contentObject.get());
        content->SetParent(scrollObject->transformPtr(), false);
        content->set_sizeDelta({100.0f, 200.0f});
        scroll->set_content(Ref<ui::RectTransform>(content));
        auto layout = contentObject->AddComponent<ui::VerticalLayoutGroup>();
        layout->set_spacing(5.0f);
        for (int i = 0; i < 8; ++i) {
            auto row = MakeButton("Row" + std::to_string(i));
            ui::EnsureRectTransform(row->gameObjectPtr())->set_sizeDelta({100.0f, 20.0f});
            row->transform()->SetParent(content, false);
            rows.push_back(row->gameObject());
        }
        ui::EnsureRectTransform(cursorObject.get());
        cursor = MakeCursor<ScrollListCursor>();
        cursor->ScrollView = scroll;
        cursor->Layout = layout;
        cursor->SetDefaultItem(rows[0]);
        menu = GameObject::Create("Menu")->AddComponent<orvane::MenuCloseListener>();
        cursor->ParentListener = menu;
        cursor->gameObject()->SetActive(true);
        sound::SoundManager::ClearRecorded();
    }
    float Position() const { return scroll->verticalNormalizedPosition(); }

    Ref<ui::ScrollRect> scroll;
    std::vector<Ref<GameObject>> rows;
    Ref<ScrollListCursor> cursor;
    Ref<orvane::MenuCloseListener> menu;
};

TEST_F(ScrollListCursorTest, OpeningListsTheRowsAndSelectsTheDefaultSilently) {
    EXPECT_EQ(cursor->Items().size(), 8u);
    EXPECT_FLOAT_EQ(cursor->ItemHeight(), 20.0f);
    EXPECT_EQ(cursor->Current(), rows[0]);
    EXPECT_EQ(CursorSounds(), 0);

    cursor->SetCursorOffset({-30.0f, 2.0f, 0.0f});
    cursor->SetCursorFirst(true);
    cursor->Select(rows[1]);
    EXPECT_EQ(cursor->CurrentIndex(), 1);
    EXPECT_EQ(cursorObject->transform()->parent().get(), rows[1]->transformPtr());
    EXPECT_EQ(cursorObject->transform()->GetSiblingIndex(), 0);
    auto* rect = dynamic_cast<ui::RectTransform*>(cursorObject->transformPtr());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(-30.0f, 2.0f));
    EXPECT_EQ(CursorSounds(), 1);

    // A row from elsewhere: nothing at all.
    auto stranger = MakeButton("Stranger");
    cursor->Select(stranger->gameObject());
    EXPECT_EQ(cursor->Current(), rows[1]);
    EXPECT_EQ(CursorSounds(), 1);

    // Parked, the cursor outlives the rows.
    cursor->ParkCursor();
    EXPECT_EQ(cursorObject->transform()->parent().get(), cursor->transformPtr());
}

TEST_F(ScrollListCursorTest, ScrollsJustEnoughToKeepTheRowInView) {
    struct Case {
        const char* what;
        float from;
        int row;
        int activeRows;
        float to;
    };
    // At 0.75 the window runs from 37.5 to 87.5: row 1's centre is on its top edge, row 3's on its bottom.
    const std::vector<Case> cases = {
        {"centre on the top edge", 0.75f, 1, 8, 0.75f},
        {"centre on the bottom edge", 0.75f, 3, 8, 0.75f},
        {"inside", 0.75f, 2, 8, 0.75f},
        {"up to the top", 0.75f, 0, 8, 1.0f},
        {"up, the row's top at the viewport's top", 0.5f, 2, 8, 1.0f - 50.0f / 150.0f},
        {"down, the viewport's bottom two spacings below the row", 0.75f, 4, 8, 1.0f - 80.0f / 150.0f},
        {"inactive rows shorten the range", 1.0f, 3, 6, 1.0f - 55.0f / 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 8; ++i) rows[i]->SetActive(i < c.activeRows);
        scroll->set_verticalNormalizedPosition(c.from);
        ASSERT_NEAR(Position(), c.from, 1e-6f);
        cursor->ScrollToRow(c.row);
        EXPECT_NEAR(Position(), c.to, 1e-5f);
    }
    EXPECT_EQ(cursor->Items().size(), 8u) << "inactive rows keep their places";
}

TEST_F(ScrollListCursorTest, WithoutAScrollRangeThePositionIsLeft) {
    // Two active rows: the content is exactly as tall as the viewport.
    for (int i = 2; i < 8; ++i) rows[i]->SetActive(false);
    scroll->set_verticalNormalizedPosition(0.6f);
    cursor->ScrollToRow(5);  // a row past the active ones
    EXPECT_TRUE(std::isfinite(Position()));
    EXPECT_NEAR(Position(), 0.6f, 1e-5f);
}

TEST_F(ScrollListCursorTest, CancelClosesTheListAndHandsTheInputBackFirst) {
    cursor->TakeCancelFromParent();
    EXPECT_FALSE(menu->CloseFlag());
    bool flagWhenClosed = false;
    int closed = 0;
    cursor->SetOnClosed([&] {
        flagWhenClosed = menu->CloseFlag();
        ++closed;
    });
    pad->buttonEast().Press();
    Player::Step();
    pad->buttonEast().Release();
    Player::Step();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(flagWhenClosed);
    EXPECT_FALSE(cursor->gameObject()->activeSelf());
    EXPECT_FALSE(cursor->enabled());

    // Handed back: a later cancel does not reach the closed list.
    cursor->gameObject()->SetActive(true);
    pad->buttonEast().Press();
    Player::Step();
    EXPECT_EQ(closed, 1);
}

TEST_F(ScrollListCursorTest, StartHiddenOpensWithoutASelection) {
    cursor->gameObject()->SetActive(false);
    cursor->SetStartHidden(true);
    cursorObject->SetActive(true);
    cursor->gameObject()->SetActive(true);
    EXPECT_FALSE(cursor->Current());
    EXPECT_FALSE(cursorObject->activeSelf());
    cursor->HideChildrenShowCursor();
    EXPECT_TRUE(cursorObject->activeSelf());
}

}  // namespace scroll_list_cursor_test
