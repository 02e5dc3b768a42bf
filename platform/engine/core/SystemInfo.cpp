/*
 * Holds two process-wide capability flags, both true at start, as relaxed atomics: any thread may
 * read or set one, but a store orders no other memory.
 */
#include "engine/core/SystemInfo.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> instancing{true};
std::atomic<bool> reversedZ{true};
}  // namespace

bool SystemInfo::supportsInstancing() { return instancing.load(std::memory_order_relaxed); }
bool SystemInfo::usesReversedZBuffer() { return reversedZ.load(std::memory_order_relaxed); }
void SystemInfo::SetSupportsInstancing(bool v) { instancing.store(v, std::memory_order_relaxed); }
void SystemInfo::SetUsesReversedZBuffer(bool v) { reversedZ.store(v, std::memory_order_relaxed); }

}  // namespace engine
