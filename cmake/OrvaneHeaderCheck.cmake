# Every header of a library compiled alone, once (docs/building.md): a unity batch would hide a header that
# leans on what an earlier source of its batch included. Each header gets a source of its own that includes
# it and nothing else, compiled with the library's precompiled headers (PCH, as each source of the library
# is) and only checked, not compiled to code (cmake/syntax-only.sh).
#
#   orvane_header_check(TARGET LIBRARY ROOT [LIBRARIES lib...] PCH header... [FAMILY folder base]...)
#
# A FAMILY is a folder of many headers that all build on one heavy base header (the states of a character
# kind on their kind's state base): its headers are checked in a target of their own whose precompiled
# headers add the base, so the base is compiled once rather than with each of them.
function(orvane_header_check target library root)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "LIBRARIES;PCH;FAMILY")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${root}/*.h")
  set(families ${arg_FAMILY})
  set(groups main)
  set(group_main)
  foreach(h ${headers})
    file(RELATIVE_PATH rel "${root}" "${h}")
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/header-check/${rel}.cpp")
    file(CONFIGURE OUTPUT "${stub}" CONTENT "#include \"${rel}\"\n")
    set(group main)
    set(rest ${families})
    while(rest)
      list(POP_FRONT rest folder base)
      if(rel MATCHES "^${folder}/")
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set(base_${group} "${base}")
        list(APPEND groups ${group})
      endif()
    endwhile()
    list(APPEND group_${group} "${stub}")
  endforeach()
  list(REMOVE_DUPLICATES groups)
  add_custom_target(${target})
  foreach(group ${groups})
    set(part ${target}_${group})
    add_library(${part} OBJECT ${group_${group}})
    target_link_libraries(${part} PRIVATE ${library} ${arg_LIBRARIES})
    # The library's own definitions and flags, so that the stubs compile as its sources do.
    target_compile_definitions(${part} PRIVATE ${library}_EXPORTS)
    target_compile_options(${part} PRIVATE ${ORVANE_LIBRARY_FLAGS})
    if(group STREQUAL "main")
      target_precompile_headers(${part} REUSE_FROM ${library})
    else()
      target_precompile_headers(${part} PRIVATE ${arg_PCH} "${base_${group}}")
    endif()
    set_target_properties(${part} PROPERTIES CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/syntax-only.sh")
    add_dependencies(${target} ${part})
  endforeach()
endfunction()
