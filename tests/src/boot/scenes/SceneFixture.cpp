/*
 * Registers the header's two component types once, under the names the fixture's JSON uses.
 */
#include "SceneFixture.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(scenetest::TestRoot, TestRoot)
ENGINE_REGISTER_TYPE_NAMED(scenetest::RecordingTextView, RecordingTextView)
