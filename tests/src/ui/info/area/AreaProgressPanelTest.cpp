// The area progress panel: the area list and its merging rules, availability through definitions
// and connector chains, the current area (inside a connector too), the scene-name choice, the day
// label, the rows and the loads the panel holds.
#include "ui/info/area/AreaEntry.h"
#include "ui/info/area/AreaNameResolver.h"
#include "ui/info/area/AreaProgressPanel.h"
#include "ui/info/area/AreaProgressRow.h"
#include "ui/info/area/AreaProgressView.h"

#include "boot/AssetAddress.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapRelationData.h"
#include "ui/menu/save/SaveSlotLabelTexts.h"

#include "src/ui/menu/MenuContentFixture.h"
#include "support/GameStateFixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace area_progress_test {

using namespace engine;
using namespace orvane;

// SetUp registers the loader under this kind and writes the same text as the type of each catalog
// entry. The two must agree for the catalog to reach LoadDefinition.
constexpr const char* TestKind = "TestAreaDefinition";

// A definition with one event point open at every chart column when it is available.
std::shared_ptr<AreaDefinitionAsset> MakeDefinition(const std::string& name, bool available) {
    auto area = std::make_shared<AreaDefinitionAsset>();
    area->set_name(name);
    std::vector<AreaEventEntry> entries;
    // An unavailable definition keeps an empty event list, so nothing in it can be open.
    if (available) {
        auto script = ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName("EV1");
        // The row holds true in all 16 columns, so the result does not depend on which column the
        // current state selects.
        AreaEventEntry entry(Vector3(), Vector3(), Vector3(1, 1, 1), script,
                             std::vector<AvailabilityRow>{AvailabilityRow(std::vector<bool>(16, true))});
        entry.Conditions.emplace_back();
        entries.push_back(entry);
    }
    area->EventEntries = entries;
    return area;
}

// The definition a catalog file names: {"name": ..., "available": ...}.
std::shared_ptr<Object> LoadDefinition(const std::filesystem::path& file) {
    // Parsing and at() throw on a broken file or a missing key, so a bad catalog entry fails
    // loudly instead of giving a default definition.
    const nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    return MakeDefinition(doc.at("name").get<std::string>(), doc.at("available").get<bool>());
}

masterdata::MapDataT Map(int32_t id, const std::string& nameA, const std::string& nameB, bool connector,
                         bool listed = true) {
    masterdata::MapDataT row;
    row.Id = id, row.SceneName = nameA, row.SceneNameAlt = nameB, row.IsSubArea = connector;
    // A connector is not an area entry whatever listed says, so listed matters for plain maps
    // alone.
    row.IsAreaEntry = listed && !connector;
    return row;
}

// Builds one relation between two maps. Either side may hold the connector: Pass (3) is second in
// link 1 and first in link 2.
masterdata::MapRelationDataT Link(int32_t id, int32_t a, int32_t b) {
    masterdata::MapRelationDataT row;
    row.Id = id, row.MapIdA = a, row.MapIdB = b;
    return row;
}

// Areas: Village, Forest, Sanctuary and SANCTUARY (special), Hill, Marsh (no definition); Dup shares
// Forest's second name. Connectors: Pass between Village and Forest, Cave behind Pass, Grotto next
// to SANCTUARY, Gate next to Hill (no definition), LoopA and LoopB linked only to each other.
class AreaProgressPanelTest : public gstest::FreshGameState {
protected:
    // Prepares the whole world a resolver reads: tables first, then the content start, then the
    // definition files and their catalog. The order matters, since each load needs its data on
    // hand before it begins.
    void SetUp() override {
        gstest::FreshGameState::SetUp();
        // Tests index Areas() by this order. ForestNight (7) must also stay behind ForestDay (2),
        // because the first map with a shared second name is the one that is kept.
        content_.Rows<MapData>({Map(1, "VillageDay", "Village", false), Map(2, "ForestDay", "Forest", false),
                                Map(3, "PassDay", "Pass", true), Map(4, "CaveDay", "Cave", true),
                                Map(5, "Sanctuary", "Sanctuary", false), Map(6, "SANCTUARY", "SANCTUARY", false),
                                Map(7, "ForestNight", "Forest", false), Map(8, "Hidden", "Hidden", false, false),
                                Map(9, "LoopA", "LoopA", true), Map(10, "LoopB", "LoopB", true),
                                Map(11, "Grotto", "Grotto", true), Map(12, "Hill", "Hill", false),
                                Map(13, "Marsh", "Marsh", false), Map(14, "Gate", "Gate", true)});
        // Row order decides which area a connector leads to. Pass touches Village through link 1
        // and Forest through link 2, and the tests expect Village because its link comes first.
        content_.Rows<MapRelationData>({Link(1, 1, 3), Link(2, 3, 2), Link(3, 3, 4), Link(4, 6, 11), Link(5, 9, 10),
                                        Link(6, 12, 14)});
        // Day 3 and the first period have entries and nothing else does, so other days and the
        // second period exercise the fallback texts.
        content_.Table(std::string(SaveSlotLabelTexts::DayTimeTable), {{"Day3", "Third day"}, {"PeriodFirst", "morning"}});
        content_.Start();

        addressables::Addressables::RegisterKind(TestKind, typeid(AreaDefinitionAsset), &LoadDefinition,
                                                 {typeid(ScriptableObject)});
        const std::filesystem::path root = Application::dataPath();
        nlohmann::json entries = nlohmann::json::array();
        // Village is closed while VillageDay is open, which gives the first-name lookup a
        // definition of its own. Marsh and Gate are left out on purpose for the cases without a
        // definition.
        const std::vector<std::pair<std::string, bool>> definitions = {
            {"Village", false}, {"Forest", true},  {"Sanctuary", false}, {"Pass", false}, {"Cave", true},
            {"Grotto", true},   {"Hill", false},   {"VillageDay", true}, {"LoopA", false}};
        std::filesystem::create_directories(root / "areas");
        for (const auto& [name, available] : definitions) {
            const std::string file = "areas/" + name + ".json";
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete on disk before the catalog that names it is loaded.
            std::ofstream(root / file) << nlohmann::json{{"name", name}, {"available", available}}.dump();
            entries.push_back({{"address", AssetAddress::AreaDefinition(name)}, {"type", TestKind}, {"file", file}});
        }
        std::ofstream(root / "areas.json") << nlohmann::json{{"entries", entries}}.dump();
        // Waits for the catalog, so that every address resolves before a test builds its first
        // resolver.
        addressables::Addressables::LoadContentCatalogAsync("areas.json").WaitForCompletion();
        // Drops what the setup logged, so the log checks see messages from the test body alone.
        Debug::ClearCaptured();
    }

    // Scenes outlive a test: one made by an earlier test is entered again.
    static void EnterScene(const std::string& name) {
        Scene scene = SceneManager::GetSceneByName(name);
        if (!scene.IsValid()) scene = SceneManager::CreateScene(name);
        SceneManager::SetActiveScene(scene);
    }

    // A panel whose view has the given number of rows, each with its two marks; enabled by Open.
    Ref<AreaProgressPanel> MakePanel(int rows) {
        auto object = testsupport::UiObject("AreaPage");
        // The object stays inactive while the view, labels and rows are attached. Otherwise the
        // panel would be enabled before it had a view to fill; the caller activates it once all is
        // in place.
        object->SetActive(false);
        auto panel = object->AddComponent<AreaProgressPanel>();
        panel->view = object->AddComponent<AreaProgressView>();
        panel->view->dayLabel = testsupport::UiObject("Day")->AddComponent<ui::TextMeshProUGUI>();
        panel->view->title = GameObject::Create("Title")->AddComponent<localization::LocalizeStringEvent>();
        for (int i = 0; i < rows; ++i) {
            auto row = testsupport::UiObject("Row")->AddComponent<AreaProgressRow>();
            row->label = testsupport::UiObject("Label")->AddComponent<ui::TextMeshProUGUI>();
            // A marker text: a row that still reads "kept" was not written by the panel.
            row->label->set_text("kept");
            row->currentMark = testsupport::UiObject("Current")->transform();
            row->availableMark = testsupport::UiObject("Available")->transform();
            panel->view->rows.push_back(row);
        }
        return panel;
    }

    // Copies the map into a vector in its own iteration order, so comparing two results checks the
    // order of the rows as well as their values.
    static std::vector<std::pair<std::string, bool>> Entries(const AreaNameResolver& resolver) {
        return {resolver.AvailabilityMap().begin(), resolver.AvailabilityMap().end()};
    }

    // Reads the mark's own active flag, which does not depend on whether its parents are active.
    static bool Current(const Ref<AreaProgressRow>& row) { return row->currentMark->gameObject()->activeSelf(); }
    static bool Available(const Ref<AreaProgressRow>& row) { return row->availableMark->gameObject()->activeSelf(); }

    menu_content_fixture::MenuContent content_;
};

TEST_F(AreaProgressPanelTest, AreasAreListedInTableOrderWithConnectorsAndSpecialNamesMerged) {
    AreaNameResolver resolver;
    // Of the 14 maps, six are connectors, Hidden is unlisted and ForestNight repeats Forest's
    // second name, which leaves 14 - 6 - 1 - 1 = 6.
    ASSERT_EQ(resolver.Areas().size(), 6u) << "connectors, the unlisted map and Dup are left out";
    EXPECT_EQ(resolver.Areas()[0].mapId, 1);
    EXPECT_EQ(resolver.Areas()[0].nameA, "VillageDay");
    EXPECT_EQ(resolver.Areas()[0].nameB, "Village");
    // Refresh turns the six areas into five rows, because Sanctuary and SANCTUARY fall together.
    resolver.Refresh();
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Village", true},   // closed itself, open through Pass -> Cave
        {"Forest", true},    // open itself
        {"Sanctuary", true}, // closed, but SANCTUARY is open through Grotto and shares its row
        {"Hill", false},     // closed; its connector Gate has no definition and is skipped
        {"Marsh", false}};   // no definition
    EXPECT_EQ(Entries(resolver), expected);
    // LoopA has a definition too, but no area links to it, so the walk that starts from the areas
    // does not reach it.
    EXPECT_EQ(resolver.ConnectorDefinitionCount(), 3u) << "Pass, Cave and Grotto loaded once each";
    resolver.Refresh();
    EXPECT_EQ(resolver.ConnectorDefinitionCount(), 3u) << "kept and reused";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Forest")), 1)
        << "the bulk load is made once";
    // Release has to cover both kinds of load: Forest comes from the bulk load of the areas, Cave
    // from the connectors loaded on the way.
    resolver.Release();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Forest")), 0);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Cave")), 0);
    EXPECT_EQ(resolver.ConnectorDefinitionCount(), 0u);
}

TEST_F(AreaProgressPanelTest, TwoMapsSharingTheSecondNameAreOneAreaOnlyInDayPhaseZero) {
    EXPECT_EQ(AreaNameResolver().Areas().size(), 6u);
    GameState::DayPhase = 2;
    // Built after the phase change, because the list is read here without a Refresh. A resolver
    // made in phase 0 would have merged the two Forest maps.
    const AreaNameResolver resolver;
    ASSERT_EQ(resolver.Areas().size(), 7u);
    // Index 4 follows Village, Forest, Sanctuary and SANCTUARY, so the seventh area stands at its
    // place in the table and not at the end.
    EXPECT_EQ(resolver.Areas()[4].nameA, "ForestNight");
    const AreaEntryComparer comparer;
    // In phase 2 the first names decide: "a" equals "a" although the second names and the map ids
    // differ.
    EXPECT_TRUE(comparer.Equals({1, "a", "x"}, {2, "a", "y"}));
    // The comparer looks at the phase on each call, so the same object now compares second names:
    // "x" matches "x" across different first names, and "x" against "y" no longer matches.
    GameState::DayPhase = 0;
    EXPECT_TRUE(comparer.Equals({1, "a", "x"}, {2, "b", "x"}));
    EXPECT_FALSE(comparer.Equals({1, "a", "x"}, {2, "a", "y"}));
}

TEST_F(AreaProgressPanelTest, SpecialNamesShareTheFirstSpecialKeysRow) {
    const auto open = MakeDefinition("Sanctuary", true);
    const auto closed = MakeDefinition("Sanctuary", false);
    AreaNameResolver resolver;
    // The first special name applied gives the row its key. SANCTUARY then lands on the Sanctuary
    // row, and its closed definition does not turn the open row off.
    resolver.ApplyEntry(open.get(), "Sanctuary", 5, false, 0);
    resolver.ApplyEntry(closed.get(), "SANCTUARY", 6, false, 0);
    // Id 99 has no relations, so the closed Village stays closed. With its real id 1 it would be
    // opened through Pass and Cave.
    resolver.ApplyEntry(closed.get(), "Village", 99, false, 0);
    EXPECT_EQ(Entries(resolver), (std::vector<std::pair<std::string, bool>>{{"Sanctuary", true}, {"Village", false}}))
        << "an open special row stays open";

    AreaNameResolver unloaded;
    // Merging needs a definition: with null the two spellings remain two rows, though both count
    // as special names.
    unloaded.ApplyEntry(nullptr, "sanctuary", 5, false, 0);
    unloaded.ApplyEntry(nullptr, "Sanctuary", 6, false, 0);
    EXPECT_EQ(unloaded.AvailabilityMap().size(), 2u) << "without a definition each special key stands alone";
    // Case is ignored, but the whole name has to match, so a suffix makes it an ordinary name.
    EXPECT_TRUE(AreaNameResolver::IsSpecialName("SaNcTuArY"));
    EXPECT_FALSE(AreaNameResolver::IsSpecialName("Sanctuary2"));
}

TEST_F(AreaProgressPanelTest, PhaseAndVariantPickTheSceneNames) {
    // In phase 1 the variant text picks the names, separately for the list and for the current
    // area. Variant 1 gives second names for both, 2 gives first names for the list alone, and an
    // unreadable text counts as 0, where the current area takes its first name.
    GameState::DayPhase = 1;
    GameState::TextTableA[AreaNameResolver::NameVariantKey] = "1";
    EnterScene("VillageDay");
    AreaNameResolver resolver;
    resolver.Refresh();
    EXPECT_EQ(resolver.AvailabilityMap().begin()->first, "Village") << "phase 1 and v 1: the second names";
    EXPECT_EQ(resolver.CurrentAreaName(), "Village");

    GameState::TextTableA[AreaNameResolver::NameVariantKey] = "2";
    // The keys of the list change at Refresh, so it has to run again after the variant does.
    // CurrentAreaName needs no Refresh, as the last check of this test shows.
    resolver.Refresh();
    EXPECT_EQ(resolver.AvailabilityMap().begin()->first, "VillageDay") << "v 2: the first names";
    EXPECT_TRUE(resolver.AvailabilityMap().begin()->second) << "from the first-name definitions";
    EXPECT_EQ(resolver.CurrentAreaName(), "Village") << "while the current area keeps the second";

    // Text that is no number must yield 0 and not throw, since the value comes from a free text
    // table.
    GameState::TextTableA[AreaNameResolver::NameVariantKey] = "many";
    EXPECT_EQ(AreaNameResolver::NameVariant(), 0);
    EXPECT_EQ(resolver.CurrentAreaName(), "VillageDay");
    resolver.Release();
}

TEST_F(AreaProgressPanelTest, InsideAConnectorTheAdjacentAreaIsCurrent) {
    AreaNameResolver resolver;
    EnterScene("Pass");
    EXPECT_EQ(resolver.CurrentAreaName(), "Village") << "the first relation that leads to an area";
    // Cave's one relation leads to Pass, which is a connector itself, so the search goes on from
    // Pass and takes its first area, map 1.
    EnterScene("Cave");
    EXPECT_EQ(resolver.CurrentAreaName(), "Village") << "through Pass";
    EXPECT_EQ(AreaNameResolver::FindAdjacentArea(4)->Id(), 1);
    EXPECT_FALSE(Debug::Contains(LogType::Error, AreaNameResolver::NoMapLog));

    // Six rows for five entries. The scene is still Cave, so row 0 (Village) carries the current
    // mark, row 3 is the closed Hill and row 5 has no entry.
    auto panel = MakePanel(6);
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(Current(panel->view->rows[0]));
    EXPECT_FALSE(Current(panel->view->rows[1]));
    EXPECT_EQ(panel->view->rows[0]->label->text(), "Village");
    EXPECT_TRUE(Available(panel->view->rows[0]));
    EXPECT_FALSE(Available(panel->view->rows[3]));
    EXPECT_EQ(panel->view->rows[5]->label->text(), "kept") << "rows after the last entry are left alone";
}

TEST_F(AreaProgressPanelTest, AConnectorLoopOrAnUnknownSceneGivesTheSceneNameAndAnError) {
    AreaNameResolver resolver;
    // Each loop map links only to the other, so the search must notice that it has come back to a
    // map it has seen; otherwise this call would not return.
    EXPECT_FALSE(AreaNameResolver::FindAdjacentArea(9)) << "LoopA and LoopB lead to no area";
    EnterScene("LoopB");
    EXPECT_EQ(resolver.CurrentAreaName(), "LoopB");
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(AreaNameResolver::NoMapLog) + "LoopB"));
    Debug::ClearCaptured();
    // Unlike LoopB, this scene has no row in the map table at all. Both cases end the same way:
    // the scene name is shown and an error names it.
    EnterScene("Nowhere");
    EXPECT_EQ(resolver.CurrentAreaName(), "Nowhere");
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(AreaNameResolver::NoMapLog) + "Nowhere"));
    // An id without any relation gives an empty result, so callers have to test it before they use
    // the row.
    EXPECT_FALSE(AreaNameResolver::FindAdjacentArea(999));
}

TEST_F(AreaProgressPanelTest, TheDayLabelFollowsTheHalfDayCounter) {
    struct Case {
        int32_t counter;
        const char* label;
    };
    // The counter runs through two half-days a day, odd ones first: day = (counter + 1) / 2 in
    // whole numbers, so 5 and 6 both give day 3, and 3 gives day 2. The order of the cases
    // matters, since the last one expects the label left by the one before it.
    const Case cases[] = {
        {5, "Third day morning"},  // day 3, first period
        {6, "Third day PM"},       // day 3, second period: no entry, the fallback
        {3, "Day 2 morning"},      // no day entry: the fallback format
        {0, "Day 2 morning"},      // 0 keeps the label
    };
    // One resolver serves all cases; a new one for counter 0 would have no earlier label to keep.
    AreaNameResolver resolver;
    for (const Case& c : cases) {
        GameState::PhaseCount = c.counter;
        resolver.BuildDayLabel();
        EXPECT_EQ(resolver.DayLabel(), c.label) << c.counter;
    }
}

TEST_F(AreaProgressPanelTest, ARowWithARequiredHalfDayShowsFromThatHalfDayOn) {
    auto row = testsupport::UiObject("Row")->AddComponent<AreaProgressRow>();
    // The limit is inclusive: at counter 3 the row is hidden, at 4 it appears.
    row->requiredHalfDay = 4;
    GameState::PhaseCount = 3;
    row->Set("Hill", false, true);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    GameState::PhaseCount = 4;
    // Set decides the visibility, so the row has to be set again after the counter moves.
    row->Set("Hill", false, true);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    row->requiredHalfDay = 0;
    GameState::PhaseCount = 0;
    row->Set("Hill", true, false);
    EXPECT_TRUE(row->gameObject()->activeSelf()) << "0: always shown";
}

TEST_F(AreaProgressPanelTest, ThePanelShowsTheTitleAndTheDayAndReleasesItsLoadsWhenDestroyed) {
    // The title key is the second of the comma-separated parts; the text around it must not reach
    // the title.
    GameState::ObjectiveText.SetValue("Goal,TitleKey,More");
    GameState::PhaseCount = 5;
    EnterScene("Forest");
    auto panel = MakePanel(2);
    // Activation does the work: it fills the title, the day label and the rows and creates the
    // resolver checked below.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->view->title->StringReference().TableEntryReference().Key, "TitleKey");
    EXPECT_EQ(panel->view->dayLabel->text(), "Third day morning");
    EXPECT_TRUE(Current(panel->view->rows[1])) << "five entries on two rows: the rows show the first two";
    ASSERT_TRUE(panel->Resolver());

    // With no comma there is no second part. The earlier key must be cleared, not left standing
    // from the first activation.
    GameState::ObjectiveText.SetValue("Goal only");
    // Switching off and on runs the activation again, which picks up the new text. The Forest
    // count of 1 below shows that reopening adds no second load.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->view->title->StringReference().TableEntryReference().Key, "") << "no second part: no entry";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Forest")), 1);
    // Destroys at once and not at the end of a frame, so the counts can be read on the next lines.
    // Forest stands for the bulk load and Pass for the connector loads.
    Object::DestroyImmediate(panel->gameObject().get());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Forest")), 0);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::AreaDefinition("Pass")), 0);
}

}  // namespace area_progress_test
