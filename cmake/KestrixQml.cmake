# QML compiled ahead of time on Qt 6.4 without turning every area into a qt_add_qml_module.

# kestrix_add_qml_resources(<target> <name> PREFIX <prefix> BASE <dir> FILES <file.qml> ...)
# Puts the files into <target>'s resources under <prefix>, as qt_add_resources() does, and
# compiles each one with qmlcachegen into byte code linked with <target>: the QML engine takes
# the compiled unit for "qrc:<prefix>/<file>" instead of parsing and compiling the file at run
# time. The sources stay in the resources for directory listings and error messages.
# For a static library the compiled units travel, like its resources, as objects to every
# executable or shared library that links it.
function(kestrix_add_qml_resources target name)
  cmake_parse_arguments(ARG "" "PREFIX;BASE" "FILES" ${ARGN})
  qt_add_resources(${target} ${name} PREFIX "${ARG_PREFIX}" BASE "${ARG_BASE}" FILES ${ARG_FILES})
  if(KESTRIX_SANITIZE)
    # The sanitizer tree runs no screens, and a test that links both the App library and an
    # area would carry the compiled units twice, which AddressSanitizer reports as a
    # one-definition violation.
    return()
  endif()

  string(REGEX REPLACE "/+$" "" prefix "${ARG_PREFIX}")
  get_filename_component(base "${ARG_BASE}" ABSOLUTE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/.qmlcache/${name}")
  set(compiled "")
  set(resource_paths "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(absolute "${file}" ABSOLUTE)
    file(RELATIVE_PATH relative "${base}" "${absolute}")
    set(resource_path "${prefix}/${relative}")
    # X.qml compiles to X_qml.cpp, a JavaScript library x.js to x_js.cpp.
    string(REGEX REPLACE "\\.(qml|js)$" "_\\1.cpp" output "${out_dir}/${relative}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND Qt6::qmlcachegen --only-bytecode --resource-path "${resource_path}" -o "${output}" "${absolute}"
      DEPENDS Qt6::qmlcachegen "${absolute}"
      COMMENT "Compiling ${resource_path}"
      VERBATIM)
    list(APPEND compiled "${output}")
    list(APPEND resource_paths "${resource_path}")
  endforeach()

  # The loader registers the compiled units with the QML engine when the binary is loaded.
  set(listing "${out_dir}/${name}_resource_paths.rsp")
  list(JOIN resource_paths "\n" content)
  file(CONFIGURE OUTPUT "${listing}" CONTENT "${content}\n" @ONLY)
  set(loader "${out_dir}/${name}_qmlcache_loader.cpp")
  add_custom_command(
    OUTPUT "${loader}"
    COMMAND Qt6::qmlcachegen --resource-name "qmlcache_${name}" -o "${loader}" "@${listing}"
    DEPENDS Qt6::qmlcachegen "${listing}"
    VERBATIM)

  set(units ${target}_${name}_qmlcache)
  add_library(${units} OBJECT ${compiled} "${loader}")
  # Each generated file is byte code behind the QML engine's private headers, which take about
  # 4 s to parse; one translation unit for the set parses them once. Every unit lives in a
  # namespace named after its file, so they do not clash.
  set_target_properties(${units} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  target_link_libraries(${units} PRIVATE Qt6::Qml)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${units}>")
    add_dependencies(${target} ${units})
  else()
    target_sources(${target} PRIVATE "$<TARGET_OBJECTS:${units}>")
  endif()
endfunction()
