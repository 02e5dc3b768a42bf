#include "rendering/highlight/HighlightManager.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<HighlightManager> HighlightManager::Instance() {
    static engine::Ref<HighlightManager> cached;
    if (!cached) cached = engine::Object::FindObjectOfType<HighlightManager>();
    return cached;
}

void HighlightManager::AddBeforeHighlightHandler(HighlightVetoHandler handler) {
    if (handler) beforeHighlight_.push_back(std::move(handler));
}

void HighlightManager::AddBeforeUnhighlightHandler(HighlightVetoHandler handler) {
    if (handler) beforeUnhighlight_.push_back(std::move(handler));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightManager, HighlightManager)
