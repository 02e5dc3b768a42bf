/*
 * After a played frame, reads the information pages and the game state behind them, and prints one
 * line for what has changed. AfterFrame runs the watch methods in turn; a watch finds its page
 * through Shown or a direct object search, builds a text from what is on screen and passes it to
 * Print under a fixed key. The shared memory is shown_, which holds texts by key, so an unchanged
 * page stays silent. Where a page mirrors game state, the state goes out under a key of its own,
 * so a test can hold the two lines against one another. Nothing here writes to the pages or to the
 * game state.
 */
#include "InfoPageReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/state/GameState.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/info/chart/ChartCursor.h"
#include "ui/info/chart/ChartLayoutToggle.h"
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartNode.h"
#include "ui/info/chart/ChartScreen.h"
#include "ui/info/chart/ChartView.h"
#include "ui/info/area/AreaProgressPanel.h"
#include "ui/info/area/AreaProgressRow.h"
#include "ui/info/area/AreaProgressView.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/info/codex/BodyCodexScreen.h"
#include "ui/info/widgets/SkillInfoPanel.h"
#include "ui/menu/rows/CurrencyCounterDisplay.h"
#include "ui/menu/widgets/FixedTextLabels.h"
#include "ui/menu/rows/PlayRecordLabel.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "ui/info/codex/BodyCodexView.h"
#include "ui/info/codex/CodexRowButton.h"
#include "ui/info/codex/FoodCodexScreen.h"
#include "ui/info/codex/FoodCodexView.h"
#include "ui/info/tutorial/PageNavigator.h"
#include "ui/info/tutorial/TextHolder.h"
#include "ui/info/tutorial/TutorialIndexList.h"
#include "ui/info/tutorial/TutorialListPages.h"
#include "ui/info/tutorial/TutorialPageView.h"
#include "ui/info/tutorial/TutorialPages.h"
#include "ui/menu/captions/CaptionBlock.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {

namespace {

const char* StateName(orvane::ChartUnitState state) {
  switch (state) {
    case orvane::ChartUnitState::Open:
      return "open";
    case orvane::ChartUnitState::GlowPrimary:
      return "glowing (primary)";
    case orvane::ChartUnitState::GlowSecondary:
      return "glowing (secondary)";
    case orvane::ChartUnitState::Locked:
      return "locked";
  }
  // Reached when the state holds a value outside the four cases, so the line still prints with a
  // visible sign of it.
  return "?";
}

// Ids keep the route's order, parted by one blank: {3, 7} gives "3 7". An empty route gives
// "none", so the text after "route" is never blank.
std::string RouteText(const std::vector<std::int32_t>& route) {
  std::string text;
  for (const std::int32_t id : route) text += (text.empty() ? "" : " ") + std::to_string(id);
  return text.empty() ? "none" : text;
}

// The label's text in quotes, its line breaks written as \n so that a line stays one line.
std::string Quoted(const engine::Ref<ui::TMP_Text>& label) {
  // A missing label and a label with empty text both come out as "", so callers may pass a label
  // without testing it first.
  std::string text = "\"";
  // The conditional makes a temporary string, which the range-for keeps alive for the whole loop.
  // Line breaks are the one thing rewritten; a quote mark inside the text passes through as it is.
  for (const char c : label ? label->text() : std::string()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
  return text + "\"";
}

// Takes the first component in the search's own order that is both active and enabled, so with two
// pages of one type open only one is reported. The empty Ref at the end is what the watches read
// as "closed".
template <class T>
engine::Ref<T> Shown() {
  for (const engine::Ref<T>& c : engine::Object::FindObjectsOfType<T>(false))
    if (c && c->isActiveAndEnabled()) return c;
  return {};
}

}  // namespace

// The frame number is added after the comparison and is not part of the compared text. If it were,
// every text would differ from the last one and each key would print on each frame.
void InfoPageReport::Print(const std::string& key, const std::string& text) {
  if (!shown_.Changed(key, text)) return;
  std::printf("info: %s at frame %d\n", text.c_str(), engine::Time::frameCount());
}

// The watches share no key, so their order decides just the order of lines within one frame. A new
// watch needs keys of its own, or two texts would keep replacing each other and print every frame.
void InfoPageReport::AfterFrame() {
  WatchChart();
  WatchTutorials();
  WatchFoodCodex();
  WatchBodyCodex();
  WatchAreaProgress();
  WatchSkillInfo();
  WatchPlayRecords();
  WatchMoneyCounter();
  WatchFixedLabels();
}

// The chart page beside the HUD's model: each unit's state and the route, then each node's state,
// the node the marker is on, the node selected, the detail panel and the layout.
void InfoPageReport::WatchChart() {
  const auto screen = Shown<orvane::ChartScreen>();
  if (!screen || !screen->View) {
    // Asking Printed first keeps a page that was never open from being told as closed. Just the
    // page's main key gets the closed text; the model, detail and layout keys keep their last
    // texts, so reopening an unchanged page prints the page line alone.
    if (shown_.Printed("chart page")) Print("chart page", "chart page: closed");
    return;
  }
  // While the model is missing or not ready no line is printed and the last one stands. With unit
  // 1 open, unit 2 locked and route {1, 2} the line reads "chart model: units 1 open, 2 locked;
  // route 1 2".
  if (const auto model = orvane::HudChartHolder::HudModel(); model && model->IsReady) {
    std::string units;
    for (const auto& [id, state] : model->UnitStates)
      units += (units.empty() ? "" : ", ") + std::to_string(id) + " " + StateName(state);
    Print("chart model", "chart model: units " + units + "; route " + RouteText(model->Route));
  }
  const auto& view = *screen->View;
  std::string nodes;
  for (const auto& node : view.Nodes)
    if (node) nodes += (nodes.empty() ? "" : ", ") + std::to_string(node->UnitId) + " " + StateName(node->State);
  std::string marker = "none";
  // The marker's place is told by the name of the object it is parented to, not by its position; a
  // marker without a parent reads as "none".
  if (view.LocationMarker)
    if (const auto parent = view.LocationMarker->transformPtr()->parent()) marker = parent->gameObject()->name();
  // The view's cursor is cast to the chart's own cursor type. When that yields nothing, the
  // selection reads "none" and the detail line below is skipped.
  const auto cursor = view.Cursor.As<orvane::ChartCursor>();
  const std::string selected = cursor && cursor->Current() ? cursor->Current()->name() : "none";
  Print("chart page", "chart page: nodes " + nodes + "; marker on " + marker + "; selected " + selected);
  if (cursor && cursor->DetailPanel) {
    const auto& panel = *cursor->DetailPanel;
    // Style 1 is looked at first, so it is the one told if both roots are active. "empty" stays
    // when neither is.
    std::string detail = "empty";
    if (panel.Style1Root && panel.Style1Root->activeSelf())
      detail =
          "style 1 " + Quoted(panel.Style1Title) + " " + Quoted(panel.Style1Detail) +
          (panel.Style1Image && panel.Style1Image->sprite() ? " with picture " + panel.Style1Image->sprite()->name()
                                                            : " without picture");
    else if (panel.Style2Root && panel.Style2Root->activeSelf())
      detail = "style 2 " + Quoted(panel.Style2Title) + " " + Quoted(panel.Style2Detail);
    Print("chart detail", "chart detail: " + detail);
  }
  // The toggle is searched for on its own, not through the screen; with none shown, no layout line
  // is printed.
  if (const auto toggle = Shown<orvane::ChartLayoutToggle>())
    Print("chart layout", std::string("chart layout: ") + (toggle->Collapsed() ? "collapsed" : "expanded"));
}

// The tutorial index's entries and the one selected, and the book's page.
void InfoPageReport::WatchTutorials() {
  const auto pages = Shown<orvane::TutorialPages>();
  if (!pages || !pages->indexList) {
    if (shown_.Printed("tutorial index")) Print("tutorial index", "tutorial index: closed");
    return;
  }
  // Entries whose own object is switched off are left out. Two active entries give "Moving",
  // "Guarding", each in its own quotes.
  std::string entries;
  for (const auto& entry : pages->indexList->Entries())
    if (entry && entry->gameObject()->activeSelf())
      entries += (entries.empty() ? "\"" : ", \"") + entry->GetText() + "\"";
  // The selection is read from the list itself and is not checked against the entries above, so it
  // can name one that is switched off.
  const auto& current = pages->indexList->Current();
  Print("tutorial index", "tutorial index: " + (entries.empty() ? std::string("empty") : entries) + "; selected " +
                              (current ? "\"" + current->GetText() + "\"" : std::string("none")));
  const auto& book = pages->book;
  // Unlike the entries, the book is tested through the whole hierarchy, so a switched-off parent
  // also counts as hidden. The return keeps the page line from being built for a book nobody sees.
  if (!book || !book->gameObject()->activeInHierarchy()) {
    Print("tutorial book", "tutorial book: hidden");
    return;
  }
  // The parts are added as they exist. Group 4 on page 1 of 3 gives "group 4, page 1 of 3" and
  // then the two quoted labels; without a navigator the word "page" stands alone. The numbers are
  // printed as the navigator holds them.
  std::string page = "page";
  if (book->navigator)
    page += " " + std::to_string(book->navigator->CurrentPage) + " of " + std::to_string(book->navigator->PageCount);
  if (book->pageView) page += " " + Quoted(book->pageView->titleLabel) + " " + Quoted(book->pageView->bodyLabel);
  Print("tutorial book", "tutorial book: group " + std::to_string(book->shownId) + ", " + page);
}

// The food codex's rows (a food not obtained shows the placeholder), the row selected and its detail,
// beside the foods the game state holds as eaten.
void InfoPageReport::WatchFoodCodex() {
  const auto screen = Shown<orvane::FoodCodexScreen>();
  if (!screen || !screen->View) {
    if (shown_.Printed("food codex")) Print("food codex", "food codex: closed");
    return;
  }
  // The ids come from PurchasedIds in that container's order, and the line is printed even when
  // there are none, as "eaten none".
  std::string eaten;
  for (const std::int32_t id : orvane::GameState::PurchasedIds) eaten += (eaten.empty() ? "" : " ") + std::to_string(id);
  Print("food state", "food state: eaten " + (eaten.empty() ? std::string("none") : eaten));
  const auto& view = *screen->View;
  // A set Flag on a food row means not obtained. The body codex rows use their Flag the other way
  // round, so the two loops can't share one test.
  std::string rows;
  for (const auto& row : view.RowButtons)
    if (row) rows += (rows.empty() ? "" : ", ") + Quoted(row->Label) + (row->Flag ? " not obtained" : "");
  Print("food codex", "food codex: rows " + (rows.empty() ? std::string("none") : rows) + "; selected " +
                          std::to_string(view.SelectedRow.Value()));
  // The not-obtained panel is looked at only when the detail panel is off. A picture counts when
  // its image is enabled and has a sprite; otherwise the line says "without picture".
  std::string detail = "hidden";
  if (view.DetailPanel && view.DetailPanel->activeSelf())
    detail = Quoted(view.EffectsText) + " " + Quoted(view.FoodText) +
             (view.ItemImage && view.ItemImage->enabled() && view.ItemImage->sprite()
                  ? " with picture " + view.ItemImage->sprite()->name()
                  : " without picture");
  else if (view.NotObtainedPanel && view.NotObtainedPanel->activeSelf())
    detail = "not obtained";
  Print("food detail", "food detail: " + detail);
}

// The body codex's tabs or the rows of the tab chosen (a locked body shows the placeholder), the row
// selected and its detail, beside the body numbers the game state holds as taken.
void InfoPageReport::WatchBodyCodex() {
  const auto screen = Shown<orvane::BodyCodexScreen>();
  if (!screen || !screen->View) {
    if (shown_.Printed("body codex")) Print("body codex", "body codex: closed");
    return;
  }
  std::string taken;
  for (const std::int32_t id : orvane::GameState::BodyIdListB) taken += (taken.empty() ? "" : " ") + std::to_string(id);
  Print("body state", "body state: taken " + (taken.empty() ? std::string("none") : taken));
  const auto& view = *screen->View;
  const auto shownList = [](const engine::Ref<ui::ScrollRect>& list) { return list && list->gameObject()->activeSelf(); };
  // The row list's own active switch decides between the two forms of the line. Both use one key,
  // so going from tabs to rows and back prints a line each time.
  if (shownList(view.RowScrollView)) {
    std::string rows;
    // Here an unset Flag marks the row as locked. Rows that are switched off are skipped, while
    // the tabs further down are listed whether active or not.
    for (const auto& row : view.RowButtons)
      if (row && row->gameObject()->activeSelf())
        rows += (rows.empty() ? "" : ", ") + Quoted(row->Label) + (row->Flag ? "" : " locked");
    Print("body codex", "body codex: tab " + Quoted(view.TabTitle) + " rows " +
                            (rows.empty() ? std::string("none") : rows) + "; selected " +
                            std::to_string(view.SelectedRow.Value()));
  } else {
    std::string tabs;
    for (const auto& tab : view.TabButtons)
      if (tab) tabs += (tabs.empty() ? "" : ", ") + Quoted(tab->Label);
    // -1 stands for a missing tab cursor, which keeps it apart from tab 0.
    Print("body codex", "body codex: tabs " + tabs + "; on tab " + std::to_string(view.TabCursor ? view.TabCursor->CurrentIndex() : -1));
  }
  // A missing or disabled label gives none without quotes, which differs from an enabled label
  // with empty text, shown as "".
  const auto enabledText = [](const engine::Ref<ui::TMP_Text>& label) {
    return label && label->enabled() ? Quoted(label) : std::string("none");
  };
  // This is the text for a page with no detail open; it is replaced as a whole when the detail
  // root is active, so the hint is told just in the empty case.
  std::string detail = "empty, hint " + enabledText(view.HintText);
  if (view.DetailRoot && view.DetailRoot->activeSelf()) {
    detail = enabledText(view.BodyTitle) + " " + enabledText(view.Description);
    if (view.LocalizedImage && view.LocalizedImage->enabled() && view.LocalizedImage->sprite())
      detail += " portrait " + view.LocalizedImage->sprite()->name();
    if (view.BodyImage && view.BodyImage->enabled() && view.BodyImage->sprite()) {
      // The size is the rect's sizeDelta, so a picture resized under the same sprite name still
      // prints a new line.
      const auto size = view.BodyImage->rectTransform()->sizeDelta();
      detail += " picture " + view.BodyImage->sprite()->name() + " " + NumberText(size.x) + "x" +
                NumberText(size.y);
    }
    // Only the holder's first child is told, and its x scale stands for the whole scale.
    if (view.ModelHolder && view.ModelHolder->childCount() > 0) {
      const auto model = view.ModelHolder->GetChild(0);
      const auto scale = model->localScale();
      detail += " model " + model->gameObject()->name() + " scale " + NumberText(scale.x);
    }
  }
  Print("body detail", "body detail: " + detail);
}

// The area panel's title, day label and rows (the current area and the areas with something still
// available marked), beside the active scene, the half-day counter and the objective text.
void InfoPageReport::WatchAreaProgress() {
  const auto panel = Shown<orvane::AreaProgressPanel>();
  if (!panel || !panel->view) {
    if (shown_.Printed("area panel")) Print("area panel", "area panel: closed");
    return;
  }
  // Printed before the panel's line so that scene, half-day and objective stand just above the
  // rows they belong with. A change in the half-day counter alone prints this line again.
  Print("area state", "area state: scene " + engine::SceneManager::GetActiveScene().name() + ", half-day " +
                          std::to_string(orvane::GameState::PhaseCount) + ", objective \"" +
                          orvane::GameState::ObjectiveText.Value() + "\"");
  const auto& view = *panel->view;
  // Takes the marks by their base component type, so one test serves both. A missing mark counts
  // as not shown.
  const auto markShown = [](const engine::Ref<engine::Component>& mark) { return mark && mark->gameObject()->activeSelf(); };
  std::string rows;
  for (const auto& row : view.rows)
    if (row && row->gameObject()->activeSelf())
      rows += (rows.empty() ? "" : ", ") + Quoted(row->label) + (markShown(row->currentMark) ? " current" : "") +
              (markShown(row->availableMark) ? " available" : "");
  // The view holds the title as another component, so the text is fetched from the same object.
  // Without a title the empty Ref passes through Quoted and gives "".
  const auto title = view.title ? view.title->gameObject()->GetComponent<ui::TMP_Text>() : engine::Ref<ui::TMP_Text>();
  Print("area panel", "area panel: title " + Quoted(title) + ", day " + Quoted(view.dayLabel) + ", rows " +
                          (rows.empty() ? std::string("none") : rows));
}

// The skill information panel's rows shown (each meal-modifier kind with its rate, the dish, the buff)
// and its control mark, beside the registry's modifiers away from their neutral rates and the dish.
void InfoPageReport::WatchSkillInfo() {
  const auto panel = Shown<orvane::SkillInfoPanel>();
  if (!panel) {
    if (shown_.Printed("skill info")) Print("skill info", "skill info: closed");
    return;
  }
  std::string state;
  // The registry is asked for only once it is known to exist; without one the state line says so
  // and the panel's rows are still reported below.
  if (orvane::CharacterStatusRegistry::HasInstance()) {
    const auto registry = orvane::CharacterStatusRegistry::Instance();
    for (std::size_t i = 0; i < registry->MealModifiers.size(); ++i) {
      // A modifier's kind is its index plus FirstMealKind, so index 2 is kind FirstMealKind + 2.
      // The neutral rate is looked up by kind, not by index.
      const std::int32_t kind = static_cast<std::int32_t>(i) + orvane::CharacterStatusRegistry::FirstMealKind;
      const float rate = registry->MealModifiers[i].Rate;
      // The comparison is exact, so a rate that misses neutral by a rounding step is listed too.
      if (rate != orvane::CharacterStatusRegistry::NeutralMealRate(kind))
        state += (state.empty() ? "" : ", ") + std::to_string(kind) + "=" + NumberText(rate);
    }
    const auto* meal = registry->FindCurrentFoodData();
    state = "modifiers " + (state.empty() ? std::string("neutral") : state) + ", dish " +
            (meal ? std::to_string(meal->DishId) : std::string("none"));
  } else {
    state = "no registry";
  }
  Print("meal state", "meal state: " + state);
  // A row counts as shown by the label's parent object, not by the label itself; a label without a
  // parent counts as not shown.
  const auto rowShown = [](const engine::Ref<ui::TMP_Text>& label) {
    if (!label) return false;
    const auto parent = label->transformPtr()->parent();
    return parent && parent->gameObject()->activeSelf();
  };
  std::string rows;
  // Labels and kinds are paired by index, and the loop stops at the shorter of the two, so an
  // extra label is left out instead of reading past the kinds.
  for (std::size_t i = 0; i < panel->rateLabels.size() && i < orvane::SkillInfoPanel::LabelKinds.size(); ++i)
    if (rowShown(panel->rateLabels[i]))
      rows += (rows.empty() ? "" : ", ") + std::to_string(orvane::SkillInfoPanel::LabelKinds[i]) + " " +
              Quoted(panel->rateLabels[i]);
  std::string text = "skill info: rates " + (rows.empty() ? std::string("none") : rows);
  // The rate label's row decides whether the dish is told, and the name label is then printed with
  // it without a test of its own. The buff below works the same way through its detail label.
  text += rowShown(panel->mealRateLabel) ? "; dish " + Quoted(panel->mealNameLabel) + " " + Quoted(panel->mealRateLabel)
                                         : std::string("; no dish");
  text += rowShown(panel->buffDetailLabel) ? "; buff " + Quoted(panel->buffNameLabel) + " " + Quoted(panel->buffDetailLabel)
                                           : std::string("; no buff");
  text += std::string("; control mark ") +
          (panel->controlIndicator && panel->controlIndicator->activeSelf() ? "on" : "off");
  Print("skill info", text);
}

// The play-record labels shown (each its kind and text), beside the record's leading food and
// defeated character.
void InfoPageReport::WatchPlayRecords() {
  std::string labels;
  for (const auto& label : engine::Object::FindObjectsOfType<orvane::PlayRecordLabel>(false))
    if (label && label->isActiveAndEnabled())
      labels += (labels.empty() ? "" : ", ") + std::string("kind ") + std::to_string(label->Kind) + " " + Quoted(label->Text);
  // There is no page object to test here, so the labels themselves tell whether the records are
  // open. The return also keeps the record state from being printed while no label shows.
  if (labels.empty()) {
    if (shown_.Printed("play records")) Print("play records", "play records: closed");
    return;
  }
  const auto& records = orvane::GameState::PlayRecords;
  Print("record state", "record state: most eaten \"" + records.GetMostEatenFoodName() + "\", most defeated \"" +
                            records.GetMostDefeatedCharacterName() + "\"");
  Print("play records", "play records: " + labels);
}

// The money counter's digits shown (each its sprite and x, right to left from the units), beside the
// wallet's balance.
void InfoPageReport::WatchMoneyCounter() {
  const auto counter = Shown<orvane::CurrencyCounterDisplay>();
  if (!counter) {
    if (shown_.Printed("money counter")) Print("money counter", "money counter: closed");
    return;
  }
  // Without an item service the wallet line is left out, and the digits are still reported.
  if (const auto items = orvane::GlobalGameState::Items())
    Print("wallet", "wallet: " + std::to_string(items->Wallet().Balance()));
  // Digits follow the order of DigitImages, with switched-off images skipped. "none" within the
  // list is a digit without a sprite; "none" as the whole text means no digit is shown. The x is
  // local to the digit's parent.
  std::string digits;
  for (const auto& image : counter->DigitImages)
    if (image && image->gameObject()->activeSelf())
      digits += (digits.empty() ? "" : ", ") + (image->sprite() ? image->sprite()->name() : std::string("none")) +
                " at " + NumberText(image->rectTransform()->localPosition().x);
  Print("money counter", "money counter: " + (digits.empty() ? std::string("none") : digits));
}

// The fixed labels' three texts while they show.
void InfoPageReport::WatchFixedLabels() {
  const auto labels = Shown<orvane::FixedTextLabels>();
  if (!labels) {
    if (shown_.Printed("fixed labels")) Print("fixed labels", "fixed labels: closed");
    return;
  }
  // The three texts share one key, so a change in one prints all three again.
  Print("fixed labels", "fixed labels: " + Quoted(labels->first) + " " + Quoted(labels->second) + " " + Quoted(labels->third));
}

}  // namespace runner
