/*
 * Turns the engine's component hooks into script messages and runs delayed calls on top of
 * coroutines. Invoke and InvokeRepeating wrap their function in InvokeRoutine, start it through
 * StartCoroutine and keep the handle in invokes_, which CancelInvoke, IsInvoking and
 * StopAllCoroutines work from. The overloads that take a name end in ReceiveMessage.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::OnEngineAwake() {
  PlayerLoop::Register(this);
  Awake();
}

void MonoBehaviour::OnEngineEnable() {
  OnEnable();
  // Once started() is true, a later enable calls OnEnable again but queues no second Start.
  if (!started()) PlayerLoop::QueueStart(this);
}

void MonoBehaviour::OnEngineDisable() { OnDisable(); }

void MonoBehaviour::OnEngineDestroy() {
  StopAllCoroutines();
  OnDestroy();
}

StartedCoroutine MonoBehaviour::StartCoroutine(Coroutine routine) {
  if (!alive()) throw NullReferenceException();
  // Only the game object's state counts, so a disabled behaviour on an active object can still
  // start a coroutine.
  if (!gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (gameObjectPtr() ? gameObjectPtr()->name() : name()) + "' is inactive!",
                    this);
    return nullptr;
  }
  return CoroutineScheduler::Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const StartedCoroutine& routine) { CoroutineScheduler::Stop(routine); }

void MonoBehaviour::StopAllCoroutines() {
  CoroutineScheduler::StopAll(this);
  invokes_.clear();
}

namespace {
Coroutine InvokeRoutine(std::function<void()> fn, float time, float repeatRate, bool repeat) {
  // Yields once even for a time of 0, so fn waits for a later resume. A time of 2 with a rate of
  // 0.5 calls fn at about 2, 2.5 and 3 seconds.
  if (time > 0) co_yield WaitForSeconds(time);
  else co_yield nullptr;
  while (true) {
    fn();
    if (!repeat) co_return;
    co_yield WaitForSeconds(repeatRate);
  }
}
}  // namespace

void MonoBehaviour::Invoke(std::function<void()> fn, float time) {
  // Drops finished handles, or the list would grow with each Invoke.
  std::erase_if(invokes_, [](const StartedCoroutine& c) { return !c || c->finished(); });
  if (auto c = StartCoroutine(InvokeRoutine(std::move(fn), time, 0, false))) invokes_.push_back(c);
}

void MonoBehaviour::Invoke(const std::string& methodName, float time) {
  Invoke([this, methodName] { ReceiveMessage(methodName, {}); }, time);
}

void MonoBehaviour::InvokeRepeating(std::function<void()> fn, float time, float repeatRate) {
  if (repeatRate <= 0.00001f && repeatRate != 0.0f)
    throw std::invalid_argument("Invoke repeat rate has to be larger than 0.00001F");
  // A rate of 0 calls once, as Invoke does.
  std::erase_if(invokes_, [](const StartedCoroutine& c) { return !c || c->finished(); });
  if (auto c = StartCoroutine(InvokeRoutine(std::move(fn), time, repeatRate, repeatRate > 0.0f))) invokes_.push_back(c);
}

void MonoBehaviour::InvokeRepeating(const std::string& methodName, float time, float repeatRate) {
  InvokeRepeating([this, methodName] { ReceiveMessage(methodName, {}); }, time, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
  // Stops only the invokes; coroutines the script started itself run on.
  for (auto& c : invokes_) CoroutineScheduler::Stop(c);
  invokes_.clear();
}

bool MonoBehaviour::IsInvoking() const {
  for (auto& c : invokes_)
    if (c && !c->finished()) return true;
  return false;
}

bool MonoBehaviour::ReceiveMessage(std::string_view methodName, const std::any& arg) {
  // Looks up the object's most derived type; an unregistered type handles nothing.
  const TypeInfo* info = TypeRegistry::Find(typeid(*this));
  if (!info) return false;
  auto it = info->messages.find(std::string(methodName));
  if (it == info->messages.end()) return false;
  it->second(*this, arg);
  return true;
}

}  // namespace engine
