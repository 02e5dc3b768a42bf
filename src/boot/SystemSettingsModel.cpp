/*
 * Manages the lifetime of six observable channel volumes, created at 0 on initialization and
 * disposed on release.
 */
#include "boot/SystemSettingsModel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

SystemSettingsModel::IntProperty NewInt(int32_t value) { return std::make_shared<rx::ReactiveProperty<int32_t>>(value); }

}  // namespace

void SystemSettingsModel::OnInitialize() {
    SaveVersion = 0;
    Channel3Volume = NewInt(0);
    Channel2Volume = NewInt(0);
    Channel6Volume = NewInt(0);
    Channel8Volume = NewInt(0);
    Channel1Volume = NewInt(0);
    Channel9Volume = NewInt(0);
}

void SystemSettingsModel::OnRelease() {
    // Goes through pointers so that reset clears the members themselves, not copies.
    for (IntProperty* property :
         {&Channel3Volume, &Channel2Volume, &Channel6Volume, &Channel8Volume, &Channel1Volume, &Channel9Volume}) {
        // The null check lets release run twice or before initialization.
        if (*property) (*property)->Dispose();
        property->reset();
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SystemSettingsModel, SystemSettingsModel)
