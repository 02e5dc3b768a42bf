#include "boot/BootComponent.h"

#include "boot/SystemSettingsModel.h"
#include "presentation/AssetManager.h"
#include "save/SystemSaveData.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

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
    model->LoadFrom(save);
}

void BootComponent::ApplyVolumes() {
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

ENGINE_REGISTER_TYPE_NAMED(orvane::BootComponent, BootComponent)
