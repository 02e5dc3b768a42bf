// The message, screen, camera and sound commands against recording services: what each asks of
// its service with its arguments and defaults, the steps it waits on, and how it meets a confirm
// press and skip play.
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "event/EventHandlerSet.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/scripting/IEventScreenService.h"
#include "foundation/scripting/IEventSoundService.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/BacklogRequest.h"
#include "event/player/EventScriptPlayer.h"
#include "event/services/IEventActorService.h"
#include "event/services/IEventService575.h"
#include "foundation/scripting/IEventMessageService.h"
#include "foundation/character/CharacterBase.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/events/SoundVolumeManager.h"
#include "presentation/sound/MixerSettings.h"
#include "src/masterdata/tables10/Fixture.h"
#include "src/presentation/AudioFixture.h"
#include "support/CharacterStubs.h"
#include "support/Expectations.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace message_commands_test {

using engine::Player;
using engine::Ref;
using Calls = std::vector<std::string>;

// One list shared by all the fakes in this program. Building a Services empties it, so a test
// should read it before it makes the next one; a test without a Services has to clear it itself.
Calls& Journal() {
    static Calls calls;
    return calls;
}

// Writes one line with the values separated by single spaces, in plain stream format: true is 1,
// false is 0, and a float of 1 prints as 1. An empty string leaves nothing but its spaces, which
// is why some callers put brackets around a text.
template <class... T>
void Note(const T&... values) {
    std::ostringstream line;
    // Keeps the separator away from the first value. The fold runs left to right, so the values
    // appear in argument order.
    bool first = true;
    ((line << (first ? "" : " ") << values, first = false), ...);
    Journal().push_back(line.str());
}

// A step that never finishes by itself but lets itself be cut short. A command waiting on it stays
// running until an advance gets through, so the tests can tell commands that pass the advance on
// from those that hold it back.
std::shared_ptr<IEventStep> Busy() {
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [] { return false; };
    step->SkipCondition = [] { return true; };
    return step;
}

class Window : public engine::MonoBehaviour, public IEventMessageService {
public:
    std::optional<std::string> speaker;
    // The step of the latest caption, kept so that a test can end the caption while the rest of
    // the command is still waiting.
    std::shared_ptr<IEventStep> timed;

    std::optional<std::string> SpeakerId() const override { return speaker; }
    // The second text is left unnamed and out of the journal, so a change in what the command
    // passes there would not be noticed here.
    std::shared_ptr<IEventStep> ShowText(const std::string& text, const std::string&, float speed, float number,
                                         bool preAdvanced, bool absolute) override {
        Note("ShowText", text, speed, number, preAdvanced, absolute);
        return Busy();
    }
    // The brackets make a missing portrait visible as [] instead of an easily overlooked double
    // space.
    void SetSpeaker(const std::string& id, const std::string& name, const std::string& key, std::int32_t variant,
                    bool onRight, float alpha) override {
        Note("SetSpeaker", id, name, "[" + key + "]", variant, onRight, alpha);
    }
    void SetPlayerSpeaker(const std::string& id, const std::string& name, std::int32_t variant, bool onRight,
                          float alpha) override {
        Note("SetPlayerSpeaker", id, name, variant, onRight, alpha);
    }
    std::shared_ptr<IEventStep> ShowTimedText(const std::string& text, float hold, float fade) override {
        Note("ShowTimedText", text, hold, fade);
        timed = Busy();
        return timed;
    }
    // Entries and captions are noted only by their number, the pictures by name and in order,
    // since a picture that failed to load has to be missing from the middle of the list.
    std::shared_ptr<IEventStep> PlaySequence(const std::vector<std::string>& entries,
                                             const std::vector<std::string>& captions,
                                             const std::vector<engine::Ref<engine::Texture>>& pictures,
                                             float delay) override {
        std::string names;
        for (const auto& picture : pictures) names += picture ? picture->name() + ";" : std::string("none;");
        Note("PlaySequence", entries.size(), captions.size(), "[" + names + "]", delay);
        return Busy();
    }
    // Tells only whether there was a picture, not which one.
    std::shared_ptr<IEventStep> ShowImage(const engine::Ref<engine::Texture>& image, engine::Vector2 size, float fade,
                                          bool flip) override {
        Note("ShowImage", image ? "image" : "none", size.x, size.y, fade, flip);
        return Busy();
    }
    std::shared_ptr<IEventStep> OpenShop(std::int32_t kind, std::int32_t shop, const engine::Ref<CharacterBase>& who,
                                         std::int64_t body, bool close, std::int32_t item) override {
        Note("OpenShop", kind, shop, who ? who->gameObject()->name() : "none", body, close, item);
        return Busy();
    }
};

class Screen : public engine::MonoBehaviour, public IEventScreenService {
public:
    // Empty unless a test sets it, which stands for a capture that gave no picture.
    engine::Ref<engine::RenderTexture> captured;
    std::shared_ptr<IEventStep> FadeTo(engine::Color c, float seconds) override {
        Note("FadeTo", c.r, c.g, c.b, c.a, seconds);
        return Busy();
    }
    std::shared_ptr<IEventStep> FadeFromTo(engine::Color from, engine::Color to, float seconds) override {
        Note("FadeFromTo", from.a, to.a, seconds);
        return Busy();
    }
    // Unlike Busy, this step gets no conditions. The command passes it at its next Tick and then
    // looks at CapturedTexture.
    std::shared_ptr<IEventStep> Capture(const engine::Ref<engine::Camera>&) override {
        Note("Capture");
        auto step = std::make_shared<StepHandle<>>();
        return step;
    }
    engine::Ref<engine::RenderTexture> CapturedTexture() const override { return captured; }
    std::shared_ptr<IEventStep> PlayInTransition() override {
        Note("PlayInTransition");
        return Busy();
    }
};

class Camera : public engine::MonoBehaviour, public IEventService575 {
public:
    void SetOutputCameraEnabled(bool enabled) override { Note("SetOutputCameraEnabled", enabled); }
};

// Overrides only the player lookup; every other question gets the default answer of the interface.
// The player is empty until a test sets one.
class Actors : public engine::MonoBehaviour, public IEventActorService {
public:
    engine::Ref<CharacterBase> player;
    engine::Ref<CharacterBase> GetPlayerCharacter() override { return player; }
};

class Sound : public IEventSoundService {
public:
    // The fourth number is not journaled. A line reads name, volume, delay, fade in, start, and
    // whether to wait.
    std::shared_ptr<IEventStep> PlayVoice(const std::string& name, float volume, float delay, float, float fadeIn,
                                          float start, bool wait) override {
        Note("PlayVoice", name, volume, delay, fadeIn, start, wait);
        return Busy();
    }
};

// "key" and the numbered sequence texts have texts; names: "7" is "Seven".
class Texts : public ITextResolver {
public:
    std::string Get(std::string_view key, const std::string& fallback) override {
        return key == "key" ? std::string("Keyed text") : fallback;
    }
    // Only 7 has an entry. Body 7 therefore speaks as Seven although its record says Hero, while
    // body 8 falls back to Mute from its record.
    std::string GetFromFixedTable1(std::string_view key, const std::string& fallback) override {
        return key == "7" ? std::string("Seven") : fallback;
    }
    std::string GetFromFixedTable2(std::string_view key, const std::string& fallback) override {
        // The numbers stop at entry02 and cap01. With the prefixes entry and cap, a sequence finds
        // two entries and one caption, and the fallback answers for anything after them.
        for (const char* known : {"entry01", "entry02", "cap01", "title"})
            if (key == known) return "text of " + std::string(key);
        return fallback;
    }
};

struct Services {
    // Has to stay the first member: the initializers after it add their components to this object,
    // and members are initialized in the order they are declared.
    Ref<engine::GameObject> object = engine::GameObject::Create("Services");
    Ref<Window> window = object->AddComponent<Window>();
    Ref<Screen> screen = object->AddComponent<Screen>();
    Ref<Camera> camera = object->AddComponent<Camera>();
    Ref<Actors> actors = object->AddComponent<Actors>();
    std::shared_ptr<IEventSoundService> sound = std::make_shared<Sound>();
    std::shared_ptr<EventScriptContext> context;
    CommandTypeRegistry registry;

    // A service passed in takes the place of the recording Sound, and this must happen before the
    // set is filled. Clearing the journal here gives each new Services an empty one.
    explicit Services(std::shared_ptr<IEventSoundService> soundService = nullptr) {
        if (soundService) sound = std::move(soundService);
        Journal().clear();
        EventHandlerSet set;
        set.WithMessageService(Ref<IEventMessageService>(window))
            .WithScreenService(Ref<IEventScreenService>(screen))
            .WithService575(Ref<IEventService575>(camera))
            .WithActorService(Ref<IEventActorService>(actors))
            .WithSoundService(sound)
            .WithTextResolver(std::make_shared<Texts>());
        context = set.BuildContext();
    }
    // Creates the command without running it, for tests that only ask about its properties or have
    // to load first.
    std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args) {
        return registry.Create("Script", 0, ScriptLine("", keyword, std::move(args)), context);
    }
    // Returns the command so that the test can advance, tick or question it afterwards. When none
    // was created the empty pointer is returned, and it is for the caller to check.
    std::unique_ptr<ScriptCommand> Run(const std::string& keyword, std::vector<std::string> args,
                                       PlayMode mode = PlayMode::Normal) {
        auto command = Make(keyword, std::move(args));
        if (!command) return command;
        command->Args.Reset();
        command->Execute(mode);
        return command;
    }
};

// Body 7 speaks with the voice prefix "hero" and has a portrait; body 8 has no voice.
Ref<MasterDataHost> Bodies() {
    // The commands are never handed this host and find the records without it, so a test only has
    // to make it first and keep the returned handle until its end.
    masterdata::BodyDataT hero;
    hero.Id = 7, hero.Name = "Hero", hero.SoundSetName = "hero", hero.PortraitName = "HeroFace";
    masterdata::BodyDataT mute;
    // The sound set name none makes the body silent, and leaving out PortraitName gives the empty
    // brackets in the SetSpeaker line.
    mute.Id = 8, mute.Name = "Mute", mute.SoundSetName = "none";
    return t10::Host({t10::Table<BodyData>(mdtest::DataFolder(), {hero, mute})});
}

TEST(MessageCommandsTest, SpeakerKindsPickTheNameAndPortraitAndTheOpacityIsAShare) {
    const auto host = Bodies();
    struct Case {
        std::vector<std::string> args;
        std::string call;
    };
    // The arguments are id, portrait, side, kind, variant and opacity in percent. Kind 0 is the
    // player, whatever id is given. Kind 1, or Character, ignores the portrait argument and takes
    // the name from the text table, then from the record, then from the id itself, as 99 shows.
    // Kind 2 uses id and portrait as written. An opacity of 25 becomes 0.25, and a missing one
    // becomes 1.
    const Case cases[] = {
        {{"x", "key", "true", "0", "2", "50"}, "SetPlayerSpeaker Player Player 2 1 0.5"},
        {{"7", "ignored", "false", "1"}, "SetSpeaker 7 Seven [HeroFace] 0 0 1"},
        {{"8", "ignored", "false", "Character"}, "SetSpeaker 8 Mute [] 0 0 1"},
        {{"99", "ignored", "false", "1"}, "SetSpeaker 99 99 [] 0 0 1"},
        {{"Guide", "GuideFace", "true", "2", "1", "25"}, "SetSpeaker Guide Guide [GuideFace] 1 1 0.25"},
    };
    for (const Case& c : cases) {
        Services services;
        auto command = services.Run("Speaker", c.args);
        EXPECT_FALSE(command->IsRunning());
        EXPECT_EQ(Journal(), Calls{c.call}) << c.args[0];
    }
    Services services;
    // Body 7 exists, so it is the kind 9 alone that keeps the command from setting a speaker.
    services.Run("Speaker", {"7", "", "false", "9"});
    EXPECT_TRUE(Journal().empty()) << "an unknown kind does nothing";
}

TEST(MessageCommandsTest, AMessageShowsItsTextAndTheSpeakersVoice) {
    const auto host = Bodies();
    struct Case {
        std::optional<std::string> speaker;
        std::vector<std::string> args;
        Calls calls;
    };
    // An empty speed reads as 10 and an empty fourth value as -1. The text comes from the key, not
    // from the Hi in the first argument.
    const std::string line = "ShowText Keyed text 10 -1 0 0";
    // The voice name is put together from the sound set of the speaker and the argument: hero and
    // greet give hero_greet_se. No voice plays when the argument is NONE or missing, when the body
    // has no sound set, or when the speaker is no body at all, like Guide. The last case has no
    // key and so shows Hi itself.
    const Case cases[] = {
        {"7", {"Hi", "", "", "", "key", "", "greet", "80", "0.5", "false"},
         {line, "PlayVoice hero_greet_se 80 0.5 0 0 0"}},
        {"7", {"Hi", "", "", "", "key", "", "NONE"}, {line}},
        {"7", {"Hi", "", "", "", "key"}, {line}},
        {"8", {"Hi", "", "", "", "key", "", "greet"}, {line}},
        {"Guide", {"Hi", "", "", "", "key", "", "greet"}, {line}},
        {std::nullopt, {"Hi", "20", "3", "true", "", "true"}, {"ShowText Hi 20 3 1 1"}},
    };
    for (const Case& c : cases) {
        Services services;
        services.window->speaker = c.speaker;
        auto command = services.Run("ShowMessage", c.args);
        EXPECT_EQ(Journal(), c.calls) << c.speaker.value_or("none");
        // The voice does not decide this: the command waits on the text step, which is still busy.
        EXPECT_TRUE(command->IsRunning());
    }
}

TEST(MessageCommandsTest, AMessageInSkipPlayLeavesOnlyItsBacklogEntry) {
    const auto host = Bodies();
    Services services;
    services.window->speaker = "7";
    // The same arguments would show the text and play hero_greet_se in normal play. Here neither
    // service is called and the command is finished at once.
    auto command = services.Run("ShowMessage", {"Hi", "", "", "", "key", "", "greet"}, PlayMode::Skip);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(command->IsRunning());
    BacklogRequest entry;
    // The entry can be had although no text was shown, because the command resolves the text and
    // the name for it without the window having displayed them.
    ASSERT_TRUE(command->TryGetBacklogEntry(entry));
    EXPECT_TRUE(entry.IsValid);
    EXPECT_EQ(entry.ScriptName, "Script");
    EXPECT_EQ(entry.SpeakerText, std::optional<std::string>("Seven"));
    EXPECT_EQ(entry.SpeakerKey, std::optional<std::string>("7"));
    EXPECT_FALSE(entry.Highlight);
    EXPECT_EQ(entry.MessageText, std::optional<std::string>("Keyed text"));
    EXPECT_EQ(entry.MessageKey, std::optional<std::string>("key"));

    // The speaker changes after the command has run, and the same command now gives a highlighted
    // entry. The speaker is thus read when the entry is asked for, not kept from Execute.
    services.window->speaker = std::string(IEventMessageService::PlayerSpeakerId);
    ASSERT_TRUE(command->TryGetBacklogEntry(entry));
    EXPECT_TRUE(entry.Highlight) << "the player's own line";
}

TEST(MessageCommandsTest, FadesTakeTheirAdvanceFlagFromTheSecondArgument) {
    struct Case {
        std::string keyword;
        std::vector<std::string> args;
        std::string call;
        bool advances;
    };
    // FadeOut goes from opacity 0 to 1 and FadeIn from 1 to 0. Without a second argument FadeOut
    // can be advanced and FadeIn cannot. The flag is read without regard to capitals, as TRUE
    // shows, and a missing duration is 0.
    const Case cases[] = {
        {"FadeOut", {"2", "false"}, "FadeFromTo 0 1 2", false},
        {"FadeOut", {"2"}, "FadeFromTo 0 1 2", true},
        {"FadeIn", {}, "FadeFromTo 1 0 0", false},
        {"FadeIn", {"1.5", "TRUE"}, "FadeFromTo 1 0 1.5", true},
    };
    for (const Case& c : cases) {
        Services services;
        auto command = services.Run(c.keyword, c.args);
        EXPECT_EQ(Journal(), Calls{c.call});
        command->Advance(false);
        // The fade step never ends by itself, so a command that has stopped here was ended by the
        // advance.
        EXPECT_EQ(command->IsRunning(), !c.advances) << c.keyword << " " << c.args.size();
    }
}

TEST(MessageCommandsTest, AScreenTransitionIsCutShortNeitherByAnAdvanceNorBySkipping) {
    Services services;
    auto command = services.Run("ScreenTransitionA", {});
    EXPECT_EQ(Journal(), Calls{"PlayInTransition"});
    EXPECT_EQ(command->SkipPolicy(), CommandSkipPolicy::Interactive);
    command->Advance(false);
    // The fake transition would accept being cut short, so it is the command that holds back both
    // kinds of advance.
    command->Advance(true);
    EXPECT_TRUE(command->IsRunning());
}

TEST(MessageCommandsTest, ACapturedScreenShowsAsThePictureAndAFailedCaptureEnds) {
    for (const bool captured : {false, true}) {
        Services services;
        // Set before the command runs, because the command looks for the picture once the capture
        // step is over.
        if (captured) services.screen->captured = engine::Object::New<engine::RenderTexture>(4, 4, 0);
        auto command = services.Run("ShowScreenImage", {"640", "360", "0.5"});
        // One Tick takes the command from the capture to its next step. With a picture it then
        // waits on ShowImage; without one it has nothing left to do and ends.
        command->Tick();
        EXPECT_EQ(command->IsRunning(), captured);
        EXPECT_EQ(Journal(), (captured ? Calls{"Capture", "ShowImage image 640 360 0.5 1"} : Calls{"Capture"}));
    }
}

TEST(MessageCommandsTest, AShopNeedsAPlayerCharacterAndTheEventGoesOnWithout) {
    Services services;
    // Drops messages from earlier tests, so that the count of exactly one below belongs to this
    // command.
    engine::Debug::ClearCaptured();
    auto without = services.Run("OpenShop", {"1", "3"});
    EXPECT_FALSE(without->IsRunning());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(support::Errors("OpenShop: there is no player character"), 1u);

    services.actors->player = engine::GameObject::Create("Body")->AddComponent<testsupport::RecordingCharacter>();
    // Food is handed over as kind 2. The body id 123456789012 does not fit into 32 bits, so it
    // would arrive changed if it were read as a smaller number on the way.
    auto with = services.Run("OpenShop", {"Food", "3", "123456789012", "true", "41"});
    EXPECT_EQ(Journal(), Calls{"OpenShop 2 3 Body 123456789012 1 41"});
    EXPECT_TRUE(with->IsRunning());
}

// A content folder with the numbered pictures Pic01 to Pic03.
class PictureContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time, and the tests of this
        // fixture, out of each other's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-picture-sequence-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an aborted run with the same name may have left, so that the catalog
        // describes exactly the files written below.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "pictures");
        std::string entries;
        for (const char* name : {"Pic01", "Pic02", "Pic03"}) {
            std::ofstream(root_ / "pictures" / (std::string(name) + ".json"))
                << R"({"type": "Texture2D", "name": ")" << name << R"(", "fields": {"width": 4, "height": 4}})";
            // Each picture gets its own small file and a catalog entry whose address starts with
            // Event/Animation/, the path under which the command looks for it. The comma goes in
            // front of every entry but the first, which keeps the list valid JSON.
            entries += std::string(entries.empty() ? "" : ",") + R"({"address": "Event/Animation/)" + name +
                       R"(", "type": "Texture2D", "file": "pictures/)" + name + R"(.json"})";
        }
        std::ofstream(root_ / "catalog.json") << R"({"entries": [)" << entries << "]}";
        // The data path has to point at the new folder before the catalog is initialized, and the
        // files have to be there by then.
        engine::Application::SetDataPath(root_);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Made, prepared and run, as the player starts it.
    std::unique_ptr<ScriptCommand> Prepared(Services& services, std::vector<std::string> args) {
        auto command = services.Make("PictureSequence", std::move(args));
        // The pictures load here, ahead of Execute, which then hands them to the window as they
        // are.
        const task::Task<void> load = command->LoadAsync();
        // Runs frames until the load is over, with a limit so that a load that hangs fails the
        // check below instead of blocking the test.
        Player::RunUntil([&] { return load.IsCompleted(); }, 60);
        // Holds for a failing picture and for a prefix without pictures too: neither makes the
        // load as a whole fail.
        EXPECT_EQ(load.Status(), task::TaskStatus::Succeeded);
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
        return command;
    }

    std::filesystem::path root_;
};

TEST_F(PictureContent, TheNumberedPicturesLoadInOrderWithoutTheFailedOnes) {
    struct Case {
        std::string prefix;
        const char* failing;
        std::string pictures;
    };
    // A failure in the middle does not end the search: without Pic02, Pic03 is still loaded and
    // moves up to second place. The prefix Nothing finds no picture, and the sequence still plays
    // with an empty list.
    for (const Case& c : {Case{"Pic", nullptr, "[Pic01;Pic02;Pic03;]"}, Case{"Pic", "Event/Animation/Pic02", "[Pic01;Pic03;]"},
                          Case{"Nothing", nullptr, "[]"}}) {
        if (c.failing) addressables::Addressables::SetFailingKey(c.failing);
        Services services;
        auto command = Prepared(services, {"", "", "entry", "", c.prefix, "cap"});
        EXPECT_EQ(Journal(), (Calls{"FadeTo 1 1 1 0.7 0.5", "PlaySequence 2 1 " + c.pictures + " 0"}));
        // The end of the script has to give the pictures back. Pic01 is loaded in two of the three
        // cases, and its count must be 0 after each of them.
        command->OnScriptEnd();
        EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Animation/Pic01"), 0);
        // The failing key is kept outside this test's objects, so it is taken back before the next
        // case can meet it.
        if (c.failing) addressables::Addressables::SetFailingKey(c.failing, false);
    }
}

TEST_F(PictureContent, ACaptionShowsFirstAndTheTintLiftsWhenItEnds) {
    Services services;
    // The first argument is the key of the caption. It has a text, so the fallback beside it is
    // not used, and the sequence starts with a delay of 2.5 where it had 0 without a caption.
    auto command = Prepared(services, {"title", "Fallback", "", "", "Pic"});
    EXPECT_EQ(Journal(), (Calls{"FadeTo 1 1 1 0.7 0.5", "ShowTimedText text of title 3 0.5",
                                "PlaySequence 0 0 [Pic01;Pic02;Pic03;] 2.5", "SetOutputCameraEnabled 0"}));
    EXPECT_EQ(command->SkipPolicy(), CommandSkipPolicy::Interactive);
    // From here on the journal holds only what the end of the caption brings about. The first
    // question finds the caption still showing and must write nothing.
    Journal().clear();
    EXPECT_TRUE(command->IsRunning());
    EXPECT_TRUE(Journal().empty());
    // Ends the caption alone. The sequence step is still busy, so the command keeps running while
    // the tint fades out.
    services.window->timed->Advance();
    EXPECT_TRUE(command->IsRunning());
    EXPECT_EQ(Journal(), (Calls{"FadeTo 0 0 0 0 0.25", "SetOutputCameraEnabled 0"}));
    // IsRunning is asked again and again during play, so the fade back must not start anew with
    // each question.
    command->IsRunning();
    EXPECT_EQ(Journal().size(), 2u) << "once";
}

TEST(MessageCommandsTest, TheOverridesOfTheCommands) {
    struct Case {
        const char* keyword;
        bool advances;
        CommandSkipPolicy skip;
        bool holds;
        std::int32_t panel;
    };
    const auto I = CommandSkipPolicy::Interactive, S = CommandSkipPolicy::Standard, O = CommandSkipPolicy::Skippable;
    // The columns are keyword, whether an advance is let through, the skip policy, whether fast
    // forward is held, and the panel number. Only ShowScreenImage and AuxToggle hold fast forward.
    const Case cases[] = {
        {"CaptionText", false, S, false, 16},   {"ShowSprite", true, S, false, 16},
        {"ShowScreenImage", true, S, true, 0},  {"ShowObject", false, O, false, 16},
        {"PictureSequence", false, I, false, 16}, {"CloseSequence", true, I, false, 16},
        {"CloseSequenceNow", true, I, false, 16}, {"ShowTutorial", false, I, false, 0},
        {"OpenShop", false, I, false, 0},       {"ScreenTransitionB", false, I, false, 16},
        {"MoveCamera", false, S, false, 16},    {"CameraLensShift", false, S, false, 16},
        {"ShakeCamera", false, S, false, 16},   {"AuxToggle", true, S, true, 16},
        {"PlaySound", true, O, false, 16},      {"PlayVoice", true, O, false, 16},
        {"PlayMusic", true, S, false, 16},      {"ScreenOverlayA", true, S, false, 16},
    };
    // One Services is enough for all rows, because the commands are made without arguments and
    // never executed, so these answers may not depend on either.
    Services services;
    for (const Case& c : cases) {
        auto command = services.Make(c.keyword, {});
        ASSERT_TRUE(command) << c.keyword;
        EXPECT_EQ(command->CanAdvance(), c.advances) << c.keyword;
        EXPECT_EQ(command->SkipPolicy(), c.skip) << c.keyword;
        EXPECT_EQ(command->HoldsFastForward(), c.holds) << c.keyword;
        EXPECT_EQ(command->PanelKind(), c.panel) << c.keyword;
    }
}

// Through the player in skip play: the sound effect and the voice lines are passed over, the music
// line runs.
TEST(MessageCommandsTest, SkipPlayPassesOverSoundsAndVoicesButNotMusic) {
    // Returns steps that are already over, so that the script moves on by itself and no line has
    // to be advanced.
    struct Recording : IEventSoundService {
        std::shared_ptr<IEventStep> PlayMusic(const std::string& name, float, float, float, float, float,
                                              float) override {
            Note("PlayMusic", name);
            return EmptyEventStep::Instance();
        }
        std::shared_ptr<IEventStep> PlayEffect(const std::string& name, float, float, float, float, float,
                                               float) override {
            Note("PlayEffect", name);
            return EmptyEventStep::Instance();
        }
        std::shared_ptr<IEventStep> PlayVoice(const std::string& name, float, float, float, float, float,
                                              bool) override {
            Note("PlayVoice", name);
            return EmptyEventStep::Instance();
        }
    };
    Player::SetFrameRate(60);
    const auto player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    // Starts from the player's own services and replaces only the sound, so the script otherwise
    // runs as it does in play.
    EventHandlerSet handlers = *player->Context();
    handlers.WithSoundService(std::make_shared<Recording>());
    player->BindContext(handlers);
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName("SkippedSounds");
    // The mode is set only after Play has begun. The first line makes no sound, so it leaves
    // nothing in the journal whichever mode it meets.
    script->Lines = {ScriptLine("", "EmptyCommandA", {}), ScriptLine("", "PlaySound", {"se_a"}),
                     ScriptLine("", "PlayVoice", {"vo_b"}), ScriptLine("", "PlayMusic", {"bgm_c"})};
    for (PlayMode mode : {PlayMode::Skip, PlayMode::Normal}) {
        // No Services is built in this test, so the lines of the skipped run have to be cleared
        // before the normal one.
        Journal().clear();
        ASSERT_TRUE(player->Play(script, true));
        player->SetPlayMode(mode, true);
        Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 600);
        // The normal run is the counterpart: it shows that the effect and the voice do reach the
        // service when they are not passed over.
        EXPECT_EQ(Journal(), mode == PlayMode::Skip ? Calls{"PlayMusic bgm_c"}
                                                    : (Calls{"PlayEffect se_a", "PlayVoice vo_b", "PlayMusic bgm_c"}));
    }
}

// The mixer commands on the sound service: a share of the volume saved at the script's start.
TEST(MessageCommandsTest, AMixerVolumeIsAShareOfTheSavedOneInWholeNumbers) {
    // Set up before the asset manager, which reads its catalog and mixer from this content.
    testing::AudioContent content;
    const Ref<AssetManager> assets =
        testing::AudioContent::MakeReadyManager(testing::AudioContent::CopyOfBundledCatalog(),
                                                testing::AudioContent::BundledMixer());
    struct Case {
        int saved, percent, set;
    };
    // The share is worked out in percent and kept whole: 50 percent of 80 is 40, and 33 percent of
    // 10 is 3.3, which is stored as 3.
    for (const Case& c : {Case{80, 50, 40}, Case{10, 33, 3}, Case{80, 100, 80}}) {
        auto manager = std::make_shared<SoundVolumeManager>();
        assets->Settings().SetChannel2Volume(c.saved);
        // This is the moment the volume is saved, so the setting has to be made before it.
        manager->OnScriptStart({}, false);
        Services services(manager);
        services.Run("SetMixerVolume2", {std::to_string(c.percent)});
        EXPECT_EQ(assets->Settings().GetChannel2Volume(), c.set) << c.saved << " " << c.percent;
        // A second change before the restore: what comes back must be the volume from the script's
        // start, 80 in the first case, and not the 40 set in between.
        services.Run("SetMixerVolume2", {"10"});
        services.Run("RestoreMixerVolume2", {});
        EXPECT_EQ(assets->Settings().GetChannel2Volume(), c.saved);
    }
}

}  // namespace message_commands_test
}  // namespace orvane
