/*
 * Runs the opening as a chain of coroutines. StartRoutine waits for the boot and checks the save
 * slots, then either stops at the quitting dialog or calls BeginEntries; from there each ShowEntry
 * starts the one for the next index, and the call past the last entry runs Finish. Skip presses
 * only set SkipRequested, which the waits poll and each phase clears when it ends, so one press
 * does not run on into later phases.
 */
#include "boot/title/IntroSequence.h"

#include "boot/BootComponent.h"
#include "boot/SystemDialog.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "boot/scenes/SwitchNameKeys.h"
#include "input/ActionCallbacks.h"
#include "input/InputHub.h"
#include "presentation/assets/AssetManager.h"
#include "save/GameSaveData.h"
#include "save/SaveManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/video/VideoPlayer.h"
#include "inputsys/InputAction.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/Graphic.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace orvane {

namespace {

const engine::Color kOpaqueBlack(0, 0, 0, 1);
const engine::Color kClearBlack(0, 0, 0, 0);

// The UI actions a press of which skips: submit, cancel and click.
std::array<inputsys::InputAction*, 3> SkipActions() {
    return {UiAction(&UIActions::Action02), UiAction(&UIActions::Action03), UiAction(&UIActions::Action05)};
}

// True when at least one slot holds a save for which IsProgressAbove8 is true. A missing slot list
// and empty slots count as no such save.
bool AnyNewerSave() {
    const auto slots = SaveManager::Slots();
    return slots && std::any_of(slots->begin(), slots->end(),
                                [](const auto& save) { return save && save->IsProgressAbove8(); });
}

}  // namespace

void IntroSequence::HideEntries() {
    for (const auto& entry : Entries)
        if (entry) entry->SetActive(false);
}

void IntroSequence::Start() { StartCoroutine(StartRoutine()); }

engine::Coroutine IntroSequence::StartRoutine() {
    if (FadeOverlay) {
        // The overlay is made opaque before the first wait, so nothing shows through while the
        // game boots.
        FadeOverlay->set_enabled(true);
        FadeOverlay->set_color(kOpaqueBlack);
    }
    if (Cover) Cover->SetActive(true);
    auto booting = [] { return !BootComponent::IsBooted(); };
    // The slots are read only after this wait, once the boot has finished.
    co_yield engine::WaitWhile(booting);
    if (AnyNewerSave()) {
        ShowNewerSaveDialog();
        // Ending here leaves the cover up and starts no entry; the dialog's quit choice is the way
        // on.
        co_return;
    }
    BeginEntries();
}

void IntroSequence::ShowNewerSaveDialog() {
    const std::string table(TextTable);
    SystemDialog::OpenLocalized(std::string(NewerSaveMessageKey), table, std::string(NewerSaveQuitKey), table,
                                [] { engine::Application::Quit(); }, {}, {}, nullptr);
    InputHub::AddLock(InputLock::Ui);
}

void IntroSequence::BeginEntries() {
    // The flag keeps a second call from adding the skip handlers twice, and tells StopListening
    // whether there is anything to remove.
    if (!listening_) {
        for (inputsys::InputAction* action : SkipActions())
            AddStarted<IntroSequence>(action, this, [](IntroSequence& intro, const auto&) { intro.OnSkip(); });
        listening_ = true;
    }
    InputHub::AddLock(InputLock::Ui);
    engine::Ref<engine::AudioMixerGroup> group;
    if (AssetManager::HasInstance())
        if (const auto& mixer = AssetManager::Instance()->Settings().Mixer) {
            const auto groups = mixer->FindMatchingGroups(AudioGroupName);
            // The first group found under the name is used. Without an asset manager, a mixer or a
            // match the group stays null and the entries keep the audio output they have.
            if (!groups.empty()) group = groups.front();
        }
    if (group)
        for (const auto& entry : Entries) RouteEntryAudio(entry, group);
    if (Cover) Cover->SetActive(false);
    StartCoroutine(ShowEntry(0));
}

void IntroSequence::RouteEntryAudio(const engine::Ref<engine::GameObject>& entry,
                                    const engine::Ref<engine::AudioMixerGroup>& group) {
    if (!entry) return;
    // Awake has deactivated the entries, so the search has to include inactive objects or it would
    // find nothing.
    for (const auto& source : entry->GetComponentsInChildren<engine::AudioSource>(true)) {
        source->set_outputAudioMixerGroup(group);
        if (const auto player = source->gameObject()->GetComponentInChildren<engine::VideoPlayer>(true)) {
            player->SetTargetAudioSource(0, source);
            player->Stop();
        }
    }
}

engine::Coroutine IntroSequence::ShowEntry(int index) {
    // With two entries, ShowEntry(2) ends up here; an empty list gets here at once with index 0. A
    // missing asset manager counts as nothing left to load.
    if (index >= static_cast<int>(Entries.size())) {
        auto preloading = [] { return AssetManager::HasInstance() && AssetManager::Instance()->IsLoading; };
        co_yield engine::WaitWhile(preloading);
        Finish();
        co_return;
    }
    const engine::Ref<engine::GameObject> entry = Entries[static_cast<std::size_t>(index)];
    const engine::Ref<engine::VideoPlayer> video =
        entry ? entry->GetComponentInChildren<engine::VideoPlayer>(true) : engine::Ref<engine::VideoPlayer>();
    // A null entry also takes this branch, and its fades and hold still take their time.
    if (!video) {
        // Fade in, hold, fade out; a skip press ends the phase it falls in.
        tween::TweenPtr phase;
        engine::Ref<IntroSequence> self(this);
        // The predicate captures phase by reference, so the same one serves all three waits as
        // phase is reassigned. A null phase, as in the fade-in without an overlay, ends the wait
        // at once.
        auto running = [self, &phase] { return phase && phase->IsActive() && self && !self->SkipRequested; };
        // Clearing the flag here makes a press end just the current phase; three presses are
        // needed to skip fade-in, hold and fade-out. The tween is killed so that it does not go on
        // changing its value during the next phase.
        const auto endPhase = [this, &phase] {
            SkipRequested = false;
            if (phase && phase->IsActive()) phase->Kill();
        };
        if (FadeOverlay) {
            FadeOverlay->set_enabled(true);
            FadeOverlay->set_color(kOpaqueBlack);
            phase = tween::DOColor(FadeOverlay.get(), kClearBlack, FadeDuration);
        }
        if (entry) entry->SetActive(true);
        co_yield engine::WaitWhile(running);
        endPhase();
        auto held = std::make_shared<float>(0.0f);
        // The hold is a tween of a number nobody reads, from 0 to HoldDuration over HoldDuration
        // seconds, so that it can be timed and skipped like the fades. The shared pointer keeps
        // the number alive as long as the tween's callbacks.
        phase = tween::DOTween::To([held] { return *held; }, [held](float v) { *held = v; }, HoldDuration, HoldDuration);
        co_yield engine::WaitWhile(running);
        endPhase();
        if (FadeOverlay) phase = tween::DOColor(FadeOverlay.get(), kOpaqueBlack, FadeDuration);
        co_yield engine::WaitWhile(running);
        endPhase();
        if (entry) entry->SetActive(false);
    } else {
        if (FadeOverlay) {
            FadeOverlay->set_enabled(true);
            FadeOverlay->set_color(kOpaqueBlack);
        }
        // The entry is activated behind the opaque overlay, which is hidden only once the video is
        // prepared.
        entry->SetActive(true);
        video->Prepare();
        auto prepared = [video] { return !video || video->isPrepared(); };
        // A skip press does not shorten this wait; the flag stays set and ends the next one
        // instead.
        co_yield engine::WaitUntil(prepared);
        if (FadeOverlay) FadeOverlay->set_enabled(false);
        if (video) video->Play();
        engine::Ref<IntroSequence> self(this);
        auto startedOrSkipped = [self, video] { return !video || video->isPlaying() || !self || self->SkipRequested; };
        // Playback may not be reported right after Play. Without this wait the one below could see
        // a video that is not playing yet and end at once.
        co_yield engine::WaitUntil(startedOrSkipped);
        if (!SkipRequested) {
            auto playing = [self, video] { return video && video->isPlaying() && self && !self->SkipRequested; };
            co_yield engine::WaitWhile(playing);
        }
        // Cleared also after a video that ran to its end, so a late press does not skip part of
        // the next entry.
        SkipRequested = false;
        if (video) video->Stop();
        if (entry) entry->SetActive(false);
    }
    StartCoroutine(ShowEntry(index + 1));
}

void IntroSequence::StopListening() {
    // Finish and OnDestroy both call this; the second call finds the flag cleared and does
    // nothing.
    if (!listening_) return;
    for (inputsys::InputAction* action : SkipActions()) RemoveStarted(action, this);
    listening_ = false;
}

void IntroSequence::Finish() {
    // The handlers go before the switch begins, so later presses no longer reach this object.
    StopListening();
    // The third value, where GoToSceneButton passes the progress text view, is left empty.
    SceneDirector::Instance()->SwitchScene({std::string(TitleSceneName), SceneRoot::CreateParameter(), {},
                                            SwitchNameKeys::CaptureFadeOut(),
                                            SwitchNameKeys::CaptureFadeIn()});
}

void IntroSequence::DescribeFields(engine::Fields<IntroSequence>& f) {
    using I = IntroSequence;
    f("Cover", &I::Cover)("Entries", &I::Entries)("FadeOverlay", &I::FadeOverlay)("FadeDuration", &I::FadeDuration)(
        "HoldDuration", &I::HoldDuration);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::IntroSequence, IntroSequence)
