/*
 * Lets a test play the reel minigame both as its event script and as the player, on a scene the
 * test owns. ReelContent writes the data files to a temporary folder and points the process-wide
 * services at it; ReelWorld::Start installs that content first, then builds input, HUD,
 * characters, controller and screen, and runs one frame. Rows and captions are read during
 * Install, so a test changes them before Start. The driving helpers then send an event to the
 * controller, run frames until Mode shows the expected phase, and take the answer flag. They build
 * on each other, and each expects the phase the previous step left behind.
 */
#pragma once
// A reel minigame scene on the virtual clock: its own content folder (the combination, bonus and
// gauge tables, the result captions, the point-face pictures), the UI map on a gamepad, a HUD with
// its camera and extra object, two registered characters, the main camera, the controller with its
// camera, dice rig and stage, and the whole screen (prompt, menu, gauge, result, counter).
#include "flow/minigame/ReelDiceAnimationEvents.h"
#include "flow/minigame/ReelGameController.h"
#include "flow/minigame/ReelTables.h"
#include "field/objects/SceneObjectDirectory.h"
#include "masterdata/tables/GaugeData.h"
#include "masterdata/tables/GaugeTypeData.h"
#include "masterdata/tables/YakuData.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/localization/StringTableCache.h"
#include "flow/minigame/LocalizedAssetCache.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/menu/reel/ReelChoicePanel.h"
#include "ui/menu/reel/ReelGameGauge.h"
#include "ui/menu/reel/ReelGameMenuPanel.h"
#include "ui/menu/reel/ReelGamePanel.h"
#include "ui/menu/reel/ReelGameUi.h"
#include "ui/menu/reel/ReelMoneyCounter.h"
#include "ui/menu/reel/ReelResultPanel.h"

#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/Catalogs.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/audio/MediaAssets.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "localization/LocalizationSettings.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/MaskableGraphic.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace reel_fixture {

using namespace engine;
using orvane::ReelGamePhase;

// Faces left out stay 0, as for the kinds that are drawn without a fixed triple. A weight of 0
// does not rule a row out: a bonus row for the same kind can still give it weight.
inline orvane::masterdata::YakuDataT Yaku(int32_t id, int32_t kind, int32_t weight, int32_t f1 = 0, int32_t f2 = 0,
                                          int32_t f3 = 0) {
    orvane::masterdata::YakuDataT t;
    t.Id = id, t.Kind = static_cast<orvane::YakuKind>(kind), t.Weight = weight, t.Face1 = f1, t.Face2 = f2, t.Face3 = f3;
    return t;
}

// The key goes into Variant and is matched against the controller's TableKey. For example Bonus(4,
// 13, 0, 3, 1) gives kind 3 one extra weight when the table key is 13 and the needle stopped in
// zone 0.
inline orvane::masterdata::GaugeTypeDataT Bonus(int32_t id, int32_t key, int32_t zone, int32_t kind, int32_t bonus) {
    orvane::masterdata::GaugeTypeDataT t;
    t.Id = id, t.Variant = key, t.Zone = zone, t.Yaku = static_cast<orvane::YakuKind>(kind), t.WeightBonus = bonus;
    return t;
}

// The widths are percentages of the whole gauge, from the innermost band outwards, and they add up
// from the middle: 10, 20, 30, 40 end at 10, 30, 60 and 100 percent.
inline orvane::masterdata::GaugeDataT Widths(int32_t id, int32_t w0, int32_t w1, int32_t w2, int32_t w3) {
    orvane::masterdata::GaugeDataT t;
    t.Id = id, t.Zone0Width = w0, t.Zone1Width = w1, t.Zone2Width = w2, t.Zone3Width = w3;
    return t;
}

// The master data, the captions and pictures, in a folder of the test's own.
class ReelContent {
public:
    // The one row holds the one positive weight, so a test that leaves the tables alone gets kind
    // 0 with the faces 6, 6, 6 from its draws.
    std::vector<orvane::masterdata::YakuDataT> yaku{Yaku(1, 0, 1, 6, 6, 6)};
    // Empty by default, which leaves the draw to the weights of the combination rows alone.
    std::vector<orvane::masterdata::GaugeTypeDataT> bonuses;
    std::vector<orvane::masterdata::GaugeDataT> gauges{Widths(1, 10, 20, 30, 40)};
    // Entries of the caption table; a test may empty it.
    std::map<std::string, std::string> captions{{orvane::ReelResultPanel::GainCaptionKey, "You win"},
                                                {orvane::ReelResultPanel::LossCaptionKey, "You lose"}};

    // Must run inside a test body, because current_test_info() returns null when no test is
    // running. A ReelWorld holds this object by value, so the same goes for it.
    ReelContent() {
        // The process id keeps test processes that run side by side apart, and the test name
        // separates the tests within one process.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-reel-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left.
        // Without this, copy_file below would fail, as it refuses an existing target by default.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "localization" / "en");
        std::filesystem::create_directories(root_ / "tables");
        std::filesystem::copy_file(std::filesystem::path(ORVANE_TEST_CONTENT) / "localization" / "settings.json",
                                   root_ / "localization" / "settings.json");
    }
    ~ReelContent() { std::filesystem::remove_all(root_); }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    ReelContent(const ReelContent&) = delete;
    ReelContent& operator=(const ReelContent&) = delete;

    // The address of the point-face picture of a face.
    static std::string PointFaceAddress(int32_t face) { return "reel/point" + std::to_string(face); }

    // Writes all files first and starts the services afterwards, since they read the files as they
    // initialize. Each asynchronous step is waited for, so everything is loaded when this returns.
    void Install() {
        nlohmann::json sprites = nlohmann::json::array();
        nlohmann::json faces = nlohmann::json::object();
        // A picture is found in two steps. Face 3 is looked up as "3" in the point-face table,
        // which gives the address "reel/point3", and the catalog leads from that address to
        // sprites/point3.json.
        for (int32_t face = 1; face <= 6; ++face) {
            const std::string address = PointFaceAddress(face);
            const std::string file = "sprites/point" + std::to_string(face) + ".json";
            Write(file, nlohmann::json{{"type", "Sprite"}, {"name", address}, {"fields", {{"rect", {0, 0, 64, 64}}}}}.dump());
            sprites.push_back({{"address", address}, {"type", "Sprite"}, {"file", file}});
            faces[std::to_string(face)] = address;
        }
        // The main catalog is empty but has to exist for the initialization; the pictures come
        // from the second catalog, loaded after it.
        Write("catalog.json", nlohmann::json{{"entries", nlohmann::json::array()}}.dump());
        Write("reel-catalog.json", nlohmann::json{{"entries", sprites}}.dump());
        Write(std::string("localization/en/") + orvane::ReelResultPanel::CaptionTable + ".json",
              nlohmann::json{{"type", "string"}, {"entries", captions}}.dump());
        Write(std::string("localization/en/") + orvane::ReelResultPanel::PointFaceTable + ".json",
              nlohmann::json{{"type", "asset"}, {"entries", faces}}.dump());
        std::vector<orvane::MasterDataEntry> tables;
        Table<orvane::YakuData>(yaku, tables);
        Table<orvane::GaugeTypeData>(bonuses, tables);
        Table<orvane::GaugeData>(gauges, tables);

        // Fixes the length of a frame, so that step counts in the tests can be read as time: 60
        // steps are one second, and the default limit of 600 frames is ten.
        Player::SetFrameRate(60);
        // Has to come before the catalogs are loaded, because their names are given relative to
        // this folder.
        Application::SetDataPath(root_.string());
        MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        addressables::Addressables::LoadContentCatalogAsync("reel-catalog.json").WaitForCompletion();
        localization::LocalizationSettings::SetContentFolder((root_ / "localization").string());
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        // The caches outlive a single test. Emptying them makes the captions and pictures come
        // from this folder and not from the one an earlier test in the process used.
        orvane::StringTableCache::ReleaseAll();
        orvane::LocalizedAssetCache::ReleaseAll();
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", tables)}));
    }

private:
    // Row cannot be deduced from the argument, whose type is nested inside it, so callers name it.
    // The file is called after the row's table, and its entry is appended to the list that the
    // tables catalog is built from.
    template <class Row>
    void Table(const std::vector<typename Row::Table::NativeTableType>& rows, std::vector<orvane::MasterDataEntry>& out) {
        const std::string file = std::string(Row::TableName) + ".bytes";
        mdtest::WriteFile(root_ / "tables" / file, mdtest::ListBytes<Row>(rows));
        out.push_back(mdtest::Entry(file));
    }
    // Creates the parent folder on the way, which is how "sprites" comes into being. The stream is
    // a temporary, so the file is flushed and closed by the end of the statement and can be read
    // at once.
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    // Held as a member so that the master data host lives as long as the content does.
    Ref<orvane::MasterDataHost> host_;
};

// A null parent leaves the object at the root of the scene. The false passed to SetParent keeps
// the local placement as it is and does not preserve the world position.
inline Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent, bool rect = true) {
    auto object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transformPtr(), false);
    if (rect) ui::EnsureRectTransform(object.get());
    return object;
}

inline Ref<ui::Image> ImageOn(const std::string& name, const Ref<GameObject>& parent) {
    return Child(name, parent)->AddComponent<ui::Image>();
}

// The index is the digit, so element 7 of the "menu" set is named "menu7". Tests rely on this when
// they compare the sprite of a slot with the set by index.
inline std::vector<Ref<Sprite>> DigitSprites(const std::string& prefix) {
    std::vector<Ref<Sprite>> sprites;
    for (int digit = 0; digit < 10; ++digit) {
        auto sprite = Sprite::Create(nullptr, Rect(0, 0, 16, 24), Vector2(0.5f, 0.5f));
        sprite->set_name(prefix + std::to_string(digit));
        sprites.push_back(sprite);
    }
    return sprites;
}

// One layer of the named states, each playing a one-second clip once.
inline std::shared_ptr<RuntimeAnimatorController> StatesController(const std::vector<std::string>& states,
                                                                   const nlohmann::json& parameters = nlohmann::json::array(),
                                                                   const nlohmann::json& events = nlohmann::json::object()) {
    // The list of states must not be empty: its first name becomes the default state. Events are
    // keyed by state name, and a state without an entry gets a plain clip.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& state : states) {
        nlohmann::json clip{{"length", 1.0}, {"loop", false}};
        // The check is needed because events is const, and reading a missing key from a const json
        // object is undefined.
        if (events.contains(state)) clip["events"] = events[state];
        list.push_back({{"name", state}, {"clip", clip}});
    }
    return AnimatorControllerLoader::Load(nlohmann::json{
        {"name", "Reel"},
        {"parameters", parameters},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", states.front()}, {"states", list}}}}});
}

// The scene around the game.
struct ReelWorld {
    // Declared first and therefore destroyed last, so the content folder is still there while the
    // other members are torn down.
    ReelContent content;
    inputsys::Gamepad* pad = nullptr;
    Ref<ui::EventSystem> events;
    Ref<Camera> mainCamera;
    Ref<Camera> hudCamera;
    Ref<orvane::HudRoot> hud;
    Ref<GameObject> hudExtra;
    Ref<orvane::SceneObjectDirectory> directory;
    std::unique_ptr<chartest::CharacterRig> hero;
    std::unique_ptr<chartest::CharacterRig> bystander;
    std::shared_ptr<orvane::ItemService> items = std::make_shared<orvane::ItemService>();

    Ref<orvane::ReelGameController> game;
    Ref<Camera> minigameCamera;
    Ref<Animator> diceAnimator;
    std::vector<Ref<Transform>> dice;
    Ref<GameObject> stage;

    Ref<GameObject> screen;
    Ref<orvane::ReelGameUi> ui;
    Ref<orvane::ReelGamePanel> panel;
    Ref<orvane::ReelChoicePanel> prompt;
    Ref<orvane::ReelGameMenuPanel> menu;
    Ref<orvane::ReelGameGauge> gauge;
    Ref<ui::Image> stopEffect;
    Ref<orvane::ReelResultPanel> result;
    Ref<orvane::ReelMoneyCounter> counter;
    std::vector<Ref<Sprite>> menuDigits = DigitSprites("menu");
    std::vector<Ref<Sprite>> gainDigits = DigitSprites("gain");
    std::vector<Ref<Sprite>> lossDigits = DigitSprites("loss");
    // The roll clip reports its end at 0.9 of its one second, that is 54 frames after the start at
    // 60 frames a second. The variant switches are Bool parameters, one for each name the
    // controller lists.
    std::shared_ptr<RuntimeAnimatorController> diceController = StatesController(
        {"Idle", orvane::ReelGameController::RollStateName},
        [] {
            nlohmann::json parameters = nlohmann::json::array();
            for (const char* name : orvane::ReelGameController::RollVariantParameters)
                parameters.push_back({{"name", name}, {"type", "Bool"}});
            return parameters;
        }(),
        {{orvane::ReelGameController::RollStateName,
          {{{"function", orvane::ReelDiceAnimationEvents::RollEndedEvent}, {"time", 0.9}}}}});
    std::shared_ptr<RuntimeAnimatorController> choiceController = StatesController(
        {orvane::ReelChoiceSelection::NormalStateName, orvane::ReelChoiceSelection::HighlightedStateName});
    std::shared_ptr<RuntimeAnimatorController> pulseController = StatesController(
        {"Rest", orvane::ReelGameGauge::PulseStateName, orvane::ReelGameGauge::PulseAccentStateName});

    // Builds the scene with the balance in the wallet; the tables may be changed before.
    void Start(int32_t balance = 50000) {
        // Comes before any object is created, so that components find the catalogs, captions and
        // tables loaded when they wake.
        content.Install();
        orvane::InputHub::Initialize("");
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        // The hub is told about the pad directly, so the tests need no first button press to
        // select the device.
        orvane::InputHub::SetCurrentDevice(pad);
        events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        orvane::SelectableNavigation::Instance()->SetIsActive(true);

        auto mainObject = GameObject::Create("Main Camera");
        mainObject->set_tag("MainCamera");
        mainCamera = mainObject->AddComponent<Camera>();
        auto hudObject = GameObject::Create("Hud");
        // Kept inactive until the camera and the manager are assigned, so that whatever runs on
        // activation finds its references set. The manager and the game object below follow the
        // same pattern.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<orvane::HudRoot>();
        hudCamera = GameObject::Create("HudCamera")->AddComponent<Camera>();
        hud->uiCamera = hudCamera;
        auto managerObject = GameObject::Create("HudManager");
        managerObject->SetActive(false);  // its show sequence plays no part here
        hud->manager = managerObject->AddComponent<orvane::HudPopupSequencer>();
        hudExtra = GameObject::Create("HudExtra");
        hud->manager->extraObject = hudExtra;
        hudObject->SetActive(true);

        directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        hero = std::make_unique<chartest::CharacterRig>("Hero", Vector3(0, 0, 0));
        bystander = std::make_unique<chartest::CharacterRig>("Bystander", Vector3(3, 0, 0));
        // Both characters are registered, because the game freezes and releases the characters it
        // finds through the directory.
        directory->Registry->RegisterCharacter(hero->character, "hero");
        directory->Registry->RegisterCharacter(bystander->character, "bystander");
        // Publishes this world's item service as the global one. The wallet the game pays from and
        // the one Balance() reads are therefore the same.
        orvane::GlobalGameState::SetItems(items);
        items->Wallet().Add(balance);

        auto gameObject = GameObject::Create("ReelGame");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<orvane::ReelGameController>();
        minigameCamera = GameObject::Create("ReelCamera")->AddComponent<Camera>();
        // The starting field of view, which differs from the 24 degrees expected during the
        // payout, so the zoom can be seen to have happened.
        minigameCamera->set_fieldOfView(27.0f);
        game->MinigameCamera = minigameCamera;
        auto rig = GameObject::Create("DiceRig");
        diceAnimator = rig->AddComponent<Animator>();
        // The world's shared_ptr keeps the controller alive; the animator is handed a Ref made
        // from the raw pointer.
        diceAnimator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(diceController.get()));
        // The dice rest until a roll, which enables the animator. Leaving the game disables it
        // again.
        diceAnimator->set_enabled(false);
        // Sits on the same object as the animator, since that is where clip events are delivered.
        // It passes the end of the roll on to the game, which then clears IsRolling.
        rig->AddComponent<orvane::ReelDiceAnimationEvents>()->Controller = game;
        game->DiceAnimator = diceAnimator;
        // The order of DieNames becomes the order of the dice, so index 0 is the first die both in
        // the game and in the tests.
        for (const char* name : orvane::ReelTables::DieNames) {
            auto die = GameObject::Create(name);
            die->transform()->SetParent(rig->transformPtr(), false);
            dice.push_back(die->transform());
        }
        game->Dice = dice;
        // Not assigned to the game: Begin has to find the stage by this name, also when an earlier
        // exit has hidden it.
        stage = GameObject::Create(orvane::ReelGameController::StageRootName);
        gameObject->SetActive(true);

        BuildScreen();
        // One frame lets the freshly activated components start before the test looks at them.
        Player::Step();
    }

    // Builds the tree under an inactive screen and activates it at the very end. The panels would
    // otherwise wake with references still empty.
    void BuildScreen() {
        screen = GameObject::Create("ReelScreen");
        ui::EnsureRectTransform(screen.get());
        screen->SetActive(false);
        ui = screen->AddComponent<orvane::ReelGameUi>();
        panel = screen->AddComponent<orvane::ReelGamePanel>();
        ui->panel = panel;

        auto promptObject = Child("Prompt", screen);
        promptObject->SetActive(false);
        prompt = promptObject->AddComponent<orvane::ReelChoicePanel>();
        prompt->choice1 = Choice("PromptYes", promptObject);
        prompt->choice2 = Choice("PromptNo", promptObject);
        prompt->choiceAnimators = {ChoiceAnimator(prompt->choice1), ChoiceAnimator(prompt->choice2)};
        // One panel serves both the leave prompt and the continue prompt, which is why the tests
        // answer both through prompt.
        panel->base = prompt;

        auto menuObject = Child("Menu", screen);
        menu = menuObject->AddComponent<orvane::ReelGameMenuPanel>();
        for (int i = 1; i <= orvane::ReelGameMenuPanel::PartCount; ++i)
            menu->parts.push_back(Child("Part" + std::to_string(i), menuObject));
        menu->choice1 = Choice("MenuYes", menuObject);
        menu->choice2 = Choice("MenuNo", menuObject);
        menu->choiceAnimators = {ChoiceAnimator(menu->choice1), ChoiceAnimator(menu->choice2)};
        auto strip = Child("Strip", menuObject);
        menu->strip = Ref<ui::RectTransform>(ui::EnsureRectTransform(strip.get()));
        // The width is the distance the strip moves for one digit. Starting at x 300, a cursor on
        // digit 2 puts it at 300 - 2 * 120 = 60.
        menu->strip->set_sizeDelta(Vector2(120, 40));
        menu->strip->set_localPosition(Vector3(300, 20, 0));
        menu->digitSprites = menuDigits;
        // Slot 0 shows the hundreds, slot 1 the thousands and slot 2 the ten thousands, in the
        // order of the bet's digits.
        for (int i = 0; i < orvane::ReelGameMenuPanel::DigitSlotCount; ++i)
            menu->digits.push_back(ImageOn("Digit" + std::to_string(i), menuObject));
        panel->menu = menu;

        auto gaugeObject = Child("Gauge", screen);
        gaugeObject->SetActive(false);
        gauge = gaugeObject->AddComponent<orvane::ReelGameGauge>();
        gauge->needle = Child("Needle", gaugeObject)->transform();
        stopEffect = ImageOn("StopEffect", gaugeObject);
        gauge->stopEffect = stopEffect;
        for (int i = 0; i < 5; ++i) {
            auto mask = Child("Band" + std::to_string(i), gaugeObject)->AddComponent<ui::RectMask2D>();
            mask->set_padding(Vector4(1, 2, 3, 4));
            gauge->zoneMasks.push_back(mask);
        }
        gauge->startMarker = Child("StartMarker", gaugeObject)->transform();
        auto tinted = ImageOn("Tinted", gaugeObject);
        tinted->set_color(Color(0.2f, 0.4f, 0.6f, 0.0f));
        gauge->tintedGraphics = {tinted};
        for (int i = 0; i < 3; ++i) {
            auto pulse = Child("Pulse" + std::to_string(i), gaugeObject)->AddComponent<Animator>();
            pulse->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(pulseController.get()));
            gauge->pulseAnimators.push_back(pulse);
        }
        panel->gauge = gauge;

        auto resultObject = Child("Result", screen);
        result = resultObject->AddComponent<orvane::ReelResultPanel>();
        result->bannerKind0 = Child("Banner0", resultObject);
        result->bannerKind1 = Child("Banner1", resultObject);
        result->bannerKind2 = Child("Banner2", resultObject);
        result->bannerKind3 = Child("Banner3", resultObject);
        result->bannerKind4 = Child("Banner4", resultObject);
        result->bannerKind5 = Child("Banner5", resultObject);
        result->bannerKind6 = Child("Banner6", resultObject);
        result->pointImage = ImageOn("PointFace", resultObject);
        for (int i = 0; i < 6; ++i) result->digitSlots.push_back(ImageOn("Amount" + std::to_string(i), resultObject));
        result->gainSprites = gainDigits;
        result->lossSprites = lossDigits;
        result->caption = Child("Caption", resultObject)->AddComponent<ui::TextMeshProUGUI>();
        result->prompt = Child("ResultPrompt", resultObject);
        result->winFrame = Child("WinFrame", resultObject);
        result->lossFrame = Child("LossFrame", resultObject);
        // The result object itself stays active, so its banners, frames and slots have to be
        // hidden explicitly before the screen first shows.
        result->HideAll();
        panel->result = result;

        auto counterObject = Child("Counter", screen);
        counter = counterObject->AddComponent<orvane::ReelMoneyCounter>();
        for (int i = 0; i < 6; ++i) {
            auto slot = ImageOn("Balance" + std::to_string(i), counterObject);
            // Slots stand 20 units apart, from x 0 for the first to x 100 for the sixth. The
            // total's slots use the same spacing 40 units lower.
            slot->transform()->set_localPosition(Vector3(20.0f * static_cast<float>(i), 0, 0));
            counter->balanceSlots.push_back(slot);
        }
        for (int i = 0; i < 8; ++i) {
            auto slot = ImageOn("Total" + std::to_string(i), counterObject);
            slot->transform()->set_localPosition(Vector3(20.0f * static_cast<float>(i), -40, 0));
            counter->totalSlots.push_back(slot);
        }
        // Balance and total each get a material of their own, so a change to one set of digits
        // leaves the other alone.
        counter->balanceMaterial = Object::New<Material>();
        counter->balanceMaterial->set_name("BalanceDigits");
        counter->totalMaterial = Object::New<Material>();
        counter->totalMaterial->set_name("TotalDigits");
        counter->minusSign = Child("Minus", counterObject)->transform();
        panel->counter = counter;
        screen->SetActive(true);
    }

    Ref<GameObject> Choice(const std::string& name, const Ref<GameObject>& parent) {
        auto object = Child(name, parent);
        object->AddComponent<ui::Image>();
        object->AddComponent<ui::Button>();
        return object;
    }
    // Adds the animator to the choice's own object, so it must be called once for each choice and
    // after Choice() has created it.
    Ref<Animator> ChoiceAnimator(const Ref<GameObject>& choice) {
        auto animator = choice->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(choiceController.get()));
        return animator;
    }

    // ---- driving ----
    int32_t Balance() const { return items->Wallet().Balance(); }
    // The pad goes back to the centre in a frame of its own, so two calls in a row count as two
    // presses and not as one held direction. Each call takes two frames.
    void Press(float x, float y) {
        pad->dpad().QueueValue({x, y});
        Player::Step();
        pad->dpad().QueueValue({0.0f, 0.0f});
        Player::Step();
    }
    void Confirm() { Tap(pad->buttonSouth()); }
    void Cancel() { Tap(pad->buttonEast()); }
    // Takes two frames, one pressed and one released. Time counted after a tap therefore starts a
    // little later than the press itself.
    static void Tap(inputsys::ButtonControl& button) {
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }
    // The script's side: sends the event, then waits (at most the frames) until the game shows the
    // phase and raises an answer; true for yes, false for no. Takes the answer as a script does.
    bool SendAndAwait(ReelGamePhase event, ReelGamePhase phase, int frames = 600) {
        game->SendEvent(event);
        return AwaitAnswer(phase, frames);
    }
    bool AwaitAnswer(ReelGamePhase phase, int frames = 600) {
        // The phase and the flag are checked together, so an answer raised in another phase does
        // not end the wait.
        const bool answered = Player::RunUntil(
            [&] { return game->Mode() == static_cast<int32_t>(phase) && (game->AnswerYes || game->AnswerNo); }, frames);
        // A timeout also makes the function return false, so this expectation is what tells it
        // from a real no. It cannot be an ASSERT, which needs a function returning void.
        EXPECT_TRUE(answered) << "no answer in phase " << static_cast<int32_t>(phase);
        const bool yes = game->AnswerYes;
        // Clears just the flag that was read, so the next wait cannot pick up an old answer. If
        // both flags were up, yes would win and no would stay set.
        if (yes) game->AnswerYes = false;
        else game->AnswerNo = false;
        return yes;
    }
    // Waits for the phase alone and leaves the answer flags untouched. Use it where the player
    // still has to act before an answer can come.
    void SendAndShow(ReelGamePhase event, ReelGamePhase phase, int frames = 600) {
        game->SendEvent(event);
        EXPECT_TRUE(Player::RunUntil([&] { return game->Mode() == static_cast<int32_t>(phase); }, frames))
            << "phase " << static_cast<int32_t>(phase) << " not shown";
    }
    // Begin, bet entry of the digits (d0 hundreds, d1 thousands, d2 ten thousands), confirmed.
    void EnterBet(int32_t d0, int32_t d1, int32_t d2) {
        // Expects the bet entry with all digits at 0 and the cursor on the hundreds. Each digit is
        // at most 9, since a tenth press wraps to 0. EnterBet(3, 2, 1) makes 300, then 10,300,
        // then 12,300. The balance must cover the sum, or the bet is lowered to fit, and a sum of
        // 0 is not confirmed.
        for (int32_t i = 0; i < d0; ++i) Press(0, 1);
        Press(1, 0);  // to d2
        for (int32_t i = 0; i < d2; ++i) Press(0, 1);
        Press(1, 0);  // to d1
        for (int32_t i = 0; i < d1; ++i) Press(0, 1);
        Confirm();
    }
    // A new game with the bet entered and confirmed in the menu: the script's steps up to phase 3.
    void BetAndConfirm(int32_t d0, int32_t d1, int32_t d2, int32_t tableKey = 1) {
        // For a fresh game. While one is running, Begin keeps it and changes the table key, so a
        // further round starts from the bet entry without this helper.
        game->Begin(tableKey);
        SendAndShow(ReelGamePhase::BetEntry, ReelGamePhase::BetEntry);
        EnterBet(d0, d1, d2);
        EXPECT_TRUE(AwaitAnswer(ReelGamePhase::BetEntry));
        SendAndShow(ReelGamePhase::BetConfirm, ReelGamePhase::BetConfirm);
        menu->ChooseYes();
        EXPECT_TRUE(AwaitAnswer(ReelGamePhase::BetConfirm));
    }
    // The stake, the gauge stopped where the needle stands, the roll and the result: the result's answer.
    bool StakeToResult() {
        // Can follow a confirmed bet, and also an AfterResult that asks for another roll; the
        // stake is taken again in that case.
        SendAndShow(ReelGamePhase::Stake, ReelGamePhase::Stake);
        SendAndShow(ReelGamePhase::Gauge, ReelGamePhase::Gauge);
        Player::Step();  // the gauge has started
        // Pressed right after the start, while the needle is still near the middle, so the round
        // counts as zone 0.
        Confirm();
        EXPECT_TRUE(AwaitAnswer(ReelGamePhase::Gauge));
        // The roll must answer yes whatever was drawn. Win or loss shows in the answer to the
        // result alone.
        EXPECT_TRUE(SendAndAwait(ReelGamePhase::Roll, ReelGamePhase::Roll));
        return SendAndAwait(ReelGamePhase::Result, ReelGamePhase::Result);
    }
};

}  // namespace reel_fixture
