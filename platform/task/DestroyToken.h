#pragma once
#include "task/CancellationToken.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace task {

// A token cancelled when the component (or game object) is destroyed: it reads as cancelled from the
// moment the object reads as destroyed, and its callbacks run at the next player-loop timing or at
// the end of that frame, whichever comes first. Every call for one object returns the same token.
CancellationToken GetCancellationTokenOnDestroy(const engine::Component* component);
CancellationToken GetCancellationTokenOnDestroy(const engine::GameObject* gameObject);
CancellationToken GetCancellationTokenForLiveness(std::shared_ptr<engine::detail::Liveness> live);

}  // namespace task
