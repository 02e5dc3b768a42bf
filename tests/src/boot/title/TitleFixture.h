#pragma once
// The bundled intro and title scenes over a booted game (the boot fixture's content and user data
// folder): booting on a scene, pressing keys and clicking, counting interface sounds.
#include "src/boot/BootFixture.h"

#include "boot/title/IntroSequence.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/title/TitleMenu.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "sound/SoundManager.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/tmp/TMP_Text.h"

#include <algorithm>
#include <string>

namespace titletest {

class TitleTest : public boottest::BootTest {
protected:
    // The master data, as the runner reads it before the start-up: maps for the continue route,
    // the start map and bodies for a new game.
    void SetUp() override {
        BootTest::SetUp();
        const auto set = addressables::Addressables::LoadAssetAsync<orvane::MasterDataCatalogSet>(
                             orvane::MasterDataHost::CatalogSetAddress)
                             .WaitForCompletion();
        ASSERT_TRUE(set);
        orvane::MasterDataHost::Create(set)->Initialize();
    }

    // The engine's start-up on the scene; then frames until the boot has ended.
    static void BootOn(const std::string& scene) {
        engine::RuntimeInitialize::RunBeforeFirstScene();
        engine::SceneManager::LoadScene(scene);
        engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
        ASSERT_TRUE(StepUntilBootEnds());
        ASSERT_TRUE(orvane::BootComponent::IsBooted());
    }
    // A booted game on the title scene once the asset preload is done (as the intro leaves it), its
    // menu started.
    static engine::Ref<orvane::TitleMenu> OpenTitle() {
        Boot();
        EXPECT_TRUE(StepUntil([] { return !orvane::AssetManager::Instance()->IsLoading; }));
        engine::SceneManager::LoadScene(std::string(orvane::IntroSequence::TitleSceneName));
        Step();
        return Title();
    }
    // Also while the menu is disabled.
    static engine::Ref<orvane::TitleMenu> Title() { return engine::Object::FindObjectOfType<orvane::TitleMenu>(true); }

    static inputsys::Keyboard* Keys() {
        if (!inputsys::Keyboard::current()) inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        return inputsys::Keyboard::current();
    }
    // Down in one frame, up in the next.
    static void Press(inputsys::KeyControl& key) {
        key.Press();
        Step();
        key.Release();
        Step();
    }
    static engine::Ref<engine::GameObject> Selected() {
        ui::EventSystem* events = ui::EventSystem::current();
        return events ? events->currentSelectedGameObject() : engine::Ref<engine::GameObject>();
    }
    static engine::Ref<engine::GameObject> Find(const std::string& name) {
        for (const auto& object : engine::Object::FindObjectsOfType<engine::GameObject>(true))
            if (object->name() == name) return object;
        return {};
    }
    // How often the sound was played without a position since the test began.
    static int Plays2D(const orvane::AssetManager::SoundRef& sound) {
        if (!sound) return 0;
        const auto& calls = sound::SoundManager::Recorded();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const sound::SoundCall& call) {
            return call.operation == "Play2D" && call.eventName == sound->GetName();
        }));
    }
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

    // Writes the slot file as a build of the form's format version wrote it.
    void WriteSlotSave(int slot, const orvane::SaveDataBufferT& form) const {
        orvane::SaveManager::Initialize();
        auto& storage = dynamic_cast<orvane::SaveFileStorage&>(orvane::SaveManager::Storage());
        const auto payload = orvane::testing::PackToBytes(form);
        std::vector<std::uint8_t> cipher;
        const std::string path = (folder_ / orvane::SaveFileStorage::GetSlotFileName(slot)).string();
        ASSERT_TRUE(storage.Encrypt(payload, orvane::SaveFileStorage::PasswordOf(path),
                                    orvane::SaveFileStorage::SaltOf(path), cipher));
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    }
};

}  // namespace titletest
