/*
 * Lowers, mutes and restores a mixer channel around a scene switch. Each switch handler first
 * cancels the fade held in running_, then starts a new one or writes the muted level. FadeIn and
 * FadeOut store a fresh cancellation source and pass its token to Fade, which drives a tween on
 * channel 2 or 3. The volume settings are only read, so the full level can be worked out again at
 * any time. Handlers and tweens lock a weak pointer, so they do nothing unless a shared_ptr owns
 * the object.
 */
#include "presentation/sound/VolumeFade.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "presentation/sound/MixerSettings.h"

#include "tween/DOTween.h"
#include "tween/TweenTask.h"

#include <stdexcept>

namespace orvane {

namespace {

// Reads back as 0 %, since 10 ^ (-80 / 20) * 100 is 0.01 and rounds to 0. A channel 3 fade-in
// after the mute therefore climbs from 0.
constexpr float MutedDecibel = -80.0f;

// The first (channel 3) or second (channel 2) volume setting of the settings model.
int32_t VolumeSetting(bool music) {
    auto model = SystemSettingsModel::Instance();
    if (!model) return 0;
    const auto& property = music ? model->Channel2Volume : model->Channel3Volume;
    return property ? property->Value() : 0;
}

}  // namespace

VolumeFade::VolumeFade(const MixerSettings& settings) : settings_(settings) {}

VolumeFade::~VolumeFade() {
    // The weak pointers no longer lock at this point, so completing the tween writes nothing to
    // the mixer. Unlike Detach, destruction leaves the levels as they are.
    if (running_ && !running_->IsCancellationRequested()) running_->Cancel();
    Unsubscribe();
}

void VolumeFade::AttachToSceneLoader(const engine::Ref<SceneDirector>& director) {
    if (!director) throw std::invalid_argument("VolumeFade.AttachToSceneLoader: director");
    // Attaching again would overwrite the handler ids, and the earlier handlers could then no
    // longer be removed.
    if (attached_) Detach();
    attached_ = true;
    std::weak_ptr<VolumeFade> weak = weak_from_this();
    startedHandler_ = director->SwitchStarted.Add(
        [weak](const std::string& from, const std::string& to) {
            if (auto fade = weak.lock()) fade->OnSwitchStarted(from, to);
        },
        this);
    loadingHandler_ = director->SwitchLoading.Add(
        [weak](const std::string& from, const std::string& to) {
            if (auto fade = weak.lock()) fade->OnSwitchLoading(from, to);
        },
        this);
    loadedHandler_ = director->SwitchLoaded.Add(
        [weak](const std::string& from, const std::string& to) {
            if (auto fade = weak.lock()) fade->OnSwitchLoaded(from, to);
        },
        this);
    director_ = director;
}

void VolumeFade::Detach() {
    if (!attached_) return;
    attached_ = false;
    // Has to come before the levels are restored: cancelling completes the tween at its end value,
    // which would otherwise replace the restored level.
    CancelFade();
    // Detaching runs on teardown too: it reads the settings but never creates the model.
    if (SystemSettingsModel::HasInstance()) {
        settings_.SetChannel3Volume(VolumeSetting(false));
        settings_.SetChannel2Volume(VolumeSetting(true));
    }
    Unsubscribe();
}

void VolumeFade::Unsubscribe() {
    if (director_) {
        director_->SwitchStarted.Remove(startedHandler_);
        director_->SwitchLoading.Remove(loadingHandler_);
        director_->SwitchLoaded.Remove(loadedHandler_);
    }
    startedHandler_ = loadingHandler_ = loadedHandler_ = 0;
    director_.reset();
}

void VolumeFade::CancelFade() {
    if (running_ && !running_->IsCancellationRequested()) {
        // Moving the source out empties running_ before Cancel runs, so a second call finds
        // nothing to cancel.
        auto source = std::move(running_);
        source->Cancel();
    }
}

void VolumeFade::FadeIn(float duration, bool musicOnly) {
    // The switch handlers call CancelFade before this, because once running_ is replaced the
    // earlier fade can no longer be cancelled through this object.
    running_ = std::make_shared<task::CancellationTokenSource>();
    FadeInAsync(duration, running_->Token(), musicOnly).Forget();
}

void VolumeFade::FadeOut(float duration, bool musicOnly) {
    running_ = std::make_shared<task::CancellationTokenSource>();
    FadeOutAsync(duration, running_->Token(), musicOnly).Forget();
}

task::Task<void> VolumeFade::FadeInAsync(float duration, task::CancellationToken token, bool musicOnly) {
    return Fade(duration, std::move(token), musicOnly, true);
}

task::Task<void> VolumeFade::FadeOutAsync(float duration, task::CancellationToken token, bool musicOnly) {
    return Fade(duration, std::move(token), musicOnly, false);
}

task::Task<void> VolumeFade::Fade(float duration, task::CancellationToken token, bool musicOnly, bool in) {
    // A token cancelled before the start leaves factor_ and the mixer untouched; a later cancel
    // jumps the tween to its end value.
    if (token.IsCancellationRequested()) co_return;
    std::weak_ptr<VolumeFade> weak = weak_from_this();
    tween::TweenPtr fade;
    if (musicOnly) {
        // The music channel follows a factor of its setting.
        factor_ = in ? reducedLevel_ : 1.0f;
        fade = tween::DOTween::To(
            [weak] { auto self = weak.lock(); return self ? self->factor_ : 0.0f; },
            [weak](float factor) {
                auto self = weak.lock();
                if (!self) return;
                self->factor_ = factor;
                // The setting is read again at each step, so a change made during the fade is
                // followed. With a setting of 80, a fade-out ends at 80 * 0.2 = 16.
                self->settings_.SetChannel2Volume(static_cast<int32_t>(static_cast<float>(VolumeSetting(true)) * factor));
            },
            in ? 1.0f : reducedLevel_, duration);
    } else {
        // Here the setting is read once and fixes the target, while the tween starts from the
        // level the mixer reports. With a setting of 50, a fade-out ends at 10.
        const int32_t setting = VolumeSetting(false);
        const int32_t target = in ? setting : static_cast<int32_t>(static_cast<float>(setting) * reducedLevel_);
        fade = tween::DOTween::To(
            [weak] { auto self = weak.lock(); return self ? self->settings_.GetChannel3Volume() : 0; },
            [weak](int32_t percent) {
                if (auto self = weak.lock()) self->settings_.SetChannel3Volume(percent);
            },
            target, duration);
    }
    // Nothing of this object is touched after the wait: the fade may be gone by then.
    co_await tween::ToTask(fade, tween::TweenCancelBehaviour::Complete, std::move(token));
}

void VolumeFade::OnSwitchStarted(const std::string& from, const std::string&) {
    if (!attached_) return;
    CancelFade();
    // The scene being left picks the channel in all three handlers, so the channel that was
    // lowered and muted is also the one brought back.
    FadeOut(fadeDuration_, from == MusicOnlySceneName);
}

void VolumeFade::OnSwitchLoading(const std::string& from, const std::string&) {
    if (!attached_) return;
    // Cancelling a fade-out puts the channel at its reduced level, so the mute has to be written
    // afterwards to last.
    CancelFade();
    if (!settings_.Mixer) return;
    const bool musicOnly = from == MusicOnlySceneName;
    settings_.Mixer->SetFloat(musicOnly ? MixerSettings::Channel2Parameter : MixerSettings::Channel3Parameter,
                              MutedDecibel);
}

void VolumeFade::OnSwitchLoaded(const std::string& from, const std::string&) {
    if (!attached_) return;
    CancelFade();
    FadeIn(fadeDuration_, from == MusicOnlySceneName);
}

}  // namespace orvane
