#pragma once

#include <string>

namespace orvane {

// A view shown while scenes change; it displays the combined loading progress.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    // The view class's name key, the text callers put into a request's loading-view name.
    virtual const std::string& Name() const = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace orvane
