/*
 * Reads the first message window found after each frame and tells the state of its parts, each
 * under its own key: side indicator, cover, caption, sprites, picture sequence, closing group and
 * the sequence's sounds. A part that the window lacks is skipped. Alphas become words and measures
 * become whole numbers before Print compares the texts, so a running fade or a slight movement
 * does not print a line on every frame.
 */
#include "EventWindowReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "sound/SoundManager.h"
#include "event/steps/MessageWindow.h"
#include "presentation/widgets/AnimatedPopGroup.h"
#include "presentation/widgets/FadingTextPanel.h"
#include "presentation/widgets/GraphicFader.h"
#include "presentation/widgets/InputDrivenScreen.h"
#include "presentation/widgets/ModelPreview.h"
#include "ui/hud/widgets/CanvasGroupFader.h"
#include "presentation/widgets/UIResizeTween.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/hud/widgets/DirectionIndicator.h"
#include "ui/hud/widgets/IconTweenList.h"
#include "ui/hud/widgets/SpriteListEntry.h"
#include "ui/hud/widgets/SpriteListPanel.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {

namespace {

// An alpha as the report tells it: clear, opaque, or on its way.
const char* AlphaWord(float alpha) {
  // The small margins take in float values that stop just short of 0 or 1. A fade from 0 to 1
  // passes through three words and so gives three texts at most, however many frames it lasts.
  if (alpha <= 0.001f) return "clear";
  if (alpha >= 0.999f) return "opaque";
  return "fading";
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string Whole(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

}  // namespace

// The text is compared without the frame number, which would otherwise make each frame a change.
void EventWindowReport::Print(const std::string& key, const std::string& text) {
  if (!last_.Changed(key, text)) return;
  std::printf("window: %s at frame %d\n", text.c_str(), engine::Time::frameCount());
}

void EventWindowReport::AfterFrame() {
  const auto windows = engine::Object::FindObjectsOfType<orvane::MessageWindow>(true);
  // With no window nothing is printed, not even that it has gone, and the last texts stay for the
  // next comparison.
  if (windows.empty() || !windows.front()) return;
  const engine::Ref<orvane::MessageWindow> window = windows.front();

  if (const auto& side = window->SideIndicator; side && side->arrow) {
    // The sign of the arrow's x scale gives the direction, as a negative scale mirrors it; zero
    // counts as left.
    const bool right = side->arrow->transform()->localScale().x > 0.0f;
    const bool plate = side->secondary && side->secondary->activeSelf();
    // Without a canvas group nothing dims the indicator, so it counts as opaque.
    const float alpha = side->canvasGroup ? side->canvasGroup->alpha() : 1.0f;
    Print("side", std::string("side indicator ") + (right ? "right" : "left") + ", name plate " +
                      (plate ? "shown" : "hidden") + ", alpha " + AlphaWord(alpha));
  }

  if (const auto& cover = window->Graphics) {
    std::string text = "cover";
    // The faders are told by position, so a missing one adds "none" to keep the places of those
    // after it.
    for (const auto& fader : cover->Faders)
      text += std::string(" ") + (fader && fader->Target ? AlphaWord(fader->Target->color().a) : "none");
    Print("cover", text);
  }

  if (const auto& caption = window->Caption; caption && caption->Text) {
    // While the panel is hidden the text is left out, so changes made to it then print nothing.
    const bool shown = window->CaptionPanel && window->CaptionPanel->activeInHierarchy();
    Print("caption", shown ? "caption '" + caption->Text->text() + "' " + AlphaWord(caption->Text->alpha())
                           : std::string("caption hidden"));
  }

  if (const auto& sprites = window->Sprites) {
    std::string text;
    for (const auto& entry : sprites->Entries) {
      // Entries that are inactive, have no picture or have it switched off show nothing and are
      // left out.
      if (!entry || !entry->isActiveAndEnabled() || !entry->Picture || !entry->Picture->enabled()) continue;
      const auto sprite = entry->Picture->sprite();
      const auto& at = entry->transform()->localPosition();
      text += std::string(text.empty() ? "" : ", ") + (sprite ? sprite->name() : std::string("none")) + " at (" +
              Whole(at.x) + ", " + Whole(at.y) + ") " + AlphaWord(entry->Picture->color().a);
    }
    const bool shown = window->SpritePanel && window->SpritePanel->activeInHierarchy();
    // "none" means that the panel is up without a visible sprite, "hidden" that the panel itself
    // is not up.
    Print("sprites", std::string("sprites ") + (shown ? (text.empty() ? "none" : text) : std::string("hidden")));
  }

  // The picture-and-text sequence: the preview's animators, the screen's fade, its caption panel and
  // the entry text.
  if (const auto& screen = window->SequenceScreen; screen && window->SequencePanel) {
    // Stays as it is when the panel is inactive, so closing the sequence gives a line of its own.
    std::string text = "sequence hidden";
    if (window->SequencePanel->activeInHierarchy()) {
      const bool running = window->Sequence && window->Sequence->IsRunning();
      const auto& panel = screen->MessagePanel;
      const bool panelShown = panel && panel->gameObject()->activeInHierarchy();
      // A screen without a fader is told as clear, and an entry with an empty text as "none".
      text = std::string("sequence ") + (running ? "running" : "still") + ", screen " +
             AlphaWord(screen->Fader ? screen->Fader->Alpha() : 0.0f) + ", caption panel " +
             (panelShown && panel->Text ? "'" + panel->Text->text() + "'" : std::string("hidden")) + ", entry " +
             (screen->CaptionText && !screen->CaptionText->text().empty()
                  ? "'" + screen->CaptionText->text() + "' " + AlphaWord(screen->CaptionText->alpha())
                  : std::string("none"));
    }
    Print("sequence", text);
  }

  // The sequence screen's closing group: its graphics as its show resets them, its children.
  if (const auto& screen = window->SequenceScreen; screen && screen->Sequence) {
    // The member can hold another kind of sequence; just this group has the graphics and children
    // read below.
    if (const auto* group = dynamic_cast<const orvane::AnimatedPopGroup*>(screen->Sequence.get())) {
      std::string text = std::string("closing group ") +
                         (group->Target && group->Target->gameObject()->activeInHierarchy() ? "shown" : "hidden") +
                         (group->IsFinished() ? ", finished" : group->IsPlaying() ? ", playing" : ", still");
      for (const auto* graphic : {&group->FirstGraphic, &group->SecondGraphic, &group->ThirdGraphic})
        text += std::string(" ") + (*graphic ? AlphaWord((*graphic)->color().a) : "none");
      // The scale is told in tenths so that rounding keeps some of it: 0.84 gives 8 and full size
      // gives 10.
      if (group->SecondGraphic) text += ", second scale " + Whole(group->SecondGraphic->transform()->localScale().x * 10.0f);
      int shown = 0;
      // Each child's own flag is read, so children count as shown even while the group itself is
      // hidden.
      for (const auto& child : group->Children)
        if (child && child->Target && child->Target->gameObject()->activeSelf()) ++shown;
      Print("closing", text + ", children shown " + std::to_string(shown));
    }
  }

  // The sounds the sequence preview's animation plays and stops on it, in order.
  if (const auto& preview = window->Sequence) {
    // The record holds sound calls of other owners too, so the preview's transform id picks out
    // its own.
    const int32_t owner = preview->transform()->GetInstanceID();
    std::string text;
    // The text is built anew from the whole record each frame, so a new call prints the full list
    // again with that call at its end.
    for (const auto& call : sound::SoundManager::Recorded())
      if (call.ownerId == owner) text += " " + call.operation + " " + call.eventName;
    Print("sequence sounds", "sequence sounds" + (text.empty() ? std::string(" none") : text));
  }
}

}  // namespace runner
