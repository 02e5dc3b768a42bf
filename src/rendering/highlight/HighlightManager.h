#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace orvane {

// Answers whether the object may be highlighted (or unhighlighted); false vetoes the change.
using HighlightVetoHandler = std::function<bool(const engine::Ref<engine::GameObject>&)>;

// The scene's highlight manager. So far: the handlers asked before an object is highlighted or
// unhighlighted.
class HighlightManager : public engine::MonoBehaviour {
public:
    // The manager of the scene, found on first use and kept while it lives; none without one.
    static engine::Ref<HighlightManager> Instance();

    void AddBeforeHighlightHandler(HighlightVetoHandler handler);
    void AddBeforeUnhighlightHandler(HighlightVetoHandler handler);
    const std::vector<HighlightVetoHandler>& BeforeHighlightHandlers() const { return beforeHighlight_; }
    const std::vector<HighlightVetoHandler>& BeforeUnhighlightHandlers() const { return beforeUnhighlight_; }

private:
    std::vector<HighlightVetoHandler> beforeHighlight_;
    std::vector<HighlightVetoHandler> beforeUnhighlight_;
};

}  // namespace orvane
