#include "ui/menu/widgets/HighlightLogger.h"

#include "rendering/highlight/HighlightManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

namespace {

HighlightVetoHandler::Handler LoggingHandler(std::string_view text) {
    return [text](engine::GameObject* target) {
        engine::Debug::Log((target ? target->name() : std::string()) + std::string(text));
        return true;
    };
}

}  // namespace

void HighlightLogger::Start() {
    const engine::Ref<HighlightManager> manager = HighlightManager::Instance();
    if (!manager) return;
    manager->AddBeforeHighlightHandler(LoggingHandler(HighlightText));
    manager->AddBeforeUnhighlightHandler(LoggingHandler(UnhighlightText));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightLogger, HighlightLogger)
