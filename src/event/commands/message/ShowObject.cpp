#include "boot/AssetAddress.h"
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <exception>

namespace orvane {

// Places an object of the event prefabs at the message window's anchor and waits until its
// animations have played: the prefab's name. The instance is made, inactive, while the script
// prepares and destroyed at its end; the same instance shows each time the line is reached. Not run
// while skipping; no confirm press cuts it short.
class ShowObject final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Skippable; }

    task::Task<void> LoadAsync() override {
        const auto name = Args.Get(0);
        if (!name || name->empty()) co_return;
        try {
            handle_ = addressables::Addressables::LoadAssetAsync<engine::GameObject>(AssetAddress::ScriptPrefab(*name));
            const auto load = handle_;
            co_await load;
            if (const engine::Ref<engine::GameObject> prefab = handle_.Result()) {
                instance_ = engine::Object::Instantiate(prefab);
                if (instance_) instance_->SetActive(false);
            }
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        }
    }

    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->ShowObject(instance_)); }

    void OnScriptEnd() override {
        if (instance_) engine::Object::Destroy(instance_.get());
        instance_ = {};
        if (handle_.IsValid()) addressables::Addressables::Release(handle_);
        handle_ = {};
    }

    const engine::Ref<engine::GameObject>& Instance() const { return instance_; }

private:
    addressables::AsyncOperationHandle<engine::GameObject> handle_;
    engine::Ref<engine::GameObject> instance_;
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowObject)

}  // namespace orvane
