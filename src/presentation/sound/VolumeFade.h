#pragma once

#include "engine/core/Ref.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class SceneDirector;
struct MixerSettings;

// Follows the scene director's switch events: fades the mixer down when a switch starts, mutes it
// while the next scene loads and fades it back once loaded. Leaving the music-only scene fades the
// music channel (2) alone, any other switch the sound channel (3); the levels come from the first
// two volume settings. One fade runs at a time. Held in a shared_ptr (its tweens hold it weakly).
class VolumeFade : public std::enable_shared_from_this<VolumeFade> {
public:
    // Leaving this scene fades only the music.
    static constexpr std::string_view MusicOnlySceneName = "Title";

    explicit VolumeFade(const MixerSettings& settings);
    ~VolumeFade();
    VolumeFade(const VolumeFade&) = delete;
    VolumeFade& operator=(const VolumeFade&) = delete;

    // Listens to the director (detaching from a previous one first); std::invalid_argument without one.
    void AttachToSceneLoader(const engine::Ref<SceneDirector>& director);
    // Stops listening, cancels the running fade and puts channels 3 and 2 back to the first two
    // volume settings (when the settings model exists).
    void Detach();
    bool IsAttached() const { return attached_; }

    // One fade over duration seconds; a cancelled token completes it at its end value.
    task::Task<void> FadeInAsync(float duration, task::CancellationToken token, bool musicOnly);
    task::Task<void> FadeOutAsync(float duration, task::CancellationToken token, bool musicOnly);
    // Starts a fade with a new cancellation source, held as the running fade's, without waiting.
    void FadeIn(float duration, bool musicOnly);
    void FadeOut(float duration, bool musicOnly);
    void CancelFade();

    float FadeDuration() const { return fadeDuration_; }
    void SetFadeDuration(float seconds) { fadeDuration_ = seconds; }
    float ReducedLevel() const { return reducedLevel_; }

private:
    void OnSwitchStarted(const std::string& from, const std::string& to);
    void OnSwitchLoading(const std::string& from, const std::string& to);
    void OnSwitchLoaded(const std::string& from, const std::string& to);
    void Unsubscribe();
    task::Task<void> Fade(float duration, task::CancellationToken token, bool musicOnly, bool in);

    bool attached_ = false;
    float fadeDuration_ = 0.3f;
    float reducedLevel_ = 0.2f;
    float factor_ = 1.0f;
    const MixerSettings& settings_;
    std::shared_ptr<task::CancellationTokenSource> running_;
    engine::Ref<SceneDirector> director_;
    uint64_t startedHandler_ = 0;
    uint64_t loadingHandler_ = 0;
    uint64_t loadedHandler_ = 0;
};

}  // namespace orvane
