#pragma once

#include "boot/scenes/IProgressSource.h"
#include "boot/scenes/SceneParameter.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A scene's side of scene changes: the director hands it the request's parameter and waits for
// its enter routine (its progress counts among the loading sources), starts it once the loading
// view is gone, and waits for its leave routine before the scene is replaced.
class SceneRoot : public engine::MonoBehaviour, public IProgressSource {
public:
    static void DescribeFields(engine::Fields<SceneRoot>& f);

    float Progress() const override { return progress_; }
    void SetProgress(float value) { progress_ = value; }
    float Weight() const override { return weight_; }
    void SetWeight(float value) { weight_ = value; }
    const std::shared_ptr<SceneParameter>& Parameter() const { return parameter_; }
    void SetParameter(std::shared_ptr<SceneParameter> value) { parameter_ = std::move(value); }

    // Sets the parameter and starts the enter routine on this root.
    engine::StartedCoroutine BeginEnter(std::shared_ptr<SceneParameter> parameter);
    // Starts the leave routine on this root.
    engine::StartedCoroutine BeginLeave();

    // The scene is started: the loading view has been hidden.
    virtual void OnStarted() = 0;
    // Every root leaving in the same operation has finished its leave routine.
    virtual void OnLeft() = 0;

    static std::shared_ptr<SceneParameter> CreateParameter() { return std::make_shared<SceneParameter>(); }

protected:
    // Brings the scene up; may read Parameter() and update the progress.
    virtual engine::Coroutine EnterRoutine() = 0;
    // Winds the scene down before it is replaced or unloaded.
    virtual engine::Coroutine LeaveRoutine() = 0;

private:
    float progress_ = 0.0f;
    float weight_ = 1.0f;
    std::shared_ptr<SceneParameter> parameter_;
};

}  // namespace orvane
