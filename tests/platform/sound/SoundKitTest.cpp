/*
 * The sound tests start events through a SoundManager, step the player a fixed number of frames,
 * and read back the voices, their fade envelopes, and the static lists of recorded calls and ended
 * voices. An event's own Play2D, PlayMusic and Stop calls end up in the same manager and the same
 * lists as calls made on the manager directly. Several tests check exact list sizes, indexes and
 * clock times, so they count on empty lists and a clock at zero when they begin. MakeManager has
 * to run before any stepping, because it sets the frame length on which the expected times are
 * based.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Engine.h"
#include "sound/SoundDataGroup.h"
#include "sound/SoundManager.h"

using namespace engine;
using namespace sound;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Builds an event with a single container. The event's name, not the container's "_c" name, is
// what the tests pass to FindVoice and SetFailingEvent.
Ref<SoundEvent> MakeEvent(const std::string& name, float length, float fadeIn = 0, float fadeOut = 0,
                          bool loop = false) {
  auto ev = Object::New<SoundEvent>();
  ev->set_name(name);
  SoundContainer c;
  c.name = name + "_c";
  c.length = length;
  c.settings.loop = loop;
  ev->soundContainers.push_back(c);
  // A length of 0 switches the fade off through its use flag, so callers can leave both fades out
  // and get an event that starts and stops without one.
  ev->modifier.fadeInLengthUse = fadeIn > 0;
  ev->modifier.fadeInLength = fadeIn;
  ev->modifier.fadeOutLengthUse = fadeOut > 0;
  ev->modifier.fadeOutLength = fadeOut;
  return ev;
}

// With ten frames a second, Step(5) advances 0.5 s, and the step counts below can be read as
// tenths of a second.
Ref<SoundManager> MakeManager() {
  Player::SetFrameRate(10);  // 0.1 s a frame keeps the times exact enough to read
  return GameObject::Create("Audio Root")->AddComponent<SoundManager>();
}

}  // namespace

TEST(SoundParameter, ClampsToTheKindsRange) {
  struct Case {
    SoundParameterKind kind;
    float in, out;
  };
  // VolumeRatio and StartPosition are held to 0..1, so 2.5 becomes 1 and -1 becomes 0. Delay and
  // the fade lengths are only raised to 0 when negative, with 1e9 passing unchanged, and
  // DistanceScale lets even infinity through.
  const Case cases[] = {
      {SoundParameterKind::VolumeRatio, 2.5f, 1.0f},   {SoundParameterKind::VolumeRatio, -1.0f, 0.0f},
      {SoundParameterKind::VolumeRatio, 0.5f, 0.5f},   {SoundParameterKind::StartPosition, 1.5f, 1.0f},
      {SoundParameterKind::Delay, -3.0f, 0.0f},        {SoundParameterKind::Delay, 1e9f, 1e9f},
      {SoundParameterKind::FadeInLength, -1.0f, 0.0f}, {SoundParameterKind::FadeOutLength, 7.0f, 7.0f},
      {SoundParameterKind::PitchRatio, 4.0f, 4.0f},    {SoundParameterKind::DistanceScale, kInf, kInf},
  };
  for (const Case& c : cases) EXPECT_EQ(SoundParameter(c.kind, c.in).value(), c.out) << ToString(c.kind) << " " << c.in;
  // NaN never equals itself, so it cannot be a row in the table above and needs its own check that
  // clamping leaves it NaN.
  EXPECT_TRUE(std::isnan(SoundParameter(SoundParameterKind::PitchRatio, std::nanf("")).value()));
  EXPECT_TRUE(SoundParameter(SoundParameterKind::Delay, 1.0f, true).continuous());
}

TEST(SoundManager, WithoutAManagerAPlayWarnsAndPlaysNothing) {
  auto ev = MakeEvent("click", 0.5f);
  ev->Play2D();
  ev->Stop2D();
  EXPECT_FALSE(SoundManager::Instance());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "No SoundManager"));
  EXPECT_TRUE(SoundManager::Recorded().empty());
  // Asking for the state and starting music also have to cope without a manager: they answer
  // NotPlaying and false, and the failed PlayMusic leaves no record either.
  EXPECT_EQ(ev->GetSoundEventState(nullptr), SoundEventState::NotPlaying);
  EXPECT_FALSE(ev->PlayMusic());
  EXPECT_TRUE(SoundManager::Recorded().empty());
}

TEST(SoundManager, AnEventPlaysAsMusicThroughTheManager) {
  auto m = MakeManager();
  auto title = MakeEvent("bgm_title", 100.0f, 0.0f, 0.0f, true);
  const SoundParameter quiet[] = {SoundParameter(SoundParameterKind::VolumeRatio, 0.5f)};
  ASSERT_TRUE(title->PlayMusic(true, false, quiet));
  const SoundVoice* v = m->FindVoice("bgm_title");
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->music);
  EXPECT_FLOAT_EQ(v->volumeRatio, 0.5f);
  ASSERT_EQ(SoundManager::Recorded().size(), 1u);
  EXPECT_EQ(SoundManager::Recorded()[0].operation, "PlayMusic");
  // The false given as PlayMusic's second flag comes back as flagB, so the event's shortcut passes
  // its arguments on to the manager.
  EXPECT_FALSE(SoundManager::Recorded()[0].flagB);
}

TEST(SoundManager, MusicStartsFadesInIsReplacedWithAFadeOutAndEveryCallIsRecordedWithItsTime) {
  auto m = MakeManager();
  auto title = MakeEvent("bgm_title", 100.0f, 0.0f, 1.0f, true);
  auto field = MakeEvent("bgm_field", 100.0f, 0.0f, 0.0f, true);
  Player::Step(5);  // t = 0.5
  // The event was made with its fade-in off, so the 2 s can only come from this parameter.
  const SoundParameter fadeIn[] = {SoundParameter(SoundParameterKind::FadeInLength, 2.0f, true)};
  ASSERT_TRUE(m->PlayMusic(title, true, true, fadeIn));
  const SoundVoice* v = m->FindVoice("bgm_title");
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->music);
  EXPECT_FLOAT_EQ(v->fadeInLength, 2.0f);
  EXPECT_FLOAT_EQ(v->fadeOutLength, 1.0f);  // the event's own default
  Player::Step(10);                          // one second of the two-second fade-in
  // The voice is looked up again after each step instead of through v, because stepping can end a
  // voice and remove it, as happens to the title music below.
  EXPECT_NEAR(m->FindVoice("bgm_title")->envelope(), 0.5f, 1e-3f);
  Player::Step(10);
  EXPECT_NEAR(m->FindVoice("bgm_title")->volume(), 1.0f, 1e-6f);
  EXPECT_EQ(title->GetSoundEventState(m->transformPtr()), SoundEventState::Playing);

  // t = 2.5: the field music replaces the title music, which fades out over its 1 s.
  ASSERT_TRUE(m->PlayMusic(field, true, true));
  // A replaced voice stays in the list while it fades, so for one second both pieces of music are
  // present.
  EXPECT_NE(m->FindVoice("bgm_title"), nullptr);
  Player::Step(5);
  EXPECT_NEAR(m->FindVoice("bgm_title")->envelope(), 0.5f, 1e-3f);
  Player::Step(5);
  EXPECT_EQ(m->FindVoice("bgm_title"), nullptr);
  ASSERT_EQ(SoundManager::Ended().size(), 1u);
  EXPECT_EQ(SoundManager::Ended()[0].eventName, "bgm_title");
  // The fade began at 2.5 and lasts 1 s, so the voice ends at 3.5.
  EXPECT_NEAR(SoundManager::Ended()[0].endedAt, 3.5, 1e-6);

  // t = 3.5: everything stops at once.
  m->StopEverything(false);
  EXPECT_TRUE(m->Voices().empty());
  const auto& calls = SoundManager::Recorded();
  // Only calls are recorded: two plays and one stop. The title music running out of its fade shows
  // up in Ended and adds nothing here.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].operation, "PlayMusic");
  EXPECT_EQ(calls[0].eventName, "bgm_title");
  EXPECT_NEAR(calls[0].time, 0.5, 1e-6);
  // Frame 5 at 0.1 s a frame agrees with the time of 0.5 above.
  EXPECT_EQ(calls[0].frame, 5);
  ASSERT_EQ(calls[0].parameters.size(), 1u);
  EXPECT_TRUE(calls[0].flagA && calls[0].flagB && calls[0].result);
  EXPECT_EQ(calls[1].eventName, "bgm_field");
  EXPECT_NEAR(calls[1].time, 2.5, 1e-6);
  EXPECT_EQ(calls[2].operation, "StopEverything");
  EXPECT_FALSE(calls[2].flagA);
  EXPECT_NEAR(calls[2].time, 3.5, 1e-6);
  // Stopped without a fade, the field music is in Ended at once, with no step needed, and after
  // the title music that ended earlier.
  EXPECT_EQ(SoundManager::Ended().back().eventName, "bgm_field");
}

TEST(SoundManager, ADelayedSoundOnAnOwnerIsDelayedThenPlaysToItsEnd) {
  auto m = MakeManager();
  auto owner = GameObject::Create("Hero");
  owner->transform()->set_position(Vector3(1, 2, 3));
  auto step = MakeEvent("step", 1.0f);
  // The delay takes 5 frames. Starting halfway through a 1 s clip leaves 0.5 s, another 5 frames,
  // so the sound still plays after 4 of them and is gone after the fifth.
  const SoundParameter params[] = {SoundParameter(SoundParameterKind::Delay, 0.5f),
                                   SoundParameter(SoundParameterKind::StartPosition, 0.5f)};
  m->Play(step, owner->transform(), params);
  EXPECT_EQ(m->GetSoundEventState(step, owner->transform()), SoundEventState::Delayed);
  EXPECT_EQ(m->GetSoundEventState(step, m->transform()), SoundEventState::NotPlaying);  // not a 2D play
  EXPECT_EQ(SoundManager::Recorded().back().position, Vector3(1, 2, 3));
  Player::Step(5);
  EXPECT_EQ(m->GetSoundEventState(step, owner->transform()), SoundEventState::Playing);
  Player::Step(4);  // half the clip is left after the start position
  EXPECT_EQ(m->GetSoundEventState(step, owner->transform()), SoundEventState::Playing);
  Player::Step(1);
  EXPECT_EQ(m->GetSoundEventState(step, owner->transform()), SoundEventState::NotPlaying);
}

TEST(SoundManager, StopsMatchEventAndOwnerAndFadeOnlyWhenAllowed) {
  auto m = MakeManager();
  auto ui = MakeEvent("ui", 10.0f, 0.0f, 2.0f);
  auto a = GameObject::Create("A");
  m->Play2D(ui);
  m->Play(ui, a->transform());
  // The event has a 2 s fade-out, but passing false skips it, so the state is NotPlaying without a
  // step.
  m->Stop(ui, a->transform(), false);
  EXPECT_EQ(ui->GetSoundEventState(a->transformPtr()), SoundEventState::NotPlaying);
  // A 2D play is filed under the manager's own transform, which is why the stop on A's transform
  // leaves it running.
  EXPECT_EQ(ui->GetSoundEventState(m->transformPtr()), SoundEventState::Playing);
  ui->Stop2D(true);  // fades out over the event's 2 s and still plays meanwhile
  EXPECT_EQ(ui->GetSoundEventState(m->transformPtr()), SoundEventState::Playing);
  Player::Step(20);
  EXPECT_EQ(ui->GetSoundEventState(m->transformPtr()), SoundEventState::NotPlaying);
  m->Stop(ui, a->transform());
  EXPECT_FALSE(SoundManager::Recorded().back().result);  // nothing was left to stop
  m->Play2D(ui);
  m->Play(ui, a->transform());
  // StopAll ignores the owner: it ends both the 2D voice and the one on A, and its record reports
  // true because there was something to stop.
  ui->StopAll(false);
  EXPECT_TRUE(m->Voices().empty());
  EXPECT_TRUE(SoundManager::Recorded().back().result);
}

TEST(SoundManager, AFailingEventThrowsOnEveryPlayUntilCleared) {
  auto m = MakeManager();
  auto ui = MakeEvent("ui", 10.0f);
  auto a = GameObject::Create("A");
  SoundManager::SetFailingEvent("ui");
  // The failure is keyed by event name and hits all three ways of playing. It comes before a voice
  // or a record is made, so a caller that catches it finds the manager unchanged.
  EXPECT_THROW(m->Play(ui, a->transform()), std::runtime_error);
  EXPECT_THROW(ui->Play2D(), std::runtime_error);
  EXPECT_THROW(m->PlayAtPosition(ui, a->transform(), Vector3()), std::runtime_error);
  EXPECT_TRUE(m->Voices().empty());
  EXPECT_TRUE(SoundManager::Recorded().empty()) << "a failed play is not recorded";
  SoundManager::SetFailingEvent("ui", false);
  m->Play(ui, a->transform());
  EXPECT_EQ(m->Voices().size(), 1u);
}

TEST(SoundManager, SoundDataGroupsActivateAndTheFirstManagerStaysTheInstance) {
  auto m = MakeManager();
  auto second = GameObject::Create("Other")->AddComponent<SoundManager>();
  // A second manager does not take over while the first one lives.
  EXPECT_EQ(SoundManager::Instance(), m);
  auto group = Object::New<SoundDataGroup>();
  group->set_name("Data");
  SoundManager::SetSoundDataGroupActive(group, true);
  EXPECT_TRUE(group->active());
  EXPECT_EQ(SoundManager::Recorded().back().operation, "SetSoundDataGroupActive");
  // This object has nothing to keep it across a load. Its end shows that the scene really was
  // replaced, so the manager's survival means something.
  auto loose = GameObject::Create("Loose");
  SceneManager::LoadScene("Next");  // the manager's root object is kept across scene loads
  Player::Step(2);
  EXPECT_FALSE(loose);
  EXPECT_EQ(SoundManager::Instance(), m);
  Object::DestroyImmediate(m->gameObjectPtr());
  // Once the first manager is destroyed, Instance is empty and no other manager is handed out in
  // its place.
  EXPECT_FALSE(SoundManager::Instance());
}

#include "engine/serialization/Serialization.h"

TEST(SoundEvent, LoadsContainersAndModifierFromFields) {
  auto ev = Object::New<SoundEvent>();
  ev->set_name("voice_01");
  ReadContext c("voice_01.asset");
  // The JSON gives fadeOutLength but leaves out fadeOutLengthUse, which stays false, so the
  // default fade-out reads 0 and not 9.
  Serialization::ReadFields(*ev, Json::parse(R"({"soundContainers": [
      {"name": "a", "length": 2.0, "settings": {"distanceEnabled": true}},
      {"name": "b", "length": 3.0, "settings": {"pitchRatio": 2.0}}],
      "modifier": {"fadeInLengthUse": true, "fadeInLength": 0.25, "fadeOutLength": 9}})"),
                            c);
  // A failed ASSERT leaves the test, so the indexing below is not reached with missing containers.
  // The message is built only on failure, when errors has a front element.
  ASSERT_TRUE(c.errors.empty()) << c.errors.front();
  ASSERT_EQ(ev->soundContainers.size(), 2u);
  EXPECT_TRUE(ev->soundContainers[0].settings.distanceEnabled);
  EXPECT_FLOAT_EQ(ev->GetMaxLength(), 2.0f);  // 3 s at double pitch is 1.5 s
  EXPECT_FLOAT_EQ(ev->DefaultFadeInLength(), 0.25f);
  EXPECT_FLOAT_EQ(ev->DefaultFadeOutLength(), 0.0f);  // not enabled
  EXPECT_EQ(ev->GetName(), "voice_01");
}
