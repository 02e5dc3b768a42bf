/*
 * Runs the window side of event scripts: lines and speakers, choices, captions, sprites, pictures,
 * sequences, shop and tutorials. Most operations change their widgets at once and return a step
 * whose lambdas poll for the end, cut the wait short on a skip and tidy up; steps around a widget
 * task come from WidgetStep. A missing widget mostly yields a finished step, so a script never
 * waits on it. Speaker, side, name alpha and hidden flag persist between calls, so a hidden window
 * can come back unchanged. OnScriptStart resets the widgets for an unchained script, and
 * OnScriptEnd releases the portraits once no script is queued.
 */
#include "event/steps/MessageWindow.h"

#include "boot/AssetAddress.h"
#include "character/ai/AiTaskUtil.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/scripting/TaskStep.h"
#include "event/commands/SlidingMessagePanel.h"
#include "foundation/scripting/BacklogRequest.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/widgets/InputDrivenScreen.h"
#include "presentation/widgets/ModelPreview.h"
#include "presentation/widgets/UIResizeTween.h"
#include "ui/hud/widgets/ChoicePanel.h"
#include "ui/hud/widgets/DirectionIndicator.h"
#include "ui/hud/widgets/IconTweenList.h"
#include "ui/hud/widgets/SpriteListPanel.h"
#include "ui/hud/widgets/TextLabel.h"
#include "ui/hud/widgets/TextRevealAnimator.h"
#include "ui/info/tutorial/TextHolder.h"
#include "ui/info/tutorial/TutorialListPages.h"
#include "ui/menu/shop/ShopScreen.h"

#include "addressables/Addressables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <any>
#include <exception>
#include <utility>

ENGINE_REGISTER_TYPE_NAMED(orvane::MessageWindow, MessageWindow)

namespace orvane {
namespace {

// Fading in starts from transparent black, so a picture brightens while it becomes opaque: halfway
// in value its tint is (0.5, 0.5, 0.5, 0.5). Fading out ends at transparent white, so only the
// alpha falls and the picture does not darken on the way.
const engine::Color TransparentBlack(0.0f, 0.0f, 0.0f, 0.0f);
const engine::Color TransparentWhite(1.0f, 1.0f, 1.0f, 0.0f);
const engine::Color OpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A widget task as a step: done once the task has ended; a skip cancels it, then snaps the widget.
std::shared_ptr<IEventStep> WidgetStep(const TaskStep::Job& job, std::function<void()> snap = {},
                                       std::function<void()> finish = {}) {
    return TaskStep::Start(
        job,
        [snap = std::move(snap)](TaskStep::Record& record) {
            // The cancel comes first so that the running task cannot write over the state the snap
            // sets. Without a snap the widget stays as the cancelled task left it.
            record.Cancellation->Cancel();
            if (snap) snap();
            return true;
        },
        std::move(finish));
}

// The text is taken by value because the coroutine keeps its parameters across suspensions, when
// the caller's string may be gone.
task::Task<void> CaptionRoutine(engine::Ref<UIResizeTween> caption, std::string text, float seconds, float autoHide,
                                task::CancellationToken token) {
    co_await caption->ShowTextAsync(std::move(text), seconds, token);
    // autoHide is both switch and duration: 0 or less leaves the caption up until HideCaption,
    // while 0.5 resizes it away over 0.5 seconds. The caption is tested again because it may have
    // been destroyed during the first wait.
    if (autoHide > 0.0f && caption) co_await caption->ResizeAsync(autoHide, token);
}

// Removes the sequence's caption listeners when the routine ends, however it ends.
struct SequenceListeners {
    engine::Ref<ModelPreview> preview;
    engine::Event<std::int32_t>::HandlerId index = 0;
    engine::Event<>::HandlerId end = 0;
    // Guards the two handler ids, which mean nothing until both listeners are registered. A
    // sequence without captions never sets it, so nothing is removed for it.
    bool added = false;

    // May be called twice: the routine calls it before the entries, and the destructor calls it
    // again when the coroutine frame goes away. Clearing the flag makes the second call do
    // nothing.
    void Remove() {
        if (added && preview) {
            preview->IndexEvent.Remove(index);
            preview->EndEvent.Remove(end);
        }
        added = false;
    }
    ~SequenceListeners() { Remove(); }
};

task::Task<void> SequenceRoutine(engine::Ref<ModelPreview> preview, engine::Ref<InputDrivenScreen> screen,
                                 std::vector<std::string> entries, std::vector<std::string> captions,
                                 std::vector<engine::Ref<engine::Texture>> pictures, float delay,
                                 task::CancellationToken token) {
    // Seconds become whole milliseconds by truncation, so 1.25 waits 1250 ms. A delay of 0 or less
    // does not suspend at all.
    if (delay > 0.0f) co_await task::Delay(static_cast<int>(delay * 1000.0f), false, task::PlayerLoopTiming::Update, token);
    preview->SetPictures(pictures);
    preview->Play();
    SequenceListeners listeners{preview};
    if (!captions.empty()) {
        screen->Open();
        // The handler holds its own copies of the screen reference and the captions. Pictures may
        // outnumber captions: with two captions, index 2 fails the range test and no new message
        // is shown.
        listeners.index = preview->IndexEvent.Add([screen, captions](std::int32_t i) {
            if (screen && i >= 0 && static_cast<std::size_t>(i) < captions.size()) screen->ShowMessage(captions[i]);
        });
        listeners.end = preview->EndEvent.Add([screen] {
            if (screen) screen->Close(false);
        });
        listeners.added = true;
    } else {
        screen->Close(true);
    }
    screen->SetIcon(preview->Icon);
    // The icon is made transparent before the fader is set to full alpha, so the new picture comes
    // in through the colour tween and does not pop up at full strength.
    if (screen->IconImage) screen->IconImage->set_color(TransparentBlack);
    if (screen->Fader) screen->Fader->SetAlphaImmediate(1.0f);
    if (screen->IconImage) {
        const tween::TweenPtr fade = tween::DOColor(screen->IconImage.get(), OpaqueWhite, MessageWindow::SequenceImageFadeSeconds);
        co_await tween::ToTask(fade, tween::TweenCancelBehaviour::Kill, token);
    }
    if (!token.IsCancellationRequested()) {
        // A preview destroyed during the wait counts as no longer running, which ends the wait.
        auto running = [preview] { return preview && preview->IsRunning(); };
        co_await task::WaitWhile(running, task::PlayerLoopTiming::Update, token);
    }
    // The listeners go before the entries are shown, so a late index or end event cannot put a
    // caption up or close the screen in the middle of them.
    listeners.Remove();
    if (token.IsCancellationRequested()) co_return;
    // Entries are shown one after another, each awaited with its fade times and hold time. A
    // cancel or a lost screen breaks the loop, and Finish still runs after that; a cancel noticed
    // before the loop returns without it.
    for (const std::string& entry : entries) {
        if (token.IsCancellationRequested() || !screen) break;
        co_await screen->ShowTextAsync(entry, MessageWindow::SequenceEntryFadeSeconds,
                                       MessageWindow::SequenceEntryFadeSeconds, MessageWindow::SequenceEntryHoldSeconds,
                                       0.0, token);
    }
    if (preview) preview->Finish();
}

task::Task<void> CloseSequenceRoutine(engine::Ref<ModelPreview> preview, engine::Ref<InputDrivenScreen> screen,
                                      task::CancellationToken token) {
    if (preview && preview->IsRunning()) preview->Stop(false);
    co_await InputDrivenScreen::PlayAndWaitAsync(screen, token);
}

// Whether a flag name counts as set in the play-through's flag store.
bool CountsAsSet(const std::optional<std::string>& name) {
    // An absent name is never set. In a required list it therefore makes the rule fail, while in
    // an excluded list it has no effect.
    if (!name) return false;
    return GameState::Flags.GetCount(*name, false) != 0 || GameState::Flags.GetTotal(*name) >= 1;
}

}  // namespace

// Binds names to the widgets and settings the component is given. State built up while scripts
// run, such as Speaker, LoadedPortraits and PlacedObject, is not listed.
void MessageWindow::DescribeFields(engine::Fields<MessageWindow>& f) {
    using W = MessageWindow;
    f("TextPanel", &W::TextPanel)("SecondPanel", &W::SecondPanel)("CaptionPanel", &W::CaptionPanel)(
        "Caption", &W::Caption)("SpritePanel", &W::SpritePanel)("Sprites", &W::Sprites)("NotePanel", &W::NotePanel)(
        "Note", &W::Note)("SequencePanel", &W::SequencePanel)("SequenceScreen", &W::SequenceScreen)(
        "Sequence", &W::Sequence)("LeftName", &W::LeftName)("RightName", &W::RightName)(
        "PlayerNameColor", &W::PlayerNameColor)("OtherNameColor", &W::OtherNameColor)("Text", &W::Text)(
        "TimedText", &W::TimedText)("SideIndicator", &W::SideIndicator)("Portrait", &W::Portrait)(
        "Choices", &W::Choices)("Graphics", &W::Graphics)("Picture", &W::Picture)("ObjectAnchor", &W::ObjectAnchor)(
        "Shop", &W::Shop)("Tutorial", &W::Tutorial)("PlayerPortrait", &W::PlayerPortrait);
}

// ---- Lines ----

std::shared_ptr<IEventStep> MessageWindow::ShowText(const std::string& text, const std::string& /*unusedText*/,
                                                    float charactersPerSecond, float /*unusedNumber*/, bool preAdvanced,
                                                    bool absoluteSpeed) {
    // Shows a line in up to three phases: fade out the text it replaces, reveal its own text, then
    // wait to be advanced. The lambdas share one Line record through a shared pointer, because
    // each holds its own copy of its captures and all of them must see the same fade and flag.
    if (!Text) return EmptyEventStep::Instance();
    struct Line {
        std::string text;
        float speed = 0.0f;
        bool advanced = false;
        // The fade of the line this one replaces.
        tween::TweenPtr fade;
    };
    auto line = std::make_shared<Line>();
    line->text = text;
    // With a factor of 1.5, a requested 20 characters per second becomes 30; an absolute speed
    // stays 20.
    line->speed = absoluteSpeed ? charactersPerSecond : charactersPerSecond * TextSpeedFactor;
    // After HideText the last speaker is brought back from the stored side and alpha, without a
    // new SetSpeaker call. If no side has been set yet, the window is treated as left-sided.
    if (WindowHidden) {
        const bool right = SpeakerSide == RightSide;
        if (SideIndicator) SideIndicator->Show(right, NameAlpha);
        SlidePortrait(right);
    }
    if (!Text->HasText()) {
        Text->Clear();
        SetActive(TextPanel, true);
        Text->SetText(line->text, line->speed);
    } else {
        // The new text cannot be set yet, as the animator is still showing the old one. It waits
        // in the record until the done condition sees that the fade is over.
        line->fade = Text->FadeText(1.0f, 0.0f, ReplaceFadeSeconds);
        Text->BeginFadeOut();
    }
    WindowHidden = false;
    // A pre-advanced line ends by itself once its reveal is over, as half of the done test is
    // already met.
    line->advanced = preAdvanced;

    const engine::Ref<MessageWindow> self(this);
    const engine::Ref<TextRevealAnimator> animator = Text;
    // A line whose object is inactive, itself or through a parent, counts as finished, so a script
    // cannot hang on text nobody can see.
    const auto shown = [animator] { return animator && animator->gameObject()->activeInHierarchy(); };
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [line, animator, shown, self] {
        if (!shown()) return true;
        if (line->fade && line->fade->IsActive()) return false;
        // The fade has ended, or a skip has killed it, so the swap happens now. The fade is
        // forgotten first so that the swap runs once, and the poll answers false because the
        // reveal has only just begun.
        if (line->fade) {
            line->fade.reset();
            animator->Clear();
            if (self) SetActive(self->TextPanel, true);
            animator->SetText(line->text, line->speed);
            return false;
        }
        return !animator->IsPlaying() && line->advanced;
    };
    // A tick during the reveal changes nothing; the flag is set once the animator has stopped
    // playing.
    step->OnTick = [line, animator, shown] {
        if (!shown() || !animator->IsPlaying()) line->advanced = true;
    };
    step->SkipCondition = [line, animator, shown] {
        if (!shown()) return true;
        if (line->fade && line->fade->IsActive()) {
            // Killing the fade leaves it set in the record, so the next poll of the done condition
            // finds it inactive and puts the new text in.
            line->fade->Kill(false);
            return line->advanced;
        }
        if (!animator->IsPlaying()) {
            line->advanced = true;
            return true;
        }
        // A skip during the reveal sets the text again with speed -1 in place of the line's own.
        // Unless the line was pre-advanced the step goes on, and it takes a tick or a second skip
        // after the reveal to end it.
        animator->SetText(line->text, -1.0f);
        return line->advanced;
    };
    step->OnCleanup = [line] {
        if (line->fade && line->fade->IsActive()) line->fade->Kill(false);
        // With the fade forgotten, a later poll of the done condition cannot put the text of a
        // finished line into the window.
        line->fade.reset();
        if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot20());
    };
    return step;
}

// Speaker, side and name alpha are kept for the next ShowText to bring back. Clearing the text
// also matters there: an empty animator makes the next line start at once instead of first fading
// out a line that is no longer visible.
std::shared_ptr<IEventStep> MessageWindow::HideText() {
    WindowHidden = true;
    if (Text) Text->Clear();
    SetActive(TextPanel, false);
    return EmptyEventStep::Instance();
}

// ---- Choices ----

void MessageWindow::AddChoice(const std::string& text, const std::string& condition, const std::string& label,
                              const BacklogRequest& request) {
    AddTaggedChoice(0, text, condition, std::nullopt, std::nullopt, label, request);
}

void MessageWindow::AddChoiceTag1(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                                  const ChoiceFlagList& excluded, const std::string& label,
                                  const BacklogRequest& request) {
    // The tag is settled when the choice is added, so flags that change while the choices are on
    // screen do not retag it. A rule that fails gives tag 0 and does not remove the choice; only
    // the condition can do that.
    AddTaggedChoice(TagRuleHolds(required, excluded) ? 1 : 0, text, condition, required, excluded, label, request);
}

void MessageWindow::AddChoiceTag2(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                                  const ChoiceFlagList& excluded, const std::string& label,
                                  const BacklogRequest& request) {
    AddTaggedChoice(TagRuleHolds(required, excluded) ? 2 : 0, text, condition, required, excluded, label, request);
}

void MessageWindow::AddTaggedChoice(std::int32_t tag, const std::string& text, const std::string& condition,
                                    const ChoiceFlagList& /*required*/, const ChoiceFlagList& /*excluded*/,
                                    const std::string& label, const BacklogRequest& request) {
    // Only an empty string skips the evaluation; a string of spaces goes to the evaluator like any
    // other condition.
    if (!condition.empty()) {
        // A condition that does not evaluate leaves the choice out, as a false one does.
        bool holds = false;
        try {
            holds = EventScriptPlayer::Instance()->EvaluateCondition(condition);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("MessageWindow: condition ") + condition + ": " + error.what());
        }
        if (!holds) return;
    }
    // ShowChoices casts these values back to exactly std::string and BacklogRequest. If a
    // different type were stored here, the cast would yield null and that part of the payload
    // would silently stay at its default.
    if (Choices) Choices->AddChoice(text, tag, std::any(label), std::any(request));
}

bool MessageWindow::TagRuleHolds(const ChoiceFlagList& required, const ChoiceFlagList& excluded) {
    // An absent list and an empty one both pass. With A and B required and only A set, the rule
    // fails; with both set, it still fails if one excluded flag is set.
    if (required && !std::all_of(required->begin(), required->end(), CountsAsSet)) return false;
    if (excluded && std::any_of(excluded->begin(), excluded->end(), CountsAsSet)) return false;
    return true;
}

std::shared_ptr<StepHandle<ChoicePayload>> MessageWindow::ShowChoices(std::int32_t defaultIndex) {
    auto step = std::make_shared<StepHandle<ChoicePayload>>();
    // Without a choice to show nothing could ever be picked: the step ends at once, without a pick.
    if (!Choices || Choices->lastIndex < 0) {
        step->SetDone(true);
        return step;
    }
    Choices->ShowChoices();
    const engine::Ref<ChoicePanel> panel = Choices;
    step->DoneCondition = [panel] { return !panel || panel->HasChosen(); };
    // The pick is read from the panel on each call and not stored in the step, so it can be had
    // only as long as the panel keeps it. Without a pick the payload stays at its defaults.
    step->ResultGetter = [panel] {
        ChoicePayload payload;
        if (!panel || !panel->HasChosen()) return payload;
        const std::any primary = panel->GetChosenPrimary();
        if (const auto* label = std::any_cast<std::string>(&primary)) payload.Label = *label;
        const std::any secondary = panel->GetChosenSecondary();
        if (const auto* request = std::any_cast<BacklogRequest>(&secondary)) payload.Request = *request;
        return payload;
    };
    step->SkipCondition = [panel, defaultIndex] {
        if (defaultIndex < 0 || !panel) return false;
        // With a default of 5 and three rows, lastIndex is 2 and row 2 is picked. lastIndex is
        // read at the moment of the skip.
        panel->Choose(std::min(defaultIndex, panel->lastIndex));
        return true;
    };
    step->OnCleanup = [panel] {
        if (panel) panel->Clear();
    };
    return step;
}

// ---- Speakers ----

void MessageWindow::Configure(const engine::Ref<ShopScreen>& shop, float textSpeedFactor) {
    Shop = shop;
    // Applies to lines shown from now on; a line already on screen keeps the speed worked out when
    // it began.
    TextSpeedFactor = textSpeedFactor;
}

void MessageWindow::SetSpeakerName(const std::string& name) {
    // The name doubles as the speaker's id. Because no portrait is passed, the unchanged-speaker
    // test in SetUpSpeaker cannot succeed, and each call sets the window up again.
    SetUpSpeaker(OtherSpeaker, name, name, {}, OtherNameColor, true, 1.0f);
}

void MessageWindow::SetSpeaker(const std::string& id, const std::string& displayName, const std::string& portraitKey,
                               std::int32_t variant, bool onRight, float nameAlpha) {
    const engine::Ref<engine::Sprite> portrait = portraitKey.empty() ? engine::Ref<engine::Sprite>() : LoadPortrait(portraitKey, variant);
    SetUpSpeaker(OtherSpeaker, id, displayName, portrait, OtherNameColor, onRight, nameAlpha);
}

void MessageWindow::SetPlayerSpeaker(const std::string& id, const std::string& displayName, std::int32_t variant,
                                     bool onRight, float nameAlpha) {
    // The portrait name from the character's master data comes first. Without one, the
    // PlayerPortrait asset steps in: variant 0 uses the asset itself as the sprite, while variant
    // 2, say, uses the asset's name as the key and loads variant 2 of it. With neither, the
    // speaker has no portrait.
    std::string key = PlayerPortraitKey();
    engine::Ref<engine::Sprite> portrait;
    if (key.empty()) {
        const engine::Ref<engine::Object> asset = PlayerPortrait.Asset();
        if (variant != 0 && asset)
            key = asset->name();
        else if (variant == 0)
            portrait = asset.As<engine::Sprite>();
    }
    if (!key.empty()) portrait = LoadPortrait(key, variant);
    SetUpSpeaker(PlayerSpeaker, id, displayName, portrait, PlayerNameColor, onRight, nameAlpha);
}

void MessageWindow::SetUpSpeaker(std::int32_t kind, const std::string& id, const std::string& displayName,
                                 const engine::Ref<engine::Sprite>& portrait, engine::Color colour, bool onRight,
                                 float nameAlpha) {
    SpeakerKind = kind;
    const std::int32_t side = onRight ? RightSide : LeftSide;
    const engine::Ref<engine::Sprite> shown = Portrait ? Portrait->sprite() : engine::Ref<engine::Sprite>();
    // The same speaker on the same side with the same portrait is left alone, so the portrait does
    // not slide in again for each line. Sprites are compared by name. The hidden flag is left as
    // it is here, so after HideText it is the next ShowText that brings the indicator and the
    // portrait back.
    if (SpeakerSide == side && Speaker == id && Portrait && Portrait->enabled() && shown && portrait &&
        shown->name() == portrait->name())
        return;
    // This call shows the panel, indicator and portrait itself, so the next ShowText must not
    // slide them in a second time.
    WindowHidden = false;
    const engine::Ref<TextLabel>& named = onRight ? RightName : LeftName;
    const engine::Ref<TextLabel>& other = onRight ? LeftName : RightName;
    if (named) {
        named->SetColor(colour);
        named->TrySetText(displayName);
    }
    // Only the speaking side carries a name, so the label on the other side is emptied.
    if (other) other->TrySetText(std::string());
    Speaker = id;
    NameAlpha = nameAlpha;
    SpeakerSide = side;
    SetActive(TextPanel, true);
    if (SideIndicator) SideIndicator->Show(onRight, nameAlpha);
    if (Portrait) {
        Portrait->set_sprite(portrait);
        // The native size is taken from the current sprite, so it has to follow set_sprite.
        Portrait->SetNativeSize();
        Portrait->set_enabled(static_cast<bool>(portrait));
    }
    SlidePortrait(onRight);
}

void MessageWindow::SlidePortrait(bool onRight) {
    // The portrait's flag is the reverse of ours: a speaker on the right passes false, one on the
    // left passes true.
    if (Portrait) Portrait->Show(!onRight);
}

// Loads synchronously, blocking until both operations are complete. The address is looked up
// first, so that a portrait that does not exist gives an empty result instead of a failed asset
// load.
engine::Ref<engine::Sprite> MessageWindow::TryLoadPortrait(const std::string& key, std::int32_t variant) {
    const std::string address = AssetAddress::LocalizedImage(key, variant);
    const auto locations = addressables::Addressables::LoadResourceLocationsAsync<engine::Sprite>(address);
    locations.WaitForCompletion();
    // The result has to be read before the handle is released, as a released handle no longer
    // gives access to it.
    const bool found = locations.Status() == addressables::AsyncOperationStatus::Succeeded && !locations.Result().empty();
    addressables::Addressables::Release(locations);
    if (!found) return {};
    const auto handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    handle.WaitForCompletion();
    if (handle.Status() != addressables::AsyncOperationStatus::Succeeded || !handle.Result()) {
        if (handle.IsValid()) addressables::Addressables::Release(handle);
        return {};
    }
    // The handle keeps the sprite loaded while the window uses it. Loading the same portrait twice
    // stores two handles, and each is released once, which keeps the Addressables reference count
    // balanced.
    LoadedPortraits.push_back(handle);
    return handle.Result();
}

engine::Ref<engine::Sprite> MessageWindow::LoadPortrait(const std::string& key, std::int32_t variant) {
    engine::Ref<engine::Sprite> sprite = TryLoadPortrait(key, variant);
    // If variant 3 is missing, variant 0 of the same key is tried; if variant 0 was the one asked
    // for, it is not tried twice. The warning names the variant that was requested.
    if (!sprite && variant != 0) sprite = TryLoadPortrait(key, 0);
    if (!sprite) engine::Debug::LogWarning(std::string(NoPortraitLog) + key + " " + std::to_string(variant));
    return sprite;
}

// Goes from the player to the controlled character, its unit and its character id, and reads the
// portrait name from that row. A missing link gives an empty key, which sends SetPlayerSpeaker to
// its fallback asset.
std::string MessageWindow::PlayerPortraitKey() {
    const engine::Ref<PlayerController> player = AiTaskUtil::FindPlayer();
    if (!player || !player->ControlledCharacter || !MasterDataHost::HasInstance()) return {};
    const StatusSetup* unit = AiTaskUtil::UnitOf(player->ControlledCharacter.get());
    if (!unit || !unit->Calculator) return {};
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(unit->Calculator->CharacterId());
    return std::string(BodyData::Text(row->PortraitName()));
}

// ---- Graphics, captions, notes ----

std::shared_ptr<IEventStep> MessageWindow::FadeInGraphics() {
    if (!Graphics) return EmptyEventStep::Instance();
    const engine::Ref<IconTweenList> list = Graphics;
    // Here fading in means fading to black, so the skip sets every icon black, the state the full
    // fade leads to.
    return WidgetStep([list](task::CancellationToken token) { return list->FadeToBlackAsync(GraphicsFadeSeconds, token); },
                      [list] {
                          if (list) list->SetAllBlack();
                      });
}

std::shared_ptr<IEventStep> MessageWindow::FadeOutGraphics() {
    if (!Graphics) return EmptyEventStep::Instance();
    const engine::Ref<IconTweenList> list = Graphics;
    return WidgetStep(
        [list](task::CancellationToken token) { return list->FadeFromBlackAsync(GraphicsFadeSeconds, token); },
        [list] {
            if (list) list->ResetAll();
        });
}

std::shared_ptr<IEventStep> MessageWindow::ShowCaption(const std::string& text, float seconds, float autoHide) {
    if (!Caption) return EmptyEventStep::Instance();
    SetActive(CaptionPanel, true);
    const engine::Ref<UIResizeTween> caption = Caption;
    // No snap is given, so a skip just cancels the caption. HideCaption resizes the caption but
    // leaves CaptionPanel active; the panel is switched off at the start of an unchained script or
    // at the end of the last one.
    return WidgetStep([caption, text, seconds, autoHide](task::CancellationToken token) {
        return CaptionRoutine(caption, text, seconds, autoHide, std::move(token));
    });
}

std::shared_ptr<IEventStep> MessageWindow::HideCaption(float seconds) {
    if (!Caption) return EmptyEventStep::Instance();
    const engine::Ref<UIResizeTween> caption = Caption;
    return WidgetStep([caption, seconds](task::CancellationToken token) { return caption->ResizeAsync(seconds, token); });
}

std::shared_ptr<IEventStep> MessageWindow::ShowCaptionText(const std::string& text, float seconds) {
    if (!Caption) return EmptyEventStep::Instance();
    const engine::Ref<UIResizeTween> caption = Caption;
    caption->gameObject()->SetActive(true);
    // Unlike ShowCaption, this switches the caption's own game object on for the scroll, and the
    // finish callback switches it off again. The empty braces stand for the absent snap.
    return WidgetStep(
        [caption, text, seconds](task::CancellationToken token) { return caption->ScrollTextAsync(text, seconds, token); },
        {},
        [caption] {
            if (caption) caption->gameObject()->SetActive(false);
        });
}

std::shared_ptr<IEventStep> MessageWindow::ShowCaptionStyled(const std::string& text, float seconds,
                                                             engine::Vector2Int size, engine::Vector2Int offset,
                                                             engine::Color colour, engine::Vector2Int anchor, float hold,
                                                             bool extend, float divisor) {
    if (!Caption) return EmptyEventStep::Instance();
    const engine::Ref<UIResizeTween> caption = Caption;
    caption->gameObject()->SetActive(true);
    return WidgetStep(
        [=](task::CancellationToken token) {
            return caption->ScrollTextAsync(text, seconds, size, offset, colour, engine::Vector2(anchor), hold, extend,
                                            divisor, token);
        },
        {},
        [caption] {
            if (caption) caption->gameObject()->SetActive(false);
        });
}

std::shared_ptr<IEventStep> MessageWindow::ShowNote(const std::string& text) {
    // The step is already finished when it is returned; the note stays up while the script goes
    // on, until HideNote or a panel reset.
    SetActive(NotePanel, true);
    if (Note) Note->SetText(text);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> MessageWindow::HideNote() {
    SetActive(NotePanel, false);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> MessageWindow::ShowTimedText(const std::string& text, float holdSeconds, float fadeSeconds) {
    if (!TimedText) return EmptyEventStep::Instance();
    const engine::Ref<TextRevealAnimator> animator = TimedText;
    animator->gameObject()->SetActive(true);
    animator->Clear();
    animator->SetText(text, TimedTextSpeed);
    if (SequenceScreen && SequenceScreen->Fader) SequenceScreen->Fader->SetAlphaImmediate(1.0f);
    struct Fade {
        tween::TweenPtr tween;
        bool started = false;
    };
    auto fade = std::make_shared<Fade>();
    auto step = std::make_shared<StepHandle<>>();
    // Reveal, hold and fade follow one another over several polls, the hold being the delay of the
    // fade tween. With a hold of 2 and a fade of 0.5, the step ends about 2.5 seconds after the
    // reveal. The started flag keeps the fade from being created again, also when there was no
    // tween to create.
    step->DoneCondition = [animator, fade, holdSeconds, fadeSeconds] {
        if (!animator) return true;
        if (animator->IsPlaying()) return false;
        if (fade->tween && fade->tween->IsActive()) return false;
        if (!fade->started) {
            fade->started = true;
            fade->tween = animator->FadeText(1.0f, 0.0f, fadeSeconds);
            // An empty text has nothing to fade.
            if (fade->tween) fade->tween->SetDelay(holdSeconds);
            return false;
        }
        return true;
    };
    step->SkipCondition = [animator, fade] {
        // The first skip completes the reveal and lets the step go on. A later one completes the
        // running fade, or ends the step directly if the fade has not started.
        if (animator && animator->IsPlaying()) {
            animator->Complete();
            return false;
        }
        if (fade->tween && fade->tween->IsActive()) fade->tween->Complete();
        return true;
    };
    step->OnCleanup = [animator] {
        if (animator) animator->Clear();
    };
    return step;
}

// ---- Sprites, pictures, objects ----

std::shared_ptr<IEventStep> MessageWindow::ShowSprite(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position,
                                                      float seconds) {
    if (!Sprites || !sprite) return EmptyEventStep::Instance();
    SetActive(SpritePanel, true);
    const engine::Ref<SpriteListPanel> panel = Sprites;
    return WidgetStep(
        [panel, sprite, position, seconds](task::CancellationToken token) {
            return panel->ShowAsync(sprite, position, seconds, token);
        },
        [panel, sprite, position] {
            if (panel) panel->Show(sprite, position);
        });
}

std::shared_ptr<IEventStep> MessageWindow::HideSprite(const std::string& key, float seconds) {
    if (!Sprites) return EmptyEventStep::Instance();
    const engine::Ref<SpriteListPanel> panel = Sprites;
    return WidgetStep(
        [panel, key, seconds](task::CancellationToken token) { return panel->FadeOutAsync(key, seconds, token); },
        [panel, key] {
            if (panel) panel->Hide(key);
        });
}

std::shared_ptr<IEventStep> MessageWindow::AnimateSprite(const std::string& key, float seconds, float fromAlpha,
                                                         float toAlpha) {
    if (!Sprites) return EmptyEventStep::Instance();
    const engine::Ref<SpriteListPanel> panel = Sprites;
    return WidgetStep(
        [panel, key, seconds, fromAlpha, toAlpha](task::CancellationToken token) {
            // The panel takes the two alphas before the duration, while this method takes the
            // duration first. All three are floats, so the compiler would not notice a swap.
            return panel->FadeAsync(key, fromAlpha, toAlpha, seconds, token);
        },
        [panel, key, toAlpha] {
            if (panel) panel->SetAlpha(key, toAlpha);
        });
}

std::shared_ptr<IEventStep> MessageWindow::ClearSprites() {
    auto passed = std::make_shared<bool>(false);
    const auto onePass = [passed] {
        // The first poll stores true and answers false; the next one answers true. The done and
        // skip conditions share the flag, so a skip that follows one done poll ends the step at
        // once. This also holds without a sprite panel.
        const bool result = *passed;
        *passed = true;
        return result;
    };
    const engine::Ref<SpriteListPanel> panel = Sprites;
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = onePass;
    step->SkipCondition = onePass;
    step->OnCleanup = [panel] {
        if (panel) panel->ClearAll();
    };
    return step;
}

std::shared_ptr<IEventStep> MessageWindow::ShowImage(const engine::Ref<engine::Texture>& image, engine::Vector2 size,
                                                     float fadeSeconds, bool flipVertical) {
    if (!image || !Picture) return EmptyEventStep::Instance();
    const engine::Ref<ui::RawImage> picture = Picture;
    picture->set_enabled(true);
    picture->set_texture(image);
    picture->SetNativeSize();
    // This overrides the size SetNativeSize has just set; in the reverse order the requested size
    // would be lost.
    picture->rectTransform()->set_sizeDelta(size);
    picture->transformPtr()->set_localScale(engine::Vector3(1.0f, flipVertical ? -1.0f : 1.0f, 1.0f));
    // Two colour tweens on one picture would overwrite each other's values. The old one is stopped
    // where it stands, and the step that was waiting for it finishes too, since its tween is no
    // longer active.
    if (pictureFade_ && pictureFade_->IsActive()) pictureFade_->Kill(false);
    if (fadeSeconds <= 0.0f) {
        picture->set_color(OpaqueWhite);
        return EmptyEventStep::Instance();
    }
    picture->set_color(TransparentBlack);
    const tween::TweenPtr fade = tween::DOColor(picture.get(), OpaqueWhite, fadeSeconds);
    pictureFade_ = fade;
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [fade] { return !fade->IsActive(); };
    step->SkipCondition = [fade, picture] {
        if (fade->IsActive()) fade->Kill(true);
        // Set outright, because the tween may already have been killed by a later image call and
        // then completes nothing.
        if (picture) picture->set_color(OpaqueWhite);
        return true;
    };
    return step;
}

std::shared_ptr<IEventStep> MessageWindow::HideImage(float fadeSeconds) {
    if (!Picture) return EmptyEventStep::Instance();
    const engine::Ref<ui::RawImage> picture = Picture;
    if (pictureFade_ && pictureFade_->IsActive()) pictureFade_->Kill(false);
    if (fadeSeconds <= 0.0f) {
        // The instant path makes the picture transparent but leaves it enabled; the faded path
        // also disables it in its cleanup.
        picture->set_color(TransparentWhite);
        return EmptyEventStep::Instance();
    }
    // The fade starts from full opacity even if it interrupts a fade in that was only half done.
    picture->set_color(OpaqueWhite);
    const tween::TweenPtr fade = tween::DOColor(picture.get(), TransparentWhite, fadeSeconds);
    pictureFade_ = fade;
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [fade] { return !fade->IsActive(); };
    step->SkipCondition = [fade, picture] {
        if (fade->IsActive()) fade->Kill(false);
        if (picture) picture->set_color(TransparentWhite);
        return true;
    };
    step->OnCleanup = [picture] {
        if (picture) picture->set_enabled(false);
    };
    return step;
}

std::shared_ptr<IEventStep> MessageWindow::ShowObject(const engine::Ref<engine::GameObject>& object) {
    if (!object) return EmptyEventStep::Instance();
    // The object shown before is switched off first, unless it is the same one. Objects are never
    // destroyed here, only deactivated and forgotten.
    if (PlacedObject && PlacedObject != object) ReleasePlacedObject();
    PlacedObject = object;
    // Passing false keeps the object's local rotation and scale under the new parent; its local
    // position is then set to zero so that it sits on the anchor.
    if (ObjectAnchor) object->transform()->SetParent(ObjectAnchor.get(), false);
    object->transform()->set_localPosition(engine::Vector3::zero());
    object->SetActive(true);
    // Inactive children are included because they may be switched on later; whether an animator
    // counts is decided at each poll.
    const std::vector<engine::Ref<engine::Animator>> animators = object->GetComponentsInChildren<engine::Animator>(true);
    if (animators.empty()) return EmptyEventStep::Instance();
    const auto active = [](const engine::Ref<engine::Animator>& a) { return a && a->isActiveAndEnabled(); };
    const auto ended = [](const engine::Ref<engine::Animator>& a) {
        // The normalized time is 1 when the state has played through once: 0.4 is still running,
        // 1.2 has ended. A looping state therefore counts as ended after its first pass.
        return a->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f;
    };
    auto firstPoll = std::make_shared<bool>(true);
    auto firstSkip = std::make_shared<bool>(true);
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [animators, firstPoll, active, ended] {
        // The first poll answers false without looking, which gives freshly activated animators
        // time to start before their state is read.
        if (*firstPoll) {
            *firstPoll = false;
            return false;
        }
        return std::all_of(animators.begin(), animators.end(),
                           [&](const engine::Ref<engine::Animator>& a) { return !active(a) || ended(a); });
    };
    step->SkipCondition = [animators, firstSkip, active, ended] {
        // The first skip is only noted. The next one jumps each unfinished animator to the end of
        // its current state and answers false; a further skip, finding them all ended or inactive,
        // ends the step.
        if (*firstSkip) {
            *firstSkip = false;
            return false;
        }
        bool allEnded = true;
        for (const engine::Ref<engine::Animator>& a : animators) {
            if (!active(a) || ended(a)) continue;
            allEnded = false;
            a->Play(a->GetCurrentAnimatorStateInfo(0).fullPathHash(), 0, 1.0f);
        }
        return allEnded;
    };
    return step;
}

void MessageWindow::RemoveObject() { ReleasePlacedObject(); }

void MessageWindow::ReleasePlacedObject() {
    if (PlacedObject) PlacedObject->SetActive(false);
    PlacedObject = {};
}

// ---- Sequence ----

std::shared_ptr<IEventStep> MessageWindow::PlaySequence(const std::vector<std::string>& entries,
                                                        const std::vector<std::string>& captions,
                                                        const std::vector<engine::Ref<engine::Texture>>& pictures,
                                                        float delaySeconds) {
    if (!SequenceScreen || !Sequence) return EmptyEventStep::Instance();
    SetActive(SequencePanel, true);
    const engine::Ref<ModelPreview> preview = Sequence;
    const engine::Ref<InputDrivenScreen> screen = SequenceScreen;
    // Shared by the skip and the finish callback, so the preview is stopped both ways. The panel
    // itself stays active afterwards, which is what CloseSequence tests for.
    const auto stop = [preview] {
        if (preview) preview->Stop(true);
    };
    return WidgetStep(
        [=](task::CancellationToken token) {
            return SequenceRoutine(preview, screen, entries, captions, pictures, delaySeconds, std::move(token));
        },
        stop,
        [stop, screen] {
            stop();
            if (screen && screen->CaptionText) screen->CaptionText->gameObject()->SetActive(false);
        });
}

std::shared_ptr<IEventStep> MessageWindow::CloseSequence() {
    // With the panel off there is no sequence to close. The step returned below leaves the panel
    // on; ClearSequenceScreen is what switches it off.
    if (!SequencePanel || !SequencePanel->activeSelf() || !SequenceScreen) return EmptyEventStep::Instance();
    const engine::Ref<ModelPreview> preview = Sequence;
    const engine::Ref<InputDrivenScreen> screen = SequenceScreen;
    return WidgetStep([preview, screen](task::CancellationToken token) {
        return CloseSequenceRoutine(preview, screen, std::move(token));
    });
}

void MessageWindow::CloseSequenceNow() { ClearSequenceScreen(); }

void MessageWindow::ClearSequenceScreen() {
    if (SequenceScreen) SequenceScreen->SetIcon({});
    if (Sequence) Sequence->Clear();
    if (SequenceScreen && SequenceScreen->Fader) SequenceScreen->Fader->HideImmediate();
    SetActive(SequencePanel, false);
}

// ---- Shop, HUD, tutorials ----

std::shared_ptr<IEventStep> MessageWindow::OpenShop(std::int32_t kind, std::int32_t shopId,
                                                    const engine::Ref<CharacterBase>& character, std::int64_t bodyId,
                                                    bool closeAfterPurchase, std::int32_t preselectedItemId) {
    if (!Shop) return EmptyEventStep::Instance();
    // Shared by the shop's callback and the step, either of which may outlive the other. It exists
    // before Open is called, so a close reported during that call is not lost.
    auto closed = std::make_shared<bool>(false);
    Shop->Open(kind, shopId, character, bodyId, closeAfterPurchase, preselectedItemId, [closed] { *closed = true; });
    const engine::Ref<ShopScreen> shop = Shop;
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [closed] { return *closed; };
    step->OnCleanup = [shop] {
        if (shop) shop->DisposeController();
    };
    return step;
}

bool MessageWindow::HasHudEntry(std::int32_t id) {
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    return hud && hud->HasBoughtFood(id);
}

std::shared_ptr<IEventStep> MessageWindow::ShowTutorial(std::int32_t id, bool force) {
    if (!force && GameState::IsTableValuePositive(id)) return EmptyEventStep::Instance();
    // Marked as seen before the widget is tested, so the mark is set even without a tutorial
    // widget, and for a forced showing as well. An unforced call for the same id then finishes at
    // once.
    GameState::MarkTableValue(id);
    if (!Tutorial) return EmptyEventStep::Instance();
    const engine::Ref<TutorialListPages> tutorial = Tutorial;
    tutorial->gameObject()->SetActive(true);
    tutorial->ShowTutorial(id);
    auto step = std::make_shared<StepHandle<>>();
    // The step waits for the tutorial to switch its own game object off. Looking at activeSelf
    // means that hiding a parent does not end the wait.
    step->DoneCondition = [tutorial] { return !tutorial || !tutorial->gameObject()->activeSelf(); };
    return step;
}

// ---- Lifecycle ----

void MessageWindow::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceComponent::OnScriptStart(script, chained);
    // A chained script takes over the panels, names, portrait and sprites as its predecessor left
    // them; only the text and the choice buttons are reset in both cases. The player portrait is
    // loaded here so that SetPlayerSpeaker finds its fallback ready.
    if (!chained) {
        LoadPlayerPortrait();
        if (Portrait) Portrait->set_enabled(false);
        if (Graphics) Graphics->ResetAll();
        for (const auto* panel : {&TextPanel, &CaptionPanel, &SpritePanel, &SequencePanel, &NotePanel})
            SetActive(*panel, false);
        SetActive(SecondPanel, true);
        if (LeftName) LeftName->TrySetText(std::string());
        if (RightName) RightName->TrySetText(std::string());
        if (Sprites) Sprites->ClearAll();
    }
    if (Text) Text->Clear();
    if (Choices) Choices->HideButtons();
}

void MessageWindow::OnScriptEnd(bool anotherQueued) {
    if (!anotherQueued) {
        // Portraits live for the whole chain of scripts, since a chained script may still be
        // showing one. Once the last script ends, their handles are released and the sprite is
        // taken off the image in the same pass.
        for (const auto& handle : LoadedPortraits)
            if (handle.IsValid()) addressables::Addressables::Release(handle);
        LoadedPortraits.clear();
        if (Portrait) {
            Portrait->set_sprite({});
            Portrait->set_enabled(false);
        }
        if (Graphics) Graphics->ResetAll();
        if (Sprites) Sprites->ClearAll();
        for (const auto* panel : {&TextPanel, &CaptionPanel, &SecondPanel, &SpritePanel, &SequencePanel, &NotePanel})
            SetActive(*panel, false);
        ReleasePlacedObject();
        Speaker.reset();
        SpeakerKind = OtherSpeaker;
        // With no side and no speaker stored, the next speaker cannot match the unchanged-speaker
        // test and is set up in full.
        SpeakerSide = NoSide;
        WindowHidden = false;
        NameAlpha = 1.0f;
        if (Picture) {
            Picture->set_enabled(false);
            Picture->set_texture({});
        }
    }
    // From here on the cleanup runs even when another script is queued: sequence, tutorial and
    // choices do not carry over into the next script.
    ClearSequenceScreen();
    if (Tutorial) {
        Tutorial->gameObject()->SetActive(false);
        Tutorial->Clear();
    }
    if (Choices) Choices->Clear();
    EventServiceComponent::OnScriptEnd(anotherQueued);
}

void MessageWindow::Awake() { HideAllPanels(); }

void MessageWindow::OnDestroy() { ReleasePortraits(); }

void MessageWindow::HideAllPanels() {
    if (Portrait) Portrait->set_enabled(false);
    for (const auto* panel : {&TextPanel, &SecondPanel, &CaptionPanel, &SpritePanel, &SequencePanel, &NotePanel})
        SetActive(*panel, false);
    if (Tutorial) Tutorial->gameObject()->SetActive(false);
}

void MessageWindow::LoadPlayerPortrait() {
    // A valid reference means the asset is already loaded, so later scripts reuse it. It is kept
    // between scripts and released when the window is destroyed.
    if (!PlayerPortrait.RuntimeKeyIsValid() || PlayerPortrait.IsValid()) return;
    PlayerPortrait.LoadAssetAsync<engine::Object>().WaitForCompletion();
}

void MessageWindow::ReleasePortraits() {
    if (PlayerPortrait.IsValid()) PlayerPortrait.ReleaseAsset();
    // Covers a window destroyed in the middle of a script; after a normal end the list is already
    // empty. Clearing it keeps a handle from being released twice.
    for (const auto& handle : LoadedPortraits)
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    LoadedPortraits.clear();
}

}  // namespace orvane
