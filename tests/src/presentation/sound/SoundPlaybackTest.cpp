/*
 * Tests sound playback from the parameter list up to the music of a scene. SoundHelper builds the
 * lists, plays sounds and tracks, and remembers the current track's name, while SoundManager
 * records each call for the checks. VolumeFade listens to the director's switch events and lowers,
 * mutes and restores one mixer channel. The fade tests mostly raise these events by hand and step
 * the player to let time pass. The last test starts scene music before its managers exist and
 * expects it to wait for them.
 */
#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/time/TimerManager.h"
#include "presentation/sound/VolumeFade.h"
#include "presentation/sound/VolumeMath.h"

#include "src/presentation/AudioFixture.h"
#include "engine/serialization/SceneFile.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;
using sound::SoundManager;
using sound::SoundParameter;
using sound::SoundParameterKind;
using testing::AudioContent;

// The flag is set on the second container alone, so code that looked at just the first one would
// miss it.
Ref<sound::SoundEvent> MakeEvent(const std::string& name, bool distanceEnabled = false) {
    auto ev = Object::New<sound::SoundEvent>();
    ev->set_name(name);
    sound::SoundContainer plain;
    plain.length = 100.0f;
    sound::SoundContainer attenuated = plain;
    attenuated.settings.distanceEnabled = distanceEnabled;
    ev->soundContainers = {plain, attenuated};
    return ev;
}

// The pointers lead into the manager's record and may not outlast further calls, so the tests ask
// for a new list after each group of plays.
std::vector<const sound::SoundCall*> CallsOf(const std::string& operation) {
    std::vector<const sound::SoundCall*> calls;
    for (const auto& c : SoundManager::Recorded())
        if (c.operation == operation) calls.push_back(&c);
    return calls;
}

TEST(SoundHelper, BuildsParametersOnlyForValuesThatApply) {
    // The arguments are volume, delay, fade-in, fade-out, start position and pitch ratio. A
    // negative volume, zeros and a ratio of 1 mean that nothing is set, and the result is then no
    // list at all, not an empty one.
    EXPECT_FALSE(SoundHelper::BuildParameters(-1, 0, 0, 0, 0, 1.0f));
    struct Case {
        float volume, ratio;
        std::vector<SoundParameter> expected;
    };
    // Volume 50 becomes the ratio 0.5, and 250 is capped at 1.0. A pitch of 0.999 is still passed
    // on, so the comparison with 1 has no tolerance that would swallow it.
    const Case cases[] = {
        {50, 1.0f, {SoundParameter(SoundParameterKind::VolumeRatio, 0.5f, true)}},
        {250, 1.0f, {SoundParameter(SoundParameterKind::VolumeRatio, 1.0f, true)}},
        {-1, 0.999f, {SoundParameter(SoundParameterKind::PitchRatio, 0.999f, true)}},
    };
    for (const Case& c : cases) {
        auto built = SoundHelper::BuildParameters(c.volume, 0, 0, 0, 0, c.ratio);
        ASSERT_TRUE(built) << c.volume;
        EXPECT_EQ(*built, c.expected) << c.volume;
    }
    // NaN is unequal to 1 and therefore counts as a set pitch. It is also unequal to itself, so
    // the value is checked with isnan and not against an expected list.
    auto nan = SoundHelper::BuildParameters(-1, 0, 0, 0, 0, std::nanf(""));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan->front().value()));

    auto all = SoundHelper::BuildParameters(100, 0.5f, 1, 2, 0.25f, 2);
    ASSERT_TRUE(all);
    const std::vector<SoundParameter> expected{
        SoundParameter(SoundParameterKind::VolumeRatio, 1.0f, true), SoundParameter(SoundParameterKind::Delay, 0.5f),
        SoundParameter(SoundParameterKind::FadeInLength, 1, true), SoundParameter(SoundParameterKind::FadeOutLength, 2, true),
        SoundParameter(SoundParameterKind::StartPosition, 0.25f), SoundParameter(SoundParameterKind::PitchRatio, 2, true)};
    EXPECT_EQ(*all, expected);
}

TEST(SoundHelper, FlaggedSoundsPlayWithTheSharedInfiniteDistanceFirst) {
    GameObject::Create("Audio Root")->AddComponent<SoundManager>();
    auto plain = MakeEvent("click");
    auto flagged = MakeEvent("step", true);
    // Without a list nothing is played at all. This differs from the empty list further down,
    // which does play the flagged sound.
    SoundHelper::PlayWithParameters(plain, std::nullopt);
    EXPECT_TRUE(SoundManager::Recorded().empty());

    SoundHelper::PlayWithParameters(plain, SoundHelper::BuildParameters(50, 0, 0, 0, 0, 1));
    const SoundParameter half(SoundParameterKind::VolumeRatio, 0.5f, true);
    const SoundParameter infinite(SoundParameterKind::DistanceScale, std::numeric_limits<float>::infinity());
    ASSERT_EQ(CallsOf("Play2D").size(), 1u);
    EXPECT_EQ(CallsOf("Play2D")[0]->parameters, (std::vector<SoundParameter>{half}));

    SoundHelper::PlayWithParameters(flagged, SoundHelper::BuildParameters(50, 0, 0, 0, 0, 1));
    SoundHelper::PlayWithParameters(flagged, SoundHelper::BuildParameters(-1, 0, 0, 0, 0, 2));
    SoundHelper::PlayWithParameters(flagged, std::vector<SoundParameter>{});
    const auto calls = CallsOf("Play2D");
    ASSERT_EQ(calls.size(), 4u);
    // The infinite distance scale stands before the caller's own parameters.
    EXPECT_EQ(calls[1]->parameters, (std::vector<SoundParameter>{infinite, half}));
    // The shared list is rewritten, not extended.
    EXPECT_EQ(calls[2]->parameters,
              (std::vector<SoundParameter>{infinite, SoundParameter(SoundParameterKind::PitchRatio, 2, true)}));
    // The earlier volume and pitch must not linger: the list shared between calls holds just the
    // distance entry when the caller adds nothing.
    EXPECT_EQ(calls[3]->parameters, (std::vector<SoundParameter>{infinite}));
}

TEST(SoundHelper, MusicSkipsTheCurrentTrackRestartsWithModeOneAndStopsClearIt) {
    auto kit = GameObject::Create("Audio Root")->AddComponent<SoundManager>();
    auto x = MakeEvent("bgm_x");
    auto y = MakeEvent("bgm_y");
    EXPECT_TRUE(SoundHelper::PlayMusicDefault(x, 0, true, true));
    // Asking for the current track again still returns true but adds no call. The result means
    // that the track is playing, not that it was started now.
    EXPECT_TRUE(SoundHelper::PlayMusicDefault(x, 0, true, true));
    EXPECT_EQ(CallsOf("PlayMusic").size(), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Log, "music bgm_x is already playing"));
    // The same track with mode 1 is not skipped, so a second call is recorded, this time with the
    // volume parameter.
    EXPECT_TRUE(SoundHelper::PlayMusic(x, 1, true, false, SoundHelper::BuildParameters(80, 0, 0, 0, 0, 1)));
    ASSERT_EQ(CallsOf("PlayMusic").size(), 2u);
    EXPECT_FALSE(CallsOf("PlayMusic")[1]->flagB);
    EXPECT_EQ(CallsOf("PlayMusic")[1]->parameters.size(), 1u);
    EXPECT_TRUE(SoundHelper::PlayMusicDefault(y, 0, true, true));
    EXPECT_EQ(SoundHelper::CurrentMusicName(), "bgm_y");
    EXPECT_EQ(CallsOf("PlayMusic").size(), 3u);

    SoundHelper::StopAll(kit);
    EXPECT_EQ(SoundHelper::CurrentMusicName(), "");
    // The stop cleared the current name. If it had stayed, y would be taken for still playing and
    // this request would be skipped in silence.
    EXPECT_TRUE(SoundHelper::PlayMusicDefault(y, 0, true, true));
    SoundHelper::StopAllImmediate(kit);
    EXPECT_TRUE(SoundHelper::PlayMusicDefault(y, 0, true, true));
    EXPECT_EQ(CallsOf("PlayMusic").size(), 5u);
    const auto stops = CallsOf("StopEverything");
    ASSERT_EQ(stops.size(), 2u);
    // Both stops reach the same manager operation, and this flag tells them apart: false for
    // StopAll and true for the immediate one.
    EXPECT_FALSE(stops[0]->flagA);
    EXPECT_TRUE(stops[1]->flagA);
}

TEST(SoundHelper, SpawnSoundManagerBringsTheAudioRootAndWaitsForBothManagers) {
    AudioContent content;
    engine::Coroutine routine = SoundHelper::SpawnSoundManager();
    Player::Step(2);
    // The routine is lazy: two player steps go by without any effect until something drives it.
    EXPECT_FALSE(GameObject::Find("AudioRoot(Clone)"));  // a fresh routine has not begun
    EXPECT_THROW(routine.Reset(), NotSupportedException);
    // Handing the routine to the task runs it, and the move gives up the local handle, so routine
    // must not be used after this line.
    auto spawned = task::AwaitCoroutine(std::move(routine));
    ASSERT_TRUE(Player::RunUntil([&] { return spawned.IsCompleted(); }, 10));
    EXPECT_TRUE(SoundManager::Instance());
    ASSERT_TRUE(AssetManager::HasInstance());
    auto manager = AssetManager::Instance();
    // The root has to sit in the scene that survives loads, or the next scene switch would take
    // both managers with it.
    EXPECT_EQ(manager->gameObject()->scene().name(), SceneManager::DontDestroyOnLoadScene().name());
    EXPECT_EQ(manager->gameObject().get(), SoundManager::Instance()->gameObject().get());
    // The routine is done once both managers exist, but the asset manager may still be loading.
    // Its settings and assets are read after this second wait.
    ASSERT_TRUE(Player::RunUntil([&] { return !manager->IsLoading; }, 10));
    EXPECT_TRUE(manager->Settings().Mixer);
    EXPECT_TRUE(manager->GetAssetSlot00());
}

TEST(SoundHelper, SpawnSoundManagerReportsAnAudioRootThatCannotBeMade) {
    AudioContent content;
    addressables::Addressables::SetFailingKey(std::string(SoundHelper::AudioRootAddress));
    auto spawned = task::AwaitCoroutine(SoundHelper::SpawnSoundManager());
    // The routine must also end when the root cannot be made, instead of waiting without end for
    // managers that will not appear.
    ASSERT_TRUE(Player::RunUntil([&] { return spawned.IsCompleted(); }, 10));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "the audio root Audio/AudioRoot could not be instantiated"));
    EXPECT_FALSE(AssetManager::HasInstance());
}

// A fade over a mixer of the nine channels, with settings of 100 (channel 3) and 80 (channel 2).
struct FadeScene {
    MixerSettings settings;
    // The director is built from its prefab asset in the bundled content.
    bool content = (Application::SetDataPath(ORVANE_TEST_CONTENT), true);
    Ref<SceneDirector> director = SceneDirector::Instance();
    std::shared_ptr<VolumeFade> fade;

    FadeScene() {
        // A fixed rate turns steps into time: 30 steps are 0.5 s and 6 steps are 0.1 s.
        Player::SetFrameRate(60);
        settings.Mixer = Object::New<AudioMixer>();
        for (int i = 1; i <= 9; ++i) settings.Mixer->ExposeParameter("Channel" + std::to_string(i) + "Volume");
        auto model = SystemSettingsModel::Instance();
        model->Channel3Volume->SetValue(100);
        model->Channel2Volume->SetValue(80);
        fade = std::make_shared<VolumeFade>(settings);
        fade->AttachToSceneLoader(director);
        // Drops what setup wrote, so that the tests see nothing but the writes of the fade.
        settings.Mixer->ClearRecorded();
    }
    // The names of the parameters written since the last call.
    std::vector<std::string> Touched() {
        // Repeats in a row collapse into one name, so a fade that writes one channel in many
        // frames gives a single entry.
        std::vector<std::string> names;
        for (const auto& c : settings.Mixer->Recorded())
            if (names.empty() || names.back() != c.name) names.push_back(c.name);
        settings.Mixer->ClearRecorded();
        return names;
    }
    // Raises the four events in the order of a real switch, without loading a scene. It stores
    // three levels: after the fade-out, when loading begins and after the fade-in. The music flag
    // selects channel 2, otherwise channel 3 is read.
    void Switch(const std::string& from, const std::string& to, std::vector<int32_t>& levels, bool music) {
        director->SwitchStarted.Invoke(from, to);
        Player::Step(30);  // 0.5 s, past the 0.3 s fade
        levels.push_back(music ? settings.GetChannel2Volume() : settings.GetChannel3Volume());
        director->SwitchLoading.Invoke(from, to);
        levels.push_back(music ? settings.GetChannel2Volume() : settings.GetChannel3Volume());
        director->SwitchLoaded.Invoke(from, to);
        Player::Step(30);
        levels.push_back(music ? settings.GetChannel2Volume() : settings.GetChannel3Volume());
        director->SwitchCompleted.Invoke(from, to);
    }
};

TEST(VolumeFade, LeavingTheTitleFadesOnlyTheMusicAndOtherSwitchesOnlyTheSounds) {
    FadeScene s;
    std::vector<int32_t> music;
    s.Switch("Title", "Field", music, true);
    // 80 x 0.2, truncated: the float factor may end a hair below 0.2.
    ASSERT_EQ(music.size(), 3u);
    // The fade-out stops at a fifth of the set level, loading then mutes the channel, and the
    // fade-in returns to the full 80.
    EXPECT_NEAR(music[0], 16, 1);
    EXPECT_EQ(music[1], 0);
    EXPECT_EQ(music[2], 80);
    EXPECT_EQ(s.Touched(), (std::vector<std::string>{"Channel2Volume"}));

    std::vector<int32_t> sounds;
    s.Switch("Field", "Town", sounds, false);
    // The same steps for the sounds: 100 x 0.2 gives 20, then 0, then 100 again.
    EXPECT_EQ(sounds, (std::vector<int32_t>{20, 0, 100}));
    EXPECT_EQ(s.Touched(), (std::vector<std::string>{"Channel3Volume"}));
}

TEST(VolumeFade, LoadingDuringAFadeOutJumpsToItsEndBeforeMuting) {
    FadeScene s;
    s.director->SwitchStarted.Invoke("Field", "Town");
    // 6 steps at 60 per second are 0.1 s of the 0.3 s fade, so the level lies strictly between 100
    // and the target of 20.
    Player::Step(6);  // a third of the fade
    const int32_t midway = s.settings.GetChannel3Volume();
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 100);
    s.settings.Mixer->ClearRecorded();
    s.director->SwitchLoading.Invoke("Field", "Town");
    const auto& writes = s.settings.Mixer->Recorded();
    // Loading makes two writes in order, first the end level of the fade and then silence. If the
    // fade were left running, its next frame would raise the level again over the mute.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_NEAR(writes[0].value, VolumeMath::PercentToDecibel(20), 1e-4f);
    EXPECT_FLOAT_EQ(writes[1].value, -80.0f);
    Player::Step(30);
    EXPECT_EQ(s.settings.Mixer->Recorded().size(), 2u);  // the fade-out ended there
}

TEST(VolumeFade, DetachMidFadeRestoresBothChannelsAndStopsListening) {
    FadeScene s;
    s.director->SwitchStarted.Invoke("Title", "Field");
    Player::Step(6);
    EXPECT_LT(s.settings.GetChannel2Volume(), 80);
    // Detaching in the middle of a fade must not leave the music half lowered, so both channels
    // return to the levels in the settings model, 100 and 80.
    s.fade->Detach();
    EXPECT_FALSE(s.fade->IsAttached());
    EXPECT_EQ(s.settings.GetChannel3Volume(), 100);
    EXPECT_EQ(s.settings.GetChannel2Volume(), 80);
    EXPECT_TRUE(s.director->SwitchStarted.empty());
    EXPECT_TRUE(s.director->SwitchLoading.empty());
    EXPECT_TRUE(s.director->SwitchLoaded.empty());
    s.settings.Mixer->ClearRecorded();
    Player::Step(30);
    s.director->SwitchLoading.Invoke("Field", "Town");
    // Neither the elapsed time nor the event writes anything, so the running fade was ended as
    // well as the handlers removed.
    EXPECT_TRUE(s.settings.Mixer->Recorded().empty());

    s.fade->AttachToSceneLoader(s.director);
    s.fade->AttachToSceneLoader(s.director);  // attaching again detaches first
    // One handler after two attachments. A second one would run each fade twice on the same
    // channel.
    EXPECT_EQ(s.director->SwitchStarted.size(), 1u);
    // An empty director is refused with an exception, so the caller must have one before
    // attaching.
    EXPECT_THROW(s.fade->AttachToSceneLoader({}), std::invalid_argument);
}

TEST(VolumeFade, AFadeWithACancelledTokenChangesNothing) {
    FadeScene s;
    task::CancellationTokenSource source;
    source.Cancel();
    auto fade = s.fade->FadeOutAsync(0.3f, source.Token(), false);
    // The task is complete before any player step, and no level is written, not even a starting
    // one.
    EXPECT_TRUE(fade.IsCompleted());
    Player::Step(30);
    EXPECT_TRUE(s.settings.Mixer->Recorded().empty());
}

TEST(VolumeFade, TheManagersReleaseDetachesItsFade) {
    AudioContent content;
    auto manager = AudioContent::MakeReadyManager(AudioContent::CopyOfBundledCatalog(), AudioContent::BundledMixer());
    auto director = SceneDirector::Instance();
    manager->Fade()->AttachToSceneLoader(director);
    director->SwitchStarted.Invoke("Field", "Town");
    Player::Step(3);
    // The manager is released while its fade is still running, the case in which a leftover
    // handler or fade could touch settings that are gone.
    ASSERT_TRUE(AssetManager::DestroyInstance());
    Player::Step();
    EXPECT_TRUE(director->SwitchStarted.empty());
    EXPECT_TRUE(director->SwitchLoaded.empty());
    // These events come after the release and must reach nobody. The exception count at the end
    // would show a handler that still ran.
    director->SwitchLoading.Invoke("Field", "Town");
    director->SwitchLoaded.Invoke("Field", "Town");
    Player::Step(30);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

// An empty component, needed because StartSceneMusic takes a behaviour and reads the scene from
// its object.
struct MusicHost : MonoBehaviour {};

TEST(SceneMusic, PlaysTheEntryNamedLikeTheHostsSceneOnceTheManagerExists) {
    AudioContent content;
    SceneFile::Install();
    SceneManager::LoadScene("Start");
    Player::Step();
    auto host = GameObject::Create("Host")->AddComponent<MusicHost>();
    ASSERT_EQ(host->gameObject()->scene().name(), "Start");
    TimerManager::StartSceneMusic(*host);
    Player::Step(3);  // waits for the manager
    // Neither manager exists yet, so the request must stay pending without playing or failing.
    EXPECT_TRUE(CallsOf("PlayMusic").empty());

    GameObject::Create("Audio Root")->AddComponent<SoundManager>();
    AudioContent::MakeReadyManager(AudioContent::CopyOfBundledCatalog());
    ASSERT_TRUE(Player::RunUntil([] { return !CallsOf("PlayMusic").empty(); }, 10));
    // The host sits in the scene "Start", and the catalog's entry for that scene leads to this
    // track. The track is also loaded into the asset manager under the same name.
    EXPECT_EQ(CallsOf("PlayMusic")[0]->eventName, "bgm_start");
    EXPECT_TRUE(CallsOf("PlayMusic")[0]->flagA);
    EXPECT_EQ(SoundHelper::CurrentMusicName(), "bgm_start");
    EXPECT_TRUE(AssetManager::Instance()->GetLoaded("bgm_start", AssetKind::Music, false));

    // Again in the same scene: registered already, the current track is not restarted.
    TimerManager::StartSceneMusic(*host);
    Player::Step(2);
    EXPECT_EQ(CallsOf("PlayMusic").size(), 1u);

    // A scene without an entry plays nothing.
    auto elsewhere = GameObject::Create("Elsewhere");
    // Moving the object gives the host a scene whose name has no music entry, without a scene load
    // that would change the rest of the test.
    SceneManager::MoveGameObjectToScene(elsewhere.get(), SceneManager::DontDestroyOnLoadScene());
    TimerManager::StartSceneMusic(*elsewhere->AddComponent<MusicHost>());
    Player::Step(3);
    // Still the one call from the first request: a missing entry neither starts a track nor
    // restarts the current one.
    EXPECT_EQ(CallsOf("PlayMusic").size(), 1u);
}

}  // namespace
}  // namespace orvane
