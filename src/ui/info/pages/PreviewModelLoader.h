#pragma once

#include "masterdata/tables/BodyData.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace orvane {

// Loads a body's model by address, dressed for the body and its weapon, and freezes it for display
// (paused animator, fixed rigid body, no navigation agents, cloth at rest). One model at a time: the
// same address reuses the model shown, a new one releases the previous instantiation first. The
// owner places the model and destroys it.
class PreviewModelLoader : public engine::MonoBehaviour {
public:
    static constexpr std::string_view PreviewTag = "PreviewModel";

    // The model of the row, loaded when needed; null when it cannot be loaded (logged).
    engine::Ref<engine::GameObject> ShowModel(const BodyData& row);
    // Freezes a model for display; nothing for null.
    static void PrepareModel(const engine::Ref<engine::GameObject>& go);
    // Forgets the model, releases the last instantiation and clears the address.
    void Release();
    // Forgets the model and the address, releasing nothing.
    void Reset();

    const engine::Ref<engine::GameObject>& Model() const { return model_; }
    const std::string& Address() const { return address_; }

private:
    engine::Ref<engine::GameObject> Load(const BodyData& row, const std::string& address);

    engine::Ref<engine::GameObject> model_;
    addressables::AsyncOperationHandle<engine::GameObject> handle_;
    std::string address_;
};

}  // namespace orvane
