#pragma once
// The folders of this build that the tests read, included into every test source by the build.
// Their values live in TestPaths.cpp alone: on each test's command line they would make every
// compile of one clone differ from another's, and the compiler cache could serve none of them.
namespace testsupport {
// The bundled content as the build compiles it.
const char* ContentFolder();
// The source tree.
const char* SourceFolder();
// The test-only master-data tables the build compiles.
const char* TestTablesFolder();
}  // namespace testsupport

#define ORVANE_TEST_CONTENT (::testsupport::ContentFolder())
#define ORVANE_SOURCE_DIR (::testsupport::SourceFolder())
#define ORVANE_TEST_TABLES (::testsupport::TestTablesFolder())

// Every test binary gets the listener that starts each test on a fresh engine; this reference is what
// links it in from the support library.
#include "FreshEngine.h"
namespace testsupport {
[[maybe_unused]] inline const int freshEngineInstalled = RegisterFreshEngine();
}  // namespace testsupport
