# Runs a copy of the replay test from a fresh folder outside the source and build trees, as a
# build folder elsewhere (cmake -B /elsewhere) would hold it: the replays that boot the game must
# still find the built content and the schemas.
#   cmake -DTEST_EXE=<test_fuzz> -DFILTER=<gtest filter> -P ReplayOutsideBuild.cmake
if(NOT TEST_EXE OR NOT FILTER)
  message(FATAL_ERROR "TEST_EXE and FILTER are needed")
endif()
if(DEFINED ENV{TMPDIR})
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 tag)
set(folder "${temp}/orvane-replay-${tag}")
file(MAKE_DIRECTORY "${folder}")
file(COPY "${TEST_EXE}" DESTINATION "${folder}")
get_filename_component(name "${TEST_EXE}" NAME)
execute_process(COMMAND "${folder}/${name}" "--gtest_filter=${FILTER}" RESULT_VARIABLE result)
file(REMOVE_RECURSE "${folder}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the replay outside the build tree failed (${result})")
endif()
