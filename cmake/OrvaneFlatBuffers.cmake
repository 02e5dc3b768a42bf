# Compiles every schema under schemas/ with flatc at build time.
# Generated headers land in <build>/generated/fbs/<folder>/<name>_generated.h,
# included as "<folder>/<name>_generated.h".
set(ORVANE_FBS_OUT "${CMAKE_BINARY_DIR}/generated/fbs")
set(ORVANE_FLATC_FLAGS --no-warnings --cpp --gen-object-api --scoped-enums --keep-prefix --cpp-std c++17)

function(orvane_flatbuffers_headers target schema_root)
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS "${schema_root}/*.fbs")
  set(outputs)
  foreach(schema ${schemas})
    file(RELATIVE_PATH rel "${schema_root}" "${schema}")
    get_filename_component(rel_dir "${rel}" DIRECTORY)
    get_filename_component(stem "${rel}" NAME_WE)
    set(out_dir "${ORVANE_FBS_OUT}/${rel_dir}")
    set(out "${out_dir}/${stem}_generated.h")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND flatbuffers::flatc ${ORVANE_FLATC_FLAGS} -I "${schema_root}" -o "${out_dir}" "${schema}"
      DEPENDS "${schema}" ${schemas}
      COMMENT "flatc ${rel}"
      VERBATIM)
    list(APPEND outputs "${out}")
  endforeach()
  add_custom_target(${target}_gen DEPENDS ${outputs})
  add_library(${target} INTERFACE)
  add_dependencies(${target} ${target}_gen)
  target_include_directories(${target} INTERFACE "${ORVANE_FBS_OUT}")
  target_link_libraries(${target} INTERFACE flatbuffers::flatbuffers)
endfunction()

# Compiles master-data JSON into binary table files: content/<dir>/<Name>.json is read
# against schemas/<dir>/<Name>.fbs and written to <build>/content/<dir>/<Name>.bytes; schema includes
# resolve relative to schemas/.
function(orvane_flatbuffers_binaries out_var schema_root json_root out_root)
  file(GLOB_RECURSE jsons CONFIGURE_DEPENDS "${json_root}/*.json")
  set(outputs)
  foreach(json ${jsons})
    file(RELATIVE_PATH rel "${json_root}" "${json}")
    get_filename_component(rel_dir "${rel}" DIRECTORY)
    get_filename_component(stem "${rel}" NAME_WE)
    set(schema "${schema_root}/${rel_dir}/${stem}.fbs")
    if(NOT EXISTS "${schema}")
      message(FATAL_ERROR "no schema ${schema} for ${json}")
    endif()
    set(out_dir "${out_root}/${rel_dir}")
    set(out "${out_dir}/${stem}.bytes")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND flatbuffers::flatc --no-warnings -b -I "${schema_root}" -I "${CMAKE_SOURCE_DIR}/schemas" -o "${out_dir}" "${schema}" "${json}"
      COMMAND ${CMAKE_COMMAND} -E rename "${out_dir}/${stem}.bin" "${out}"
      DEPENDS "${schema}" "${json}"
      COMMENT "flatc -b ${rel}"
      VERBATIM)
    list(APPEND outputs "${out}")
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()
