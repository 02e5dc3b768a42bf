/*
 * Tests the audio classes as a simulation that keeps time and records requests, with no sound
 * needed. Sources advance with the player's frames, mostly 0.1 s each here, so ends and loops can
 * be counted in frames. Mixers and sources keep a list of the calls made to them with frame and
 * outcome, and the tests read it back. The last tests build mixers and clips from JSON, first from
 * fields alone and then by address through a catalog on disk.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// At 1000 samples a second the sample count is the length in milliseconds: 0.5 s gives 500. The
// two channels do not change the length.
Ref<AudioClip> Clip(const std::string& name, float seconds) {
  return AudioClip::Create(name, static_cast<int32_t>(seconds * 1000), 2, 1000);
}

}  // namespace

TEST(AudioMixer, OnlyExposedParametersAreSetReadAndRecorded) {
  Player::SetFrameRate(10);
  auto mixer = Object::New<AudioMixer>();
  mixer->ExposeParameter("MusicVolume", 0.0f);
  // Moves the clock to frame 3, or 0.3 s, so that the recorded frame and time can be told from
  // zero.
  Player::Step(3);
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
  EXPECT_FALSE(mixer->SetFloat("NotThere", 1.0f));
  float v = 123.0f;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -6.0206f);
  v = 123.0f;
  EXPECT_FALSE(mixer->GetFloat("NotThere", v));
  EXPECT_FLOAT_EQ(v, 123.0f);  // left as it was
  // Clearing brings back the value given when the parameter was exposed, 0, in place of the
  // -6.0206 set above.
  EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, 0.0f);
  const auto& calls = mixer->Recorded();
  // The two sets and the clear are recorded, the failed set among them; the reads are not.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "MusicVolume");
  EXPECT_TRUE(calls[0].result);
  EXPECT_EQ(calls[0].frame, 3);
  EXPECT_NEAR(calls[0].time, 0.3, 1e-6);
  EXPECT_EQ(calls[1].name, "NotThere");
  EXPECT_FALSE(calls[1].result);
  EXPECT_EQ(mixer->exposedParameterNames(), std::vector<std::string>{"MusicVolume"});
}

TEST(AudioMixer, FindMatchingGroupsMatchesPathsFromTheMasterOrAnyGroupBelow) {
  auto mixer = Object::New<AudioMixer>();
  auto music = mixer->AddGroup("Music");
  auto bgm = mixer->AddGroup("BGM", music);
  mixer->AddGroup("Sfx");
  auto names = [](const std::vector<Ref<AudioMixerGroup>>& gs) {
    std::vector<std::string> out;
    for (const auto& g : gs) out.push_back(g->path());
    return out;
  };
  // A match brings in the groups below it, so BGM is listed with Music.
  EXPECT_EQ(names(mixer->FindMatchingGroups("Master/Music")), (std::vector<std::string>{"Master/Music", "Master/Music/BGM"}));
  // The path need not start at the master; it may begin at any group.
  EXPECT_EQ(names(mixer->FindMatchingGroups("BGM")), (std::vector<std::string>{"Master/Music/BGM"}));
  // The four are Master itself, Music, BGM and Sfx.
  EXPECT_EQ(names(mixer->FindMatchingGroups("Master")).size(), 4u);
  EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
  EXPECT_EQ(bgm->audioMixer(), mixer);
  auto other = Object::New<AudioMixer>();
  // A parent must belong to the same mixer, or the group tree would span two of them.
  EXPECT_THROW(other->AddGroup("X", music), std::invalid_argument);
}

TEST(AudioSource, PlaysToTheClipsEndLoopsAndRecordsItsRequests) {
  Player::SetFrameRate(10);
  auto go = GameObject::Create("Speaker");
  auto src = go->AddComponent<AudioSource>();
  auto mixer = Object::New<AudioMixer>();
  src->set_outputAudioMixerGroup(mixer->AddGroup("Sfx"));
  src->set_clip(Clip("beep", 0.5f));
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // Four frames reach 0.4 s of the 0.5 s clip, and the fifth ends it.
  Player::Step(4);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.4f, 1e-4f);
  Player::Step(1);
  EXPECT_FALSE(src->isPlaying());
  src->set_loop(true);
  src->Play();
  Player::Step(7);
  EXPECT_TRUE(src->isPlaying());
  // Seven frames are 0.7 s, which wraps once round the 0.5 s clip to 0.2.
  EXPECT_NEAR(src->time(), 0.2f, 1e-4f);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  const auto& calls = AudioSource::Recorded();
  // The list is static and shared by all sources, so an exact count needs it to start empty for
  // this test. The clip's natural end adds no entry: there are two Play calls and one Stop.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].operation, "Play");
  EXPECT_EQ(calls[0].clipName, "beep");
  EXPECT_EQ(calls[0].groupPath, "Master/Sfx");
  EXPECT_EQ(calls[1].frame, 5);
  EXPECT_EQ(calls[2].operation, "Stop");
}

TEST(AudioSource, OneShotsPlayAlongsideAndDisabledSourcesRefuse) {
  Player::SetFrameRate(10);
  auto go = GameObject::Create("Walker");
  auto src = go->AddComponent<AudioSource>();
  // A one-shot needs no clip set on the source, yet it counts for isPlaying until its 0.3 s, three
  // frames, are over.
  src->PlayOneShot(Clip("step", 0.3f), 0.5f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(AudioSource::Recorded().back().volume, 0.5f);
  Player::Step(3);
  EXPECT_FALSE(src->isPlaying());
  src->set_enabled(false);
  src->set_clip(Clip("jump", 1.0f));
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  // A refused request is still recorded, with played set to false.
  EXPECT_FALSE(AudioSource::Recorded().back().played);
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "disabled audio source"));
  // A null clip gives a warning, not an exception.
  src->PlayOneShot(Ref<AudioClip>());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "null AudioClip"));
}

TEST(AudioSource, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
  auto go = GameObject::Create("Ambience");
  // Inactive first, so that the clip is in place when activation triggers playing on awake.
  go->SetActive(false);
  auto src = go->AddComponent<AudioSource>();
  src->set_clip(Clip("wind", 5.0f));
  EXPECT_FALSE(src->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSource, PlayClipAtPointPlaysOnATemporaryObjectUntilTheClipEnds) {
  Player::SetFrameRate(10);
  auto clip = Clip("hit", 0.25f);
  AudioSource::PlayClipAtPoint(clip, Vector3(4, 5, 6), 0.8f);
  auto go = GameObject::Find("One shot audio");
  ASSERT_TRUE(go);
  EXPECT_EQ(go->transform()->position(), Vector3(4, 5, 6));
  auto src = go->GetComponent<AudioSource>();
  ASSERT_TRUE(src);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->volume(), 0.8f);
  // A spatial blend of 1 makes the sound fully 3D, without which the position would not matter.
  EXPECT_FLOAT_EQ(src->spatialBlend(), 1.0f);
  EXPECT_EQ(AudioSource::Recorded().front().operation, "PlayClipAtPoint");
  // The 0.25 s clip ends within the third 0.1 s frame. The temporary object is then destroyed, and
  // the Ref held here turns false.
  Player::Step(3);
  EXPECT_FALSE(go);
}

TEST(AudioClip, LoadAndUnloadCountChangesOfState) {
  auto clip = Clip("loop", 2.0f);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_TRUE(clip->LoadAudioData());
  // Loading again succeeds but changes nothing, so the load count below stays at 1.
  EXPECT_TRUE(clip->LoadAudioData());
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
  EXPECT_TRUE(clip->UnloadAudioData());
  EXPECT_EQ(clip->loadCount(), 1);
  EXPECT_EQ(clip->unloadCount(), 1);
  // Length is samples divided by frequency, so a frequency of 0 is refused when the clip is
  // created.
  EXPECT_THROW(AudioClip::Create("bad", 10, 1, 0), std::invalid_argument);
}

TEST(AudioListener, ListenersAreFoundAndThePausePausesSources) {
  Player::SetFrameRate(10);
  auto go = GameObject::Create("Camera");
  auto listener = go->AddComponent<AudioListener>();
  EXPECT_EQ(Object::FindObjectsOfType<AudioListener>().size(), 1u);
  auto src = go->AddComponent<AudioSource>();
  src->set_clip(Clip("music", 1.0f));
  src->Play();
  // The pause is static and holds every source, so it must be lifted again or it would stay on
  // after this test.
  AudioListener::set_pause(true);
  Player::Step(3);
  // Three frames passed but the source's time stood still; it goes on from 0 once the pause ends.
  EXPECT_FLOAT_EQ(src->time(), 0.0f);
  AudioListener::set_pause(false);
  Player::Step(3);
  EXPECT_NEAR(src->time(), 0.3f, 1e-4f);
  EXPECT_EQ(listener->velocityUpdateMode(), AudioVelocityUpdateMode::Auto);
}

TEST(AudioSource, InstantiateCopiesTheSettings) {
  auto prefab = GameObject::CreateAsset("SpeakerPrefab");
  auto src = prefab->AddComponent<AudioSource>();
  src->set_clip(Clip("c", 1.0f));
  src->set_loop(true);
  src->set_volume(0.25f);
  src->set_playOnAwake(false);
  auto clone = Object::Instantiate(Ref<GameObject>(prefab.get()));
  auto cs = clone->GetComponent<AudioSource>();
  ASSERT_TRUE(cs);
  // The clone refers to the same clip object; only the settings are copied.
  EXPECT_EQ(cs->clip(), src->clip());
  EXPECT_TRUE(cs->loop());
  EXPECT_FLOAT_EQ(cs->volume(), 0.25f);
  // Playing on awake was turned off on the prefab, and the clone takes that over too.
  EXPECT_FALSE(cs->isPlaying());
}

#include "engine/serialization/Serialization.h"

TEST(AudioMixer, LoadsExposedParametersAndGroupsFromFields) {
  auto mixer = Object::New<AudioMixer>();
  ReadContext c("Main.mixer");
  // A group path creates its last part under the parent already listed: "Music" comes before
  // "Music/BGM".
  Serialization::ReadFields(*mixer, Json::parse(R"({"exposedParameters": {"MusicVolume": -3, "SfxVolume": 0},
                                                   "groups": ["Music", "Music/BGM", "Sfx"]})"),
                            c);
  // The streamed message is evaluated only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(c.errors.empty()) << c.errors.front();
  float v = 0;
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -3.0f);
  ASSERT_EQ(mixer->FindMatchingGroups("Music/BGM").size(), 1u);
  EXPECT_EQ(mixer->FindMatchingGroups("Music/BGM")[0]->name(), "BGM");
  auto extra = mixer->AddGroup("Voice", mixer->FindMatchingGroups("Sfx")[0]);
  EXPECT_EQ(extra->path(), "Master/Sfx/Voice");
  // Master, Music, BGM and Sfx from the fields, plus Voice added by code.
  EXPECT_EQ(mixer->groups().size(), 5u);
}

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "addressables/Addressables.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
#include "engine/video/VideoClip.h"

TEST(MediaAssets, ClipsAndMixersLoadByAddressOnceTheirKindsAreRegistered) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("orvane-media-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Creates the folders on the way, and the temporary stream closes the file before the helper
  // returns.
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  };
  write("audio/step.json", R"({"fields": {"samples": 22050, "channels": 1, "frequency": 44100}})");
  write("audio/Main.json", R"({"name": "MainMixer", "fields": {"exposedParameters": {"BGM": 0}, "groups": ["Music"]}})");
  write("video/intro.json", R"({"fields": {"width": 640, "height": 360, "frameCount": 90, "frameRate": 30}})");
  write("video/broken.json", R"({"fields": {"width": "wide"}})");
  write("catalog.json", R"({"entries": [
    {"address": "Sfx/Step", "type": "AudioClip", "file": "audio/step.json"},
    {"address": "Mixer", "type": "AudioMixer", "file": "audio/Main.json"},
    {"address": "Video/Intro", "type": "VideoClip", "file": "video/intro.json"},
    {"address": "Video/Broken", "type": "VideoClip", "file": "video/broken.json"}]})");
  Application::SetDataPath(root);
  // Both calls come before the first load, as the catalog's audio and video types need a
  // registered kind to be built.
  SceneFile::Install();
  MediaAssets::RegisterKinds();
  using addressables::Addressables;
  auto clip = Addressables::LoadAssetAsync<AudioClip>("Sfx/Step").WaitForCompletion();
  ASSERT_TRUE(clip);
  // 22050 samples at 44100 a second are 0.5 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  // With no name in the file, the clip takes the file's name without its extension, not the
  // address "Sfx/Step". A name in the file wins, as the mixer below shows.
  EXPECT_EQ(clip->name(), "step");
  auto mixer = Addressables::LoadAssetAsync<AudioMixer>("Mixer").WaitForCompletion();
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->name(), "MainMixer");
  EXPECT_TRUE(mixer->SetFloat("BGM", -80.0f));
  EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);
  auto video = Addressables::LoadAssetAsync<VideoClip>("Video/Intro").WaitForCompletion();
  ASSERT_TRUE(video);
  // 90 frames at 30 a second are 3 s.
  EXPECT_DOUBLE_EQ(video->length(), 3.0);
  // A field of the wrong kind is logged; the clip still loads with its default.
  auto broken = Addressables::LoadAssetAsync<VideoClip>("Video/Broken").WaitForCompletion();
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->width(), 0u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "broken.json"));
  fs::remove_all(root);
}
