// The body catalogue: which bodies it lists, locked and unlocked cells and details, a second build
// over fewer bodies, the navigation at the ends and the relabelling.
#include "support/UiObjects.h"
#include "ui/menu/catalogue/CatalogueList.h"

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "ui/menu/catalogue/CatalogueText.h"
#include "ui/menu/catalogue/CommonText.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "addressables/Addressables.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace catalogue_list_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// Runs CatalogueList over five body rows, two text tables and fitted icon addresses that the
// fixture sets up afresh for each test. Build makes or refills the cells, Open starts the cursor,
// and a stepped frame carries the cursor's RowIndex into SelectedIndex, whose change fills the
// detail widgets. Locked or unlocked comes from the counts in GameState::Flags, read again by a
// build or a label refresh, so tests change them between calls. The content is completed before
// its Start call, and Build comes before Open.
masterdata::BodyDataT Body(int64_t id, bool collectible, int32_t group, const std::string& flag) {
    masterdata::BodyDataT row;
    row.Id = id, row.IsCollectible = collectible, row.CatalogueKind = group, row.ObtainedFlagKey = flag;
    // Both keys are spelled from the id: body 11 asks for Desc11 and Icon11, so the tables and
    // sprites in SetUp must use the same spelling.
    row.DescriptionKey = "Desc" + std::to_string(id), row.PortraitName = "Icon" + std::to_string(id);
    return row;
}

using testsupport::UiObject;

class CatalogueListTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Table(std::string(CatalogueText::Table), {{"11", "Wolf"}, {"12", "Crow"}, {"14", "Bear"}});
        // Desc14 exists but is empty, which is a different case from a missing key; the detail
        // test uses it to reach the fallback text.
        content.Table(std::string(CommonText::Table), {{"Desc11", "A grey wolf."}, {"Desc14", ""}});
        content.Sprite(RewardIconProvider::FittedIconAddress("Icon11"));
        // Icon14 has a location but its load fails.
        content.Sprite(RewardIconProvider::FittedIconAddress("Icon14"));
        // Rows 11, 13 and 15 share one flag key, so 13 and 15 count as obtained and it is their
        // kind or collectible mark that keeps them out.
        content.Rows<BodyData>({Body(11, true, 2, "GotWolf"), Body(12, true, 2, "GotCrow"), Body(13, true, 1, "GotWolf"),
                                Body(14, true, 2, "GotBear"), Body(15, false, 2, "GotWolf")});
        content.Start();
        addressables::Addressables::SetFailingKey(RewardIconProvider::FittedIconAddress("Icon14"));
        // GotCrow is left unset, so 12 has a name in the table but must show the placeholder.
        GameState::Flags.SetCount("GotWolf", 1, true);
        GameState::Flags.SetCount("GotBear", 1, true);

        auto prefab = UiObject("CellPrefab");
        prefab->SetActive(false);
        auto cell = prefab->AddComponent<CatalogueCell>();
        cell->Button = prefab->AddComponent<ui::Button>();
        cell->Label = UiObject("Label")->AddComponent<ui::TextMeshProUGUI>();
        // As a child of the prefab the label is copied along with it, which gives each cell a text
        // of its own.
        cell->Label->transform()->SetParent(prefab->transformPtr(), false);

        list = UiObject("Catalogue")->AddComponent<CatalogueList>();
        list->CellPrefab = prefab;
        list->CellParents = {UiObject("Rows")->transform()};
        list->DescriptionText = UiObject("Description")->AddComponent<ui::TMP_Text>();
        list->IconImage = UiObject("Icon")->AddComponent<ui::Image>();
        list->UnlockedPartA = UiObject("UnlockedA");
        list->UnlockedPartB = UiObject("UnlockedB");
        list->LockedPart = UiObject("Locked");
        list->Cursor = UiObject("Cursor")->AddComponent<CatalogueCursor>();
        // Off until Open, so that a test can see Open switch it on.
        list->Cursor->set_enabled(false);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& cell : list->Cells) labels.push_back(cell->Label->text());
        return labels;
    }
    // True needs both parts active; false says only that at least one is off.
    bool Unlocked() const { return list->UnlockedPartA->activeSelf() && list->UnlockedPartB->activeSelf(); }

    menu_content_fixture::MenuContent content;
    Ref<CatalogueList> list;
};

TEST_F(CatalogueListTest, ListsTheCatalogueBodiesWithTheirNamesOrThePlaceholder) {
    list->Build();
    // 13 is of another group, 15 not in the catalogue; 12's flag is not set.
    ASSERT_EQ(list->Cells.size(), 3u);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Wolf", std::string(CatalogueCell::LockedLabel), "Bear"}));
    EXPECT_EQ(list->Cells[0]->transform()->parent(), list->CellParents[0]);
    EXPECT_EQ(list->Cells[2]->IdText, "14");

    struct Case {
        int cell;
        int up, down;  // -1: no target
    };
    // The column does not wrap: the first cell has no target above and the last none below, while
    // the locked middle cell stays reachable.
    for (const Case& c : {Case{0, -1, 1}, Case{1, 0, 2}, Case{2, 1, -1}}) {
        SCOPED_TRACE(c.cell);
        const ui::Navigation n = list->Cells[c.cell]->Button->navigation();
        EXPECT_EQ(n.mode, ui::Navigation::Mode::Explicit);
        EXPECT_EQ(n.selectOnUp, c.up < 0 ? Ref<ui::Selectable>() : list->Cells[c.up]->Button);
        EXPECT_EQ(n.selectOnDown, c.down < 0 ? Ref<ui::Selectable>() : list->Cells[c.down]->Button);
    }

    // The labels stay the names after a refresh; a body unlocked since gets its name.
    GameState::Flags.SetCount("GotCrow", 1, true);
    list->RefreshLabels();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Wolf", "Crow", "Bear"}));
    // The lock follows the count both ways: back at 0, the name gives way to the placeholder
    // without a new build.
    GameState::Flags.SetCount("GotCrow", 0, true);
    list->RefreshLabels();
    EXPECT_EQ(list->Cells[1]->Label->text(), CatalogueCell::LockedLabel);
}

TEST_F(CatalogueListTest, TheDetailShowsTheSelectedBodyOrTheLockedPart) {
    list->Build();
    list->Open();
    EXPECT_TRUE(list->Cursor->enabled());
    EXPECT_EQ(list->Cursor->Target, list->Cells[0]->transform());
    EXPECT_EQ(list->SelectedIndex.Value(), 0);
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(list->LockedPart->activeSelf());
    EXPECT_EQ(list->DescriptionText->text(), "A grey wolf.");
    ASSERT_TRUE(list->IconImage->sprite()) << "the fitted icon is there at once";
    // Checks the ratio and not a size: a height of 50 needs a width of 100. Doubling a float is
    // exact, so plain equality is enough.
    EXPECT_EQ(list->IconImage->rectTransform()->sizeDelta().x, 2.0f * list->IconImage->rectTransform()->sizeDelta().y);

    // The cursor's row drives the selection every frame; one build, one detail per change.
    list->Cursor->RowIndex = 1;
    Player::Step();
    EXPECT_EQ(list->SelectedIndex.Value(), 1);
    EXPECT_FALSE(Unlocked());
    EXPECT_TRUE(list->LockedPart->activeSelf());
    EXPECT_EQ(list->DescriptionText->text(), "A grey wolf.") << "a locked body leaves the description";

    list->Cursor->RowIndex = 2;
    Player::Step();
    // Body 14 counts as unlocked although its icon cannot load; the failed sprite does not hold
    // back the rest of the detail.
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(list->DescriptionText->text(), CommonText::Fallback) << "an empty entry";

    // RowIndex stays 2 here, so the hiding comes from the cursor's enabled state and not from a
    // change of row.
    list->Cursor->set_enabled(false);
    Player::Step();
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(list->LockedPart->activeSelf()) << "no enabled cursor: the detail hides";
}

// Failed loads of the address logged so far (each load of a missing icon logs one).
size_t FailedLoads(const std::string& address) {
    size_t count = 0;
    // The condition adds 0 or 1, and both the error type and the address must match, so other
    // errors stay out of the count.
    for (const auto& entry : engine::Debug::Captured())
        count += entry.type == engine::LogType::Error && entry.message.find(address) != std::string::npos;
    return count;
}

TEST_F(CatalogueListTest, ARebuildKeepsOneSelectionSubscription) {
    list->Build();
    // A second subscription from this build would fill the detail twice per change and log two
    // failures for Icon14 instead of one.
    list->Build();
    list->Open();
    list->SelectedIndex.SetValue(2);  // each load of Icon14 fails once
    Player::Step(2);
    EXPECT_EQ(FailedLoads(RewardIconProvider::FittedIconAddress("Icon14")), 1u) << "the detail is filled once";
}

TEST_F(CatalogueListTest, AShorterBuildRefillsTheFirstCellsAndSkipsTheRest) {
    list->Build();
    list->Open();
    // A cell left over from a longer build.
    auto extra = engine::Object::Instantiate(list->CellPrefab, list->CellParents[0].get())->GetComponent<CatalogueCell>();
    // Marker text: it would be overwritten if the next build filled this fourth cell.
    extra->Label->set_text("left over");
    list->Cells.push_back(extra);
    // The first build wired this cell as Explicit; a default Navigation clears that, so any
    // rewiring by the next build would show.
    list->Cells[0]->Button->set_navigation(ui::Navigation());
    list->SelectedIndex.SetValue(2);
    list->Cursor->Target = {};

    // With the flag gone, cell 0 must turn from Wolf to the placeholder. Had nothing changed, a
    // refilled cell would read the same as an untouched one.
    GameState::Flags.SetCount("GotWolf", 0, true);
    list->Build();
    // Three bodies still match, against four cells, so the first three are refilled and the fourth
    // is passed over.
    ASSERT_EQ(list->Cells.size(), 4u) << "no cell is removed";
    EXPECT_EQ(list->Cells[0]->Label->text(), CatalogueCell::LockedLabel) << "refilled";
    EXPECT_EQ(extra->Label->text(), "left over");
    EXPECT_EQ(list->Cells[0]->Button->navigation().mode, ui::Navigation::Mode::Automatic) << "navigation not wired";
    EXPECT_EQ(list->SelectedIndex.Value(), 2) << "cursor not reset";
    EXPECT_FALSE(list->Cursor->Target);
}

TEST_F(CatalogueListTest, AnEmptyCatalogueBuildsAndOpensWithoutCells) {
    // The host from SetUp serves the five rows, so it is removed at once, before a second content
    // starts.
    engine::Object::DestroyImmediate(MasterDataHost::Instance()->gameObjectPtr());
    menu_content_fixture::MenuContent empty;
    // The one row is of the wrong kind: the table has data, but no body passes the filter.
    empty.Rows<BodyData>({Body(13, true, 1, "GotWolf")});
    empty.Start();
    list->Build();
    list->Open();
    // Steps a frame with the list open, where the cursor's row has no cell to point at.
    Player::Step();
    EXPECT_TRUE(list->Cells.empty());
    EXPECT_FALSE(list->Cursor->Target);
    EXPECT_FALSE(list->LockedPart->activeSelf());
}

}  // namespace catalogue_list_test
}  // namespace orvane
