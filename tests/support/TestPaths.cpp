/*
 * Hands out folder paths from macros that must be defined when this source compiles.
 */
#include "support/TestPaths.h"

namespace testsupport {

const char* ContentFolder() { return ORVANE_BUILD_CONTENT_FOLDER; }
const char* SourceFolder() { return ORVANE_BUILD_SOURCE_FOLDER; }
const char* TestTablesFolder() { return ORVANE_BUILD_TEST_TABLES_FOLDER; }

}  // namespace testsupport
