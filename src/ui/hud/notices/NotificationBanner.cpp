/*
 * Queues objective notices and shows them on a banner that slides and fades in and out. OnNotice
 * turns the text into a message, Tick decides from the state when the queue may be shown, and
 * StartShow fills the lines and starts ShowRoutine. A timed show ends in OnDisplayEnded, which
 * shows the next batch or starts HideRoutine; a held one has no timer. Two cancellation sources,
 * one for showing and one for hiding, stop an old animation before a new one moves the same
 * transform, and the queue is reached under a lock.
 */
#include "ui/hud/notices/NotificationBanner.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "input/InputHub.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/LocationWatcher.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/hud/widgets/CanvasGroupFader.h"

#include "engine/core/TypeRegistry.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "localization/StringTable.h"
#include "rx/DelayFrame.h"
#include "task/OperationCanceledException.h"
#include "task/Waits.h"
#include "task/WhenAll.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

#include <sstream>

ENGINE_REGISTER_TYPE_NAMED(orvane::NotificationBanner, NotificationBanner)

namespace orvane {

void NotificationBanner::DescribeFields(engine::Fields<NotificationBanner>& f) {
    using B = NotificationBanner;
    f("fader", &B::fader)("lines", &B::lines)("fadeDuration", &B::fadeDuration)("displaySeconds", &B::displaySeconds)(
        "slideDistance", &B::slideDistance);
}

void NotificationBanner::Start() {
    const engine::Ref<NotificationBanner> self(this);
    eventStartedHandler_ = EventScriptPlayer::EventStarted().Add([self] {
        if (self) self->OnEventStarted();
    });
    state = Hidden;
    if (fader) fader->HideImmediate();
    // A notice reaches the queue one frame after the objective text changes.
    rx::DelayFrame(GameState::ObjectiveText.AsObservable(), 1)
        .Subscribe([self](const std::string& text) {
            if (self) self->OnNotice(text);
        })
        .AddTo(gameObject().get());
}

void NotificationBanner::OnDestroy() {
    if (showCancel) showCancel->Dispose();
    if (hideCancel) hideCancel->Dispose();
    showCancel.reset();
    hideCancel.reset();
    if (fader) fader->HideImmediate();
    // EventStarted is reached statically rather than owned by the banner, so the handler has to be
    // removed by hand.
    if (eventStartedHandler_) EventScriptPlayer::EventStarted().Remove(*eventStartedHandler_);
    eventStartedHandler_.reset();
}

void NotificationBanner::Update() {
    // Set before Tick on every frame, so the flag overrides Showing as well. Clearing the flag
    // does not change the state by itself.
    if (GameState::PersistentFlag) state = Held;
    Tick();
}

// Text comes as "fallback,key": "Door opened,door_open" looks up door_open and falls back to "Door
// opened". With any other number of parts the first is shown as it stands, so "a,b,c" gives "a".
void NotificationBanner::OnNotice(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    // getline yields no empty part after a final comma, so "Door," would count as one part; this
    // makes it two, with an empty key.
    if (!text.empty() && text.back() == ',') parts.emplace_back();
    if (parts.size() == 2) Enqueue(GetLocalizedText(parts[1], parts[0]));
    else Enqueue(parts.empty() ? std::string() : parts[0]);
}

void NotificationBanner::Enqueue(std::string notice) {
    const std::lock_guard lock(messagesLock_);
    messages_.push_back(std::move(notice));
}

std::size_t NotificationBanner::QueuedCount() const {
    const std::lock_guard lock(messagesLock_);
    return messages_.size();
}

// The specific pads are tested before Gamepad, so a device that is also a Gamepad still gets its
// own suffix. An unknown or absent device adds nothing to the key.
std::string NotificationBanner::SuffixOf(const inputsys::InputDevice* device) {
    if (!device) return {};
    if (dynamic_cast<const inputsys::XInputController*>(device)) return XInputSuffix;
    if (dynamic_cast<const inputsys::DualShockGamepad*>(device)) return DualShockSuffix;
    if (dynamic_cast<const inputsys::Keyboard*>(device) || dynamic_cast<const inputsys::Mouse*>(device))
        return KeyboardMouseSuffix;
    if (dynamic_cast<const inputsys::Gamepad*>(device)) return GamepadSuffix;
    return {};
}

std::string NotificationBanner::AppendDeviceSuffix(const std::string& key) {
    return key + SuffixOf(InputHub::GetCurrentDevice());
}

std::string NotificationBanner::GetLocalizedText(const std::string& key, const std::string& fallback) {
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(NoticeTable);
    if (!table) return fallback;
    const localization::StringTableEntry* entry = table->GetEntry(AppendDeviceSuffix(key));
    // An empty value counts as missing: the key with the device suffix is tried first, then the
    // plain key, then the fallback.
    if (!entry || entry->Value().empty()) entry = table->GetEntry(key);
    if (!entry || entry->Value().empty()) return fallback;
    return entry->Value();
}

// Any missing part counts as not free, so notices stay queued until the HUD is complete.
bool NotificationBanner::IsHudFree() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager) return false;
    const engine::Ref<LocationWatcherHost> host = hud->manager->locationWatcherHost;
    if (!host || !host->Watcher() || !host->Window()) return false;
    return host->Watcher()->IsCurrent() && !host->Window()->activeSelf();
}

void NotificationBanner::Tick() {
    const auto managerBusy = [] {
        const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
        return hud && hud->manager && hud->manager->isBusy;
    };
    switch (state) {
        case Showing:
            // The queue is left alone while showing; OnDisplayEnded picks up what arrived in the
            // meantime.
            if (EventScriptPlayer::IsPlaying()) HideNow();
            return;
        case Held:
            // Held skips the quest and scene checks below, and a new notice replaces the shown
            // lines without waiting for a timer.
            if (QueuedCount() > 0 && !EventScriptPlayer::IsPlaying() && IsHudFree() && !managerBusy()) ShowHeld();
            return;
        default: {
            if (QueuedCount() == 0 || EventScriptPlayer::IsPlaying() || !IsHudFree() || managerBusy() ||
                GameState::IsQuestActive)
                return;
            if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return;
            const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
            if (quest && quest->EndPending()) return;
            ShowNext();
        }
    }
}

// Clearing the pointer makes a second call do nothing.
void NotificationBanner::CancelAndDispose(std::shared_ptr<task::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source->Dispose();
    source.reset();
}

// Each usable line takes one notice, oldest first, and lines left over are switched off. With two
// lines and three notices, two are shown and one waits for the next show.
void NotificationBanner::TakeNotices() {
    const std::lock_guard lock(messagesLock_);
    for (const engine::Ref<ui::TMP_Text>& line : lines) {
        if (!line) continue;
        if (!messages_.empty()) {
            line->gameObject()->SetActive(true);
            line->set_text(messages_.front());
            messages_.pop_front();
        } else {
            line->gameObject()->SetActive(false);
        }
    }
}

void NotificationBanner::StartShow(bool timed) {
    // Both routines are cancelled first, since either may still be moving the banner.
    CancelAndDispose(showCancel);
    CancelAndDispose(hideCancel);
    // The hide just cancelled will not finish; without this HideNow would never hide again.
    isHiding = false;
    TakeNotices();
    state = Showing;
    showCancel = std::make_shared<task::CancellationTokenSource>();
    ShowRoutine(engine::Ref<NotificationBanner>(this), showCancel->Token(), timed).Forget();
}

void NotificationBanner::ShowNext() { StartShow(true); }

void NotificationBanner::ShowHeld() { StartShow(false); }

void NotificationBanner::RenewHideCancel() {
    CancelAndDispose(hideCancel);
    hideCancel = std::make_shared<task::CancellationTokenSource>();
}

// The state is not changed here: it normally stays Showing until HideRoutine ends, which keeps
// Tick from starting another show during the slide out.
void NotificationBanner::HideAnimated() {
    isHiding = true;
    RenewHideCancel();
    HideRoutine(engine::Ref<NotificationBanner>(this), hideCancel->Token()).Forget();
}

void NotificationBanner::OnDisplayEnded() {
    {
        std::unique_lock lock(messagesLock_);
        if (!messages_.empty()) {
            // TakeNotices, called through ShowNext, takes this same lock, so it must be released
            // first.
            lock.unlock();
            ShowNext();
            return;
        }
    }
    HideAnimated();
}

void NotificationBanner::HideNow() {
    // A slide out already under way is left to finish and resets the state itself.
    if (isHiding) return;
    state = Hidden;
    CancelAndDispose(showCancel);
    CancelAndDispose(hideCancel);
    if (fader) fader->HideImmediate();
}

task::Task<void> NotificationBanner::ShowRoutine(engine::Ref<NotificationBanner> self, task::CancellationToken token,
                                                 bool timed) {
    if (!self || token.IsCancellationRequested()) co_return;
    engine::Transform* t = self->transformPtr();
    // The banner comes in from below and leaves upwards: with a slideDistance of 40 it goes from
    // -40 to 0, and later from 0 to 40.
    t->set_localPosition(engine::Vector3(0.0f, -self->slideDistance, 0.0f));
    std::vector<task::Task<void>> both;
    if (self->fader) both.push_back(self->fader->FadeAsync(0.0f, 1.0f, self->fadeDuration, token));
    both.push_back(tween::ToTask(tween::DOLocalMoveY(t, 0.0f, self->fadeDuration), tween::TweenCancelBehaviour::Kill,
                                 token));
    co_await task::WhenAll(std::move(both));
    // An untimed show ends here with the lines still visible, and no hide is scheduled.
    if (!self || token.IsCancellationRequested() || !timed) co_return;
    try {
        co_await task::DelaySeconds(self->displaySeconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update,
                                    token);
    } catch (const task::OperationCanceledException&) {
        // Cancelling the hold is a normal way to end; the code that cancelled takes care of the
        // state.
        co_return;
    }
    if (self && !token.IsCancellationRequested()) self->OnDisplayEnded();
}

task::Task<void> NotificationBanner::HideRoutine(engine::Ref<NotificationBanner> self, task::CancellationToken token) {
    // Without a fader the animation is skipped and the banner goes straight to the final state
    // below.
    if (self && self->gameObject() && self->fader && !token.IsCancellationRequested()) {
        engine::Transform* t = self->transformPtr();
        std::vector<task::Task<void>> both;
        both.push_back(self->fader->FadeToAsync(0.0f, self->fadeDuration, token));
        both.push_back(tween::ToTask(tween::DOLocalMoveY(t, self->slideDistance, self->fadeDuration),
                                     tween::TweenCancelBehaviour::Kill, token));
        co_await task::WhenAll(std::move(both));
    }
    // A cancelled hide must not write the state, because StartShow has by then set Showing for the
    // new notice.
    if (!self || !self->gameObject() || token.IsCancellationRequested()) co_return;
    self->state = Hidden;
    self->transformPtr()->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    self->isHiding = false;
}

}  // namespace orvane
