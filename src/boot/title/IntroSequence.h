#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
class AudioMixerGroup;
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class Graphic;
}

namespace orvane {

// The first scene: covers the screen until the game has booted, refuses to go on (a dialog whose
// only choice quits) when a save slot holds a save of a newer format, then shows its splash
// entries in order (a still picture fades in, holds and fades out; a video plays), each phase
// ended early by a skip press (submit, cancel or click of the UI map), and switches to the title
// once the asset preload is done.
class IntroSequence : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TitleSceneName = "Title";
    // The mixer group the entries' audio goes to.
    static constexpr std::string_view AudioGroupName = "Music";
    static constexpr std::string_view TextTable = "Title";
    static constexpr std::string_view NewerSaveMessageKey = "NewerSaveMessage";
    static constexpr std::string_view NewerSaveQuitKey = "NewerSaveQuit";

    engine::Ref<engine::GameObject> Cover;
    std::vector<engine::Ref<engine::GameObject>> Entries;
    engine::Ref<ui::Graphic> FadeOverlay;
    float FadeDuration = 0.5f;
    float HoldDuration = 5.0f;
    bool SkipRequested = false;

    // Deactivates every entry (also when it wakes).
    void HideEntries();
    // Starts the entries: the skip handler on the three actions, the UI lock, the entries' audio.
    void BeginEntries();
    // Every audio source under the entry (inactive ones too) goes to the group; a video player at or
    // below such a source plays its first track through it and is stopped.
    static void RouteEntryAudio(const engine::Ref<engine::GameObject>& entry,
                                const engine::Ref<engine::AudioMixerGroup>& group);
    // One entry, then the next; past the last, the switch to the title once the preload is done.
    engine::Coroutine ShowEntry(int index);
    void Finish();
    void OnSkip() { SkipRequested = true; }
    // The quitting dialog for a save written by a newer build; locks the UI map.
    static void ShowNewerSaveDialog();

    void Awake() override { HideEntries(); }
    void Start() override;
    void OnDestroy() override { StopListening(); }

    static void DescribeFields(engine::Fields<IntroSequence>& f);

private:
    engine::Coroutine StartRoutine();
    void StopListening();
    bool listening_ = false;
};

}  // namespace orvane
