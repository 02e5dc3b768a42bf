/*
 * After each frame it looks for a preview spawner that is active in the hierarchy and, if there is
 * one, turns what the pages, badges, portraits and lists show into one line of text per topic.
 * Each line goes through Print, which compares it with the last text under the same key and prints
 * it when it has changed. The small helpers at the top turn widgets into text and put a
 * placeholder where a widget is missing, so a half-built page still gives a line. Without an
 * active spawner the frame's work ends at the "hidden" line, and the other topics are not looked
 * at.
 */
#include "CharacterPagesReport.h"

#include <algorithm>
#include <cstdio>

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/info/codex/FoodListView.h"
#include "ui/info/pages/EquipmentPage.h"
#include "ui/info/pages/ModelPreviewSpawner.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/pages/SkillPages.h"
#include "ui/info/pages/SkillRow.h"
#include "ui/info/pages/SpecialSkillListPanel.h"
#include "ui/info/pages/SpecialSkillRow.h"
#include "ui/info/pages/StatRow.h"
#include "ui/info/pages/StatusGaugePanel.h"
#include "ui/info/pages/StatusPage.h"
#include "ui/info/status/BodyPortraitPanel.h"
#include "ui/info/status/CharacterStatusScreen.h"
#include "ui/info/status/DishEffectRow.h"
#include "ui/info/status/DishHeaderPanel.h"
#include "ui/info/status/GrowthAvailableBadge.h"
#include "ui/info/status/PlainEffectRow.h"
#include "ui/info/status/SpecialSkillListItem.h"
#include "ui/info/status/SpecialSkillListView.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "ui/menu/widgets/NavigableRow.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {

namespace {

// The quotes tell an empty text from a missing widget: a text with no content gives '' while a
// null reference gives a bare dash.
std::string TextOf(const engine::Ref<ui::TMP_Text>& text) { return text ? "'" + text->text() + "'" : "-"; }

// %g drops trailing zeros, so a vector of 1, 0.5 and 0 reads (1, 0.5, 0) and the line stays short.
std::string Vec(const engine::Vector3& v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
  return buf;
}

// A missing panel gives "gauges none"; a panel with one text missing still gives three places,
// with a dash for the missing one, so the order integer, real, shared holds.
std::string Gauges(const engine::Ref<orvane::StatusGaugePanel>& panel) {
  if (!panel) return "gauges none";
  return "gauges " + TextOf(panel->IntGaugeText) + " " + TextOf(panel->RealGaugeText) + " " +
         TextOf(panel->SharedGaugeText);
}

// Lists the rows as " [key=value]" and skips null ones. A row whose value area is switched off
// keeps its key but shows no value, as in " [key=]", whatever text the hidden widget still holds.
// A row without a value area is read as if its value were visible.
std::string StatLines(const std::vector<engine::Ref<orvane::StatRow>>& rows) {
  std::string lines;
  for (const auto& row : rows)
    if (row) lines += " [" + (row->KeyText ? row->KeyText->text() : std::string()) + "=" +
                      (row->ValueArea && !row->ValueArea->activeSelf() ? std::string()
                                                                        : row->ValueText ? row->ValueText->text() : "") +
                      "]";
  return lines.empty() ? " none" : lines;
}

// A template because the normal and the special list hold different row types that share the
// member names used here. Rows that are switched off are left out, so spare rows in a pool do not
// appear with old text.
template <class Row>
std::string SkillLines(const std::vector<engine::Ref<Row>>& rows) {
  std::string lines;
  for (const auto& row : rows)
    if (row && row->gameObject()->activeSelf())
      lines += " [" + (row->NameText ? row->NameText->text() : std::string()) + "=" +
               (row->ValueText ? row->ValueText->text() : std::string()) + "]";
  return lines.empty() ? " none" : lines;
}

// Who the pages are about: the soul (its level, experience, life, stamina and wear) or the body
// (its row, life and stamina).
std::string Subject() {
  // The instance is asked for after HasInstance has said yes; otherwise the registry is null and
  // the subject is told without a body.
  const auto registry =
      orvane::CharacterStatusRegistry::HasInstance() ? orvane::CharacterStatusRegistry::Instance() : nullptr;
  const auto body = registry ? registry->ActiveBodyComponent : engine::Ref<orvane::CharacterComponent>();
  std::string text;
  // With no player, or a player without the soul component, the text stays empty here. With no
  // body either, the screen line then reads "character pages shown: , no body".
  if (const auto player = orvane::PageLookup::FindPlayer()) {
    if (const auto soul = player->GetComponentInChildren<orvane::StatusSetup2>(true)) {
      // A missing stat is written as 0, so a soul without a Status gives "life 0/0". The number
      // alone does not tell a zero stat from an absent one.
      text += "soul level " + std::to_string(soul->Level ? soul->Level->Value() : 0) + " experience " +
              std::to_string(soul->Experience ? soul->Experience->Value() : 0) + " life " +
              std::to_string(soul->Status ? soul->Status->Value() : 0) + "/" +
              std::to_string(soul->Status ? soul->Status->Maximum() : 0) + " stamina " +
              orvane::PageLookup::RealText(soul->Stamina ? soul->Stamina->Value() : 0.0f) + " wear " +
              std::to_string(soul->WearStat ? soul->WearStat->GetValue() : 0) + " gauge " +
              std::to_string(soul->Gauge ? soul->Gauge->CurrentValue() : 0) + "/" +
              std::to_string(soul->Gauge ? soul->Gauge->Maximum() : 0);
    }
  }
  // The body's part follows the soul's, so the line can hold both at once, and taking or leaving a
  // body changes the text and gets a new line.
  if (body) {
    text += ", body " + body->gameObject()->name() + " id " + std::to_string(body->Calculator->BodyId()) + " life " +
            std::to_string(body->Status ? body->Status->Value() : 0) + "/" +
            std::to_string(body->Status ? body->Status->Maximum() : 0) + " stamina " +
            orvane::PageLookup::RealText(body->Stamina ? body->Stamina->Value() : 0.0f) + "/" +
            orvane::PageLookup::RealText(body->Stamina ? body->Stamina->Maximum() : 0.0f) + " strength " +
            std::to_string(body->Strength ? body->Strength->Value() : 0) + " trunk " +
            std::to_string(body->Trunk ? body->Trunk->Value() : 0);
  } else {
    text += ", no body";
  }
  return text;
}

}  // namespace

// The key picks which earlier text this one is compared with, so each topic needs its own. The
// frame number is added after the comparison: inside the text it would make every frame count as a
// change.
void CharacterPagesReport::Print(const std::string& key, const std::string& text) {
  if (!last_.Changed(key, text)) return;
  std::printf("pages: %s at frame %d\n", text.c_str(), engine::Time::frameCount());
}

void CharacterPagesReport::AfterFrame() {
  // If several spawners are active, the last one found is used. A spawner under an inactive parent
  // does not count.
  engine::Ref<orvane::ModelPreviewSpawner> screen;
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::ModelPreviewSpawner>(false))
    if (s && s->gameObject()->activeInHierarchy()) screen = s;
  // Leaving here keeps the last texts of the other topics. When the pages come back unchanged,
  // just the "shown" line is printed again.
  if (!screen) {
    Print("screen", "character pages hidden");
    return;
  }
  // The subject is part of this line, so a changed stat prints it again while the pages stay open,
  // for example when life falls from 10 to 9.
  Print("screen", "character pages shown: " + Subject());
  if (const auto page = screen->statusPage; page && page->Panels) {
    // The list may be null, so each use below has its own fallback: " none" for the rows and a
    // dash for a text.
    const auto& list = page->Panels->ListPanel;
    Print("status", "status page " + Gauges(page->Panels->GaugePanel) + ", lines" +
                        (list ? StatLines(list->StatRows) : " none") + ", level " +
                        (list ? TextOf(list->LevelText) : "-") + " cost " + (list ? TextOf(list->CostText) : "-"));
  }
  if (const auto page = screen->normalSkillPage; page && page->View) {
    const auto& list = page->View->ListPanel;
    Print("normal", "normal skills " + Gauges(page->View->GaugePanel) + ", title " +
                        (list ? TextOf(list->TitleText) : "-") + ", rows" + (list ? SkillLines(list->SkillRows) : " none"));
  }
  // This page is told without gauges, and its rows come from a pool, where SkillLines drops the
  // inactive ones.
  if (const auto page = screen->specialSkillPage; page && page->View) {
    const auto& list = page->View->ListPanel;
    Print("special", "special skills title " + (list ? TextOf(list->TitleText) : "-") + ", rows" +
                         (list ? SkillLines(list->RowPool) : " none"));
  }
  if (const auto page = screen->equipmentPage; page && page->View) {
    // The value texts are told by position alone, without names, and a missing one leaves a dash
    // so the later ones keep their places.
    std::string values;
    for (const auto& text : page->View->ValueTexts) values += " " + TextOf(text);
    const auto& list = page->View->ListPanel;
    Print("equipment", "equipment values" + values + ", detail " + (list ? TextOf(list->DetailText) : "-") + ", lines" +
                           (list ? StatLines(list->StatRows) : " none"));
  }
  // The badge's own child object decides shown or hidden, while the points come from the game
  // state. A change in either prints the line, so a mark that disagrees with the points can be
  // seen.
  for (const auto& badge : engine::Object::FindObjectsOfType<orvane::GrowthAvailableBadge>(false))
    if (badge->gameObject()->activeInHierarchy())
      Print("badge", std::string("growth badge ") + (badge->badge && badge->badge->activeSelf() ? "shown" : "hidden") +
                         ", growth points " + std::to_string(orvane::GameState::GrowthPoints));
  for (const auto& portrait : engine::Object::FindObjectsOfType<orvane::BodyPortraitPanel>(false))
    if (portrait->gameObject()->activeInHierarchy()) {
      // The sprite is told even while the portrait is hidden, so a sprite changed behind a hidden
      // portrait also prints a line.
      const bool shown = portrait->portraitObject && portrait->portraitObject->activeSelf();
      const auto sprite = portrait->portraitImage ? portrait->portraitImage->sprite() : engine::Ref<engine::Sprite>();
      Print("portrait", std::string("portrait ") + (shown ? "shown" : "hidden") + " sprite " +
                            (sprite ? sprite->name() : std::string("none")));
    }
  // The position, angles and scale are local, so they have meaning relative to the parent named at
  // the end of the line.
  if (const auto preview = screen->previewInstance) {
    const auto* t = preview->transformPtr();
    Print("preview", "preview " + preview->name() + " at " + Vec(t->localPosition()) + " euler " +
                         Vec(t->localEulerAngles()) + " scale " + Vec(t->localScale()) + " layer " +
                         std::to_string(preview->layer()) + " tag " + preview->tag() + ", under " +
                         (t->parent() ? t->parent()->gameObject()->name() : std::string("none")));
  } else {
    // Without this line a removed preview would go unreported, and the same model coming back in
    // the same place would print nothing.
    Print("preview", "preview none");
  }
  // The list of every special skill: the acquired ones by name, the others locked.
  for (const auto& view : engine::Object::FindObjectsOfType<orvane::SpecialSkillListView>(false))
    if (view->gameObject()->activeInHierarchy()) {
      std::string items;
      for (const auto& item : view->items)
        if (item) items += " [" + item->idText + " " + (item->Label() ? item->Label()->text() : std::string("-")) + "]";
      // The count comes from the game state and not from the items, so the names listed can be
      // checked against it.
      Print("skill list", "special skill list" + (items.empty() ? std::string(" none") : items) + ", acquired " +
                              std::to_string(orvane::GameState::PossessedBodyNames.size()));
    }
  // The recipe list: each row's label, and the cursor's recipe (its two foods and text) once discovered.
  for (const auto& view : engine::Object::FindObjectsOfType<orvane::FoodListView>(false))
    if (view->gameObject()->activeInHierarchy()) {
      std::string rows;
      for (const auto& row : view->Rows)
        if (row) rows += " [" + (row->Button ? TextOf(row->Button->Label) : std::string("-")) + "]";
      // Three outcomes: an active discovered panel gives the two foods and the text; otherwise a
      // missing or inactive undiscovered panel gives "none"; what is left, an active undiscovered
      // panel, keeps this starting value.
      std::string detail = "undiscovered";
      if (view->DiscoveredPanel && view->DiscoveredPanel->activeSelf())
        detail = TextOf(view->FirstFoodName) + " + " + TextOf(view->SecondFoodName) + ": " + TextOf(view->RecipeText);
      else if (!view->UndiscoveredPanel || !view->UndiscoveredPanel->activeSelf())
        detail = "none";
      Print("recipes", "recipes" + (rows.empty() ? std::string(" none") : rows) + ", selected " +
                           std::to_string(view->SelectedIndex.Value()) + " " + detail);
    }
  for (const auto& page : engine::Object::FindObjectsOfType<orvane::CharacterStatusScreen>(false))
    if (page->gameObject()->activeInHierarchy()) {
      // The rows shown, plain or under the dish's header, each with its label and rate.
      int shown = 0;
      std::string rows;
      // Takes any row type, since it serves the plain rows and the dish rows alike. Inactive rows
      // are neither counted nor listed.
      const auto add = [&](const auto& row) {
        if (!row || !row->gameObject()->activeSelf()) return;
        ++shown;
        rows += " [" + (row->label ? row->label->text() : std::string()) + "=" +
                (row->valueText ? row->valueText->text() : std::string()) + "]";
      };
      // Plain rows come before dish rows, and the count covers both.
      for (const auto& row : page->PlainRows()) add(row);
      for (const auto& row : page->DishRows()) add(row);
      std::string dish;
      if (const auto& header = page->DishHeader(); header && header->gameObject()->activeSelf())
        dish = ", dish " + TextOf(header->nameText) + " " + TextOf(header->valueText);
      // The height is cut to a whole number, so 40.9 reads 40, and a missing content object reads
      // -1. The rows come last, after a colon that is dropped when there are none.
      Print("modifiers", "meal modifiers rows " + std::to_string(shown) + ", content height " +
                             std::to_string(static_cast<int>(page->content ? page->content->sizeDelta().y : -1)) +
                             ", control mark " +
                             (page->controlIndicator && page->controlIndicator->activeSelf() ? "on" : "off") + dish +
                             (rows.empty() ? std::string() : ":" + rows));
    }
}

}  // namespace runner
