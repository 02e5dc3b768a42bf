/*
 * Brings the game up before the first scene and hands over to the boot sequence. Bootstrap opens
 * the services, instantiates the boot prefab and makes sure a BootComponent exists; that
 * component's Start then launches BootSequence. The static booted flag ties these together: once
 * it is set, a newly woken component removes its object instead of booting again. BindSettings and
 * ApplyVolumes connect the settings model to the engine and the mixer.
 */
#include "boot/BootComponent.h"

#include "boot/BootSequence.h"
#include "boot/BootSteps.h"
#include "boot/platform/PlatformServices.h"
#include "boot/settings/SystemSettingsModel.h"
#include "presentation/assets/AssetManager.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"

#include "engine/content/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>
#include <string>

namespace orvane {

void BootComponent::Bootstrap() {
    engine::Debug::Log(BootstrapLog);
    engine::Debug::Log(BootstrapPlatformLog);
    PlatformServices::Initialize();
    engine::Debug::Log(BootstrapSaveLog);
    SaveManager::Initialize();  // a failure shows when the boot reads the saves
    BootSteps::InstallRecordNames();  // the play records name items, foods, characters and skills
    BootSteps::CreateRenderSettings();  // before the first scene, so that it sees every load
    LoadBootPrefab();
    engine::Debug::Log(BootstrapObjectLog);
    // The search comes after the prefab is instantiated, so a BootComponent found on the clone is
    // used and no second one starts another boot.
    if (engine::Object::FindObjectOfType<BootComponent>()) return;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::string(HiddenObjectName));
    object->set_hideFlags(engine::HideFlags::HideAndDontSave);
    object->AddComponent<BootComponent>();  // wakes now, starts before the next frame
}

void BootComponent::LoadBootPrefab() {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(BootPrefabPath);
    // Throwing here also ends Bootstrap, before it reaches the hidden object.
    if (!prefab)
        throw std::invalid_argument("The Object you want to instantiate is null: no boot prefab at resources path '" +
                                    std::string(BootPrefabPath) + "'");
    engine::Ref<engine::GameObject> clone = engine::Object::Instantiate(prefab);
    // Without this the clone would be destroyed with its scene at the next scene load.
    engine::Object::DontDestroyOnLoad(clone.get());
}

int64_t BootComponent::ElapsedMilliseconds() {
    // Multiplies before the cast to keep the milliseconds: 1.2349 s becomes 1234, where casting
    // first would give 1000.
    return static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

void BootComponent::DestroyIfBooted() {
    if (IsBooted()) engine::Object::Destroy(gameObjectPtr());
}

void BootComponent::StartBoot() {
    // A component that woke after the boot is on its way out: it starts nothing.
    if (IsBooted()) return;
    engine::Debug::Log(StartBootLog);
    // Passes a Ref to this component, so the sequence can refer to it after this call returns.
    BootSequence::Run(engine::Ref<BootComponent>(this));
}

void BootComponent::BindSettings(const std::shared_ptr<SystemSaveData>& save) {
    engine::Debug::Log(BindSettingsLog);
    engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    engine::Ref<AssetManager> assets = AssetManager::Instance();
    model->BindVolumes(assets->Settings());
    model->BindLocale();
    model->BindRumble();
    model->BindKeyBindings();
    model->BindResolution();
    model->BindFullScreen();
    model->BindFrameRate();
    model->BindVSync();
    // Loading comes last, when the appliers are already bound, so the stored values reach them as
    // the model changes.
    model->LoadFrom(save);
}

void BootComponent::ApplyVolumes() {
    // Copies the model's current values straight into the mixer, so the levels are written again
    // even when no setting has changed.
    const MixerSettings& mixer = AssetManager::Instance()->Settings();
    engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    mixer.SetChannel3Volume(model->Channel3Volume->Value());
    mixer.SetChannel2Volume(model->Channel2Volume->Value());
    mixer.SetChannel6Volume(model->Channel6Volume->Value());
    mixer.SetChannel9Volume(model->Channel9Volume->Value());
    mixer.SetChannel1Volume(model->Channel1Volume->Value());
    mixer.SetChannel8Volume(model->Channel8Volume->Value());
}

}  // namespace orvane

// The second registration makes the engine call Bootstrap before the first scene loads; it is the
// entry point of this code.
ENGINE_REGISTER_TYPE_NAMED(orvane::BootComponent, BootComponent)
ENGINE_RUNTIME_INITIALIZE(orvane::BootComponent::Bootstrap, BeforeSceneLoad)
