#include "inputsys/InputScriptPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

InputScriptPlayer::~InputScriptPlayer() { Stop(); }

void InputScriptPlayer::Start() {
  if (playing_) return;
  playing_ = true;
  hook_ = InputSystem::onBeforeUpdate().Add([this] { ApplyUpTo(engine::Time::frameCount()); }, this);
}

void InputScriptPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  InputSystem::onBeforeUpdate().Remove(hook_);
}

void InputScriptPlayer::ApplyUpTo(int64_t frame) {
  const auto& presses = script_.presses();
  while (next_ < presses.size() && presses[next_].frame <= frame) {
    const InputScript::Press& p = presses[next_++];
    InputControl* control = InputSystem::FindControl(p.path);
    if (!control) {
      const std::string layout = InputControlPath::Parse(p.path)[0].layout;
      if (!layout.empty() && InputSystem::IsLayoutRegistered(layout) && !InputSystem::GetDevice(layout)) {
        InputSystem::AddDevice(layout);
        control = InputSystem::FindControl(p.path);
      }
    }
    if (!control) {
      ++failed_;
      engine::Debug::LogError(script_.source() + ":" + std::to_string(p.line) + ": no control " + p.path);
      continue;
    }
    try {
      control->QueueValue(p.value);
    } catch (const std::exception& e) {
      ++failed_;
      engine::Debug::LogError(script_.source() + ":" + std::to_string(p.line) + ": " + e.what());
    }
  }
}

}  // namespace inputsys
