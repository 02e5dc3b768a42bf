/*
 * Turns a body row into a posed, motionless model object, blocking until the asset has loaded.
 * ShowModel builds the address and either prepares the held model again or releases the old handle
 * and calls Load, which instantiates the prefab, applies the visuals, detaches the Animator's
 * object and destroys the root. The detached object and handle_ are separate things: releasing the
 * handle is done here, while destroying the object is left to the owner.
 */
#include "ui/info/pages/PreviewModelLoader.h"

#include "boot/AssetAddress.h"
#include "character/visuals/CharacterVisuals.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/WeaponData.h"

#include "addressables/Addressables.h"
#include "cloth/MagicaCloth.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <exception>
#include <stdexcept>

ENGINE_REGISTER_TYPE_NAMED(orvane::PreviewModelLoader, PreviewModelLoader)

namespace orvane {

namespace {

// Freeze position and rotation on every axis.
constexpr auto FrozenConstraints = static_cast<engine::RigidbodyConstraints>(126);

// The handle's exception can be read only by rethrowing it; one not derived from std::exception
// adds nothing to the text.
std::string LoadFailureText(const addressables::AsyncOperationHandle<engine::GameObject>& handle,
                            const std::string& address) {
    std::string text = "Cannot load the model at '" + address + "'";
    if (std::exception_ptr e = handle.OperationException()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            text += std::string(": ") + error.what();
        } catch (...) {
        }
    }
    return text;
}

}  // namespace

engine::Ref<engine::GameObject> PreviewModelLoader::ShowModel(const BodyData& row) {
    if (!row) return {};
    const std::string address = AssetAddress::BodyModel(row->ModelName() ? row->ModelName()->str() : std::string(),
                                                        row->ModelVariant());
    // A model its owner destroyed is loaded again rather than handed back dead.
    if (address == address_ && model_) {
        PrepareModel(model_);
        return model_;
    }
    if (handle_.IsValid()) addressables::Addressables::Release(handle_);
    handle_ = {};
    return Load(row, address);
}

engine::Ref<engine::GameObject> PreviewModelLoader::Load(const BodyData& row, const std::string& address) {
    try {
        handle_ = addressables::Addressables::InstantiateAsync(address, nullptr, false);
        handle_.WaitForCompletion();
        const engine::Ref<engine::GameObject> root = handle_.Result();
        if (handle_.Status() != addressables::AsyncOperationStatus::Succeeded || !root)
            throw std::runtime_error(LoadFailureText(handle_, address));
        root->SetActive(false);
        // The argument true includes inactive objects, which is needed because the root has just
        // been deactivated.
        const engine::Ref<engine::Animator> animator = root->GetComponentInChildren<engine::Animator>(true);
        if (!animator) throw std::runtime_error("The model at '" + address + "' has no Animator");
        const engine::Ref<engine::GameObject> model = animator->gameObject();
        engine::Transform* t = model->transformPtr();
        // Leaving the parent can rewrite the local scale to keep the world size, so the value is
        // saved before and restored after. Under a parent scaled by 2, a local scale of 1 would
        // otherwise become 2.
        const engine::Vector3 localScale = t->localScale();
        t->SetParent(nullptr);
        t->set_localScale(localScale);
        // The component is looked up on the root, so the body and weapon rows must be applied
        // before the root is destroyed.
        if (const auto visuals = root->GetComponent<CharacterVisuals>()) {
            const auto host = MasterDataHost::Instance();
            const WeaponData weapon = host ? host->Get<WeaponData>(row->WeaponId()) : WeaponData();
            visuals->ApplyFromRows(false, row, weapon);
        }
        engine::Object::Destroy(root.get());
        PrepareModel(model);
        model_ = model;
        address_ = address;
        return model_;
    } catch (const std::exception& e) {
        // Whatever was instantiated goes with the handle: a failed load leaves nothing behind.
        if (handle_.IsValid()) addressables::Addressables::Release(handle_);
        handle_ = {};
        engine::Debug::LogException(e, this);
        return {};
    }
}

void PreviewModelLoader::PrepareModel(const engine::Ref<engine::GameObject>& go) {
    if (!go) return;
    if (const auto animator = go->GetComponent<engine::Animator>()) {
        // Play goes to the start of the state, speed 0 stops it there, and the update by 0 seconds
        // applies that pose at once instead of with a later frame.
        animator->Play(0, 0, 0.0f);
        animator->set_speed(0.0f);
        animator->Update(0.0f);
    }
    go->set_tag(std::string(PreviewTag));
    if (const auto body = go->GetComponentInChildren<engine::Rigidbody>(true)) body->set_constraints(FrozenConstraints);
    for (const auto& agent : go->GetComponentsInChildren<engine::NavMeshAgent>(true)) agent->set_enabled(false);
    for (const auto& cloth : go->GetComponentsInChildren<cloth::MagicaCloth>(true)) {
        cloth->SerializeData().gravity = 0.0f;
        cloth->SerializeData().worldInertia = 0.0f;
        // Tells the cloth that its data changed, so it comes after both writes.
        cloth->SetParameterChange();
    }
}

void PreviewModelLoader::Release() {
    model_ = {};
    // The validity test lets Release be called with nothing loaded or twice in a row.
    if (handle_.IsValid()) addressables::Addressables::Release(handle_);
    handle_ = {};
    address_.clear();
}

// handle_ stays set, so the next load or Release still gives the old instantiation back.
void PreviewModelLoader::Reset() {
    address_.clear();
    model_ = {};
}

}  // namespace orvane
