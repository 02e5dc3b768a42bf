#include "boot/AssetAddress.h"
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/ScriptCommand.h"
#include "foundation/core/text/TextUtil.h"

#include "addressables/Addressables.h"

#include <stdexcept>

namespace orvane {

// Spawns (or reuses) a character and gives it an event script, and waits while it appears: body id,
// position, a flag, name, yaw, script name, instant. The preparation loads the named script and keeps
// a copy of it under the loaded script's name; a blank script name spawns the character without one.
// Skipping waits for the spawn.
class SpawnCharacter : public ScriptCommand {
public:
    static constexpr const char* LoadFailedLog = "SpawnCharacter: the character's script did not load: ";

    // The copy of the loaded script, or none.
    engine::Ref<EventScriptAsset> Script;

    bool HoldsFastForward() const override { return true; }

    task::Task<void> LoadAsync() override {
        Args.NextLong(0);
        Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        Args.NextBool(false);
        Args.NextString();
        Args.NextInt(0);
        const std::optional<std::string> name = Args.NextString();
        Args.Reset();
        if (!name || TextUtil::TrimAscii(*name).empty()) co_return;
        const std::string address = AssetAddress::EventScript(*name);
        const auto load = addressables::Addressables::LoadAssetAsync<EventScriptAsset>(address);
        co_await load;
        const engine::Ref<EventScriptAsset> loaded = load.Result();
        if (load.Status() != addressables::AsyncOperationStatus::Succeeded || !loaded) {
            const std::exception_ptr failure = load.OperationException();
            addressables::Addressables::Release(load);
            if (failure) std::rethrow_exception(failure);
            throw std::runtime_error(LoadFailedLog + address);
        }
        Script = engine::Object::Instantiate(loaded);
        Script->SetName(loaded->Name());
        addressables::Addressables::Release(load);
    }

    void Execute(PlayMode /*mode*/) override {
        const std::int64_t body = Args.NextLong(0);
        const engine::Vector3 position = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const bool flag = Args.NextBool(false);
        const std::string name = Args.NextString().value_or(std::string());
        const std::int32_t yaw = Args.NextInt(0);
        Args.NextString();
        const bool instant = Args.NextBool(false);
        AddStep(Context->ActorService->SpawnActor(body, position, flag, name, yaw, Script, instant));
    }
};

// The same command under the keyword other scripts use.
class ActorSpawn final : public SpawnCharacter {};

ORVANE_REGISTER_SCRIPT_COMMAND(SpawnCharacter)
ORVANE_REGISTER_SCRIPT_COMMAND(ActorSpawn)

}  // namespace orvane
