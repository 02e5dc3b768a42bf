#pragma once
// The bundled audio content (catalog, mixer, sound events) and asset managers built over it.
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::testing {

struct AudioContent {
    AudioContent() {
        engine::Player::SetFrameRate(60);
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }

    static engine::Ref<SoundCatalog> BundledCatalog() {
        return addressables::Addressables::LoadAssetAsync<SoundCatalog>("Sound/Catalog").WaitForCompletion();
    }
    static engine::Ref<engine::AudioMixer> BundledMixer() {
        return addressables::Addressables::LoadAssetAsync<engine::AudioMixer>("Audio/Mixer").WaitForCompletion();
    }
    // A catalog of its own with the bundled slots and music entries (their loads apart from the bundled one's).
    static engine::Ref<SoundCatalog> CopyOfBundledCatalog() {
        auto bundled = BundledCatalog();
        auto copy = engine::ScriptableObject::CreateInstance<SoundCatalog>();
        for (int32_t i = 0; i < SoundCatalog::SlotCount; ++i)
            copy->Slot(i) = addressables::AssetReference(bundled->Slot(i).AssetGUID());
        for (const auto& entry : bundled->MusicEntries)
            copy->MusicEntries.push_back({entry.Name, addressables::AssetReference(entry.Reference.AssetGUID())});
        return copy;
    }

    // A manager over the catalog and mixer; its start-up begins when it wakes, here.
    static engine::Ref<AssetManager> MakeManager(const engine::Ref<SoundCatalog>& catalog,
                                                 const engine::Ref<engine::AudioMixer>& mixer = {}) {
        auto object = engine::GameObject::Create("Audio");
        object->SetActive(false);
        auto manager = object->AddComponent<AssetManager>();
        manager->Settings().Catalog = catalog;
        manager->Settings().Mixer = mixer;
        object->SetActive(true);
        return manager;
    }
    static engine::Ref<AssetManager> MakeReadyManager(const engine::Ref<SoundCatalog>& catalog,
                                                      const engine::Ref<engine::AudioMixer>& mixer = {}) {
        auto manager = MakeManager(catalog, mixer);
        EXPECT_TRUE(engine::Player::RunUntil([&] { return !manager->IsLoading; }, 60));
        return manager;
    }

    // How many operations hold the asset of this address now.
    static int Holders(const std::string& address) { return addressables::Addressables::LoadedReferenceCount(address); }
    // The asset manager's own log entries of a type (the asset stand-in logs failed loads too).
    static size_t Logged(engine::LogType type) {
        size_t n = 0;
        for (const auto& entry : engine::Debug::Captured())
            if (entry.type == type && entry.message.starts_with("AssetManager:")) ++n;
        return n;
    }
    static size_t Errors() { return Logged(engine::LogType::Error); }
    static size_t Warnings() { return Logged(engine::LogType::Warning); }
};

}  // namespace orvane::testing
