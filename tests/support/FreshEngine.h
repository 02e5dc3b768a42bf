#pragma once
// Each test starts on the engine of a fresh process, however many tests ran before it in the same
// process and in whatever order (a whole test binary run at once, shuffled or repeated).
namespace testsupport {

// Destroys every scene object and kills every tween left behind, then puts the clock, the frame
// step, the random stream, the log capture, the display, physics, the render pipeline and the
// kits' process-wide state (input, sound records, highlight caches, ...) back to their start values.
void ResetEngine();

// Installs the listener that calls ResetEngine before each test; once per process.
int RegisterFreshEngine();

}  // namespace testsupport
