/*
 * Declares a render pass that holds a source and a destination handle, set together through Setup
 * or singly through the setters, and read when Execute records the blit.
 */
#pragma once

#include "render/RTHandle.h"
#include "render/ScriptableRenderPass.h"

#include <memory>

namespace orvane {

// Copies a game camera's colour (the source) into the destination; other cameras copy nothing.
class CameraColorCopyPass : public render::ScriptableRenderPass {
public:
    static constexpr const char* kProfilingName = "CameraColorCopy";

    void Setup(std::shared_ptr<render::RTHandle> source, std::shared_ptr<render::RTHandle> destination);
    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;

    const std::shared_ptr<render::RTHandle>& Source() const { return source_; }
    void SetSource(std::shared_ptr<render::RTHandle> source) { source_ = std::move(source); }
    const std::shared_ptr<render::RTHandle>& Destination() const { return destination_; }
    void SetDestination(std::shared_ptr<render::RTHandle> destination) { destination_ = std::move(destination); }

private:
    // Shared ownership keeps both handle objects alive between Setup and Execute, even if the
    // feature replaces its own in the meantime.
    std::shared_ptr<render::RTHandle> source_;
    std::shared_ptr<render::RTHandle> destination_;
};

}  // namespace orvane
