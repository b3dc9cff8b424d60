# Helpers that keep the per-directory CMake files short.

# Adds every direct subdirectory of the current one that holds a CMakeLists.txt.
function(kestrix_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# kestrix_add_library(<name> [SOURCES ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose include root is src/, so headers are included as
# "platform/channels/method_channel.h".
function(kestrix_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  kestrix_compile_in_batches(${name})
endfunction()

# kestrix_compile_in_batches(<target> [<batch size>]): <target> compiles with the shared
# precompiled header, as a few large translation units of <batch size> sources (16 by default),
# so its headers are parsed once per batch.
function(kestrix_compile_in_batches target)
  set(size 16)
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  kestrix_use_pch(${target})
  if(KESTRIX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# kestrix_path_from_tests(<variable> <path>): <path> (a generator expression such as
# $<TARGET_FILE:...> will do) relative to the directory of the test executables, for a test's
# DEFINITIONS. The test makes it absolute with kestrix::test_runner::pathFromTests().
function(kestrix_path_from_tests variable path)
  set(${variable} "$<PATH:RELATIVE_PATH,${path},${PROJECT_BINARY_DIR}/tests>" PARENT_SCOPE)
endfunction()

# kestrix_add_test(<name> SOURCES <name>.cpp ... [LIBS ...] [LABELS ...] [TIMEOUT s] [SHARDS n]
#                  [DEFINITIONS ...] [DEPENDS ...] [LINK_OPTIONS ...])
# The QTest class of <name>.cpp, registered with CTest as <name>. The tests under one directory of
# tests/ share an executable, tests_<directory> (tests_<directory>_ui for the "ui" ones), whose
# main is the test runner's; CTest runs `tests_<directory> <name>`. Its test files compile in
# unity batches: each keeps its code in a namespace of its own and registers its class there
# (tests/runner/test_registry.h). DEFINITIONS, DEPENDS and LINK_OPTIONS apply to the executable,
# so a test with definitions still compiles in a batch: a path among them is given relative to the
# executable's directory (kestrix_path_from_tests()), so that the batch reads the same in every
# clone and ccache finds it from another folder. Label "ui" marks tests that need Qt Quick; every
# other test also runs in the sanitizer build. SHARDS n splits a long class into n CTest tests,
# <name>_1 .. <name>_n, each running every n-th test function (`tests_<directory> <name> --shard
# k/n`), so that `ctest -j` runs them side by side; TIMEOUT is then each shard's.
function(kestrix_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS;DEFINITIONS;DEPENDS;LINK_OPTIONS" ${ARGN})
  if(NOT "${name}.cpp" IN_LIST ARG_SOURCES)
    message(FATAL_ERROR "kestrix_add_test(${name}): the test class lives in ${name}.cpp")
  endif()
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels core)
  endif()

  file(RELATIVE_PATH area "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" area "${area}")
  set(suite tests_${area})
  if("ui" IN_LIST labels)
    string(APPEND suite "_ui")
  endif()
  if(NOT TARGET ${suite})
    add_executable(${suite})
    target_link_libraries(${suite} PRIVATE kestrix_test_runner)
    set_target_properties(${suite} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    target_include_directories(${suite} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}")
    kestrix_compile_in_batches(${suite} 8)
    if(NOT "ui" IN_LIST labels)
      set_property(GLOBAL APPEND PROPERTY KESTRIX_CORE_TESTS ${suite})
    endif()
  endif()

  target_sources(${suite} PRIVATE ${ARG_SOURCES})
  foreach(source IN LISTS ARG_SOURCES)
    # Only test files are written to share a unity batch.
    get_filename_component(file_name "${source}" NAME)
    if(NOT file_name MATCHES "^tst_.*\\.cpp$")
      get_filename_component(path "${source}" ABSOLUTE)
      set_property(SOURCE "${path}" TARGET_DIRECTORY ${suite} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  # Each library once, in the order the tests first name them: a repeated list would reorder the
  # link line, and a static library linked before the shared App library that contains it would
  # bring in second copies of its objects.
  get_property(linked TARGET ${suite} PROPERTY LINK_LIBRARIES)
  set(new_libs "")
  foreach(lib IN ITEMS Qt6::Test ${ARG_LIBS})
    if(NOT lib IN_LIST linked AND NOT lib IN_LIST new_libs)
      list(APPEND new_libs ${lib})
    endif()
  endforeach()
  if(new_libs)
    target_link_libraries(${suite} PRIVATE ${new_libs})
  endif()
  if(ARG_DEFINITIONS)
    target_compile_definitions(${suite} PRIVATE ${ARG_DEFINITIONS})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${suite} ${ARG_DEPENDS})
  endif()
  if(ARG_LINK_OPTIONS)
    target_link_options(${suite} PRIVATE ${ARG_LINK_OPTIONS})
  endif()

  set(tests ${name})
  if(ARG_SHARDS)
    set(tests "")
    foreach(shard RANGE 1 ${ARG_SHARDS})
      add_test(NAME ${name}_${shard} COMMAND ${suite} ${name} --shard ${shard}/${ARG_SHARDS})
      list(APPEND tests ${name}_${shard})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${suite} ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${tests} PROPERTIES
    LABELS "${labels}"
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()

# kestrix_add_area(<layer> <area> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The static library kestrix_<layer>_<area>, added to the layer's interface target.
function(kestrix_add_area layer area)
  set(name kestrix_${layer}_${area})
  kestrix_add_library(${name} ${ARGN})
  target_link_libraries(kestrix_${layer}_layer INTERFACE ${name})
endfunction()

# kestrix_add_fuzz_target(<name> SOURCES ... [LIBS ...] CORPUS <dir>)
# With KESTRIX_FUZZ the target is a libFuzzer executable. Either way a CTest test runs
# the entry point once over every file of the seed corpus, so CI exercises it.
function(kestrix_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  if(KESTRIX_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${name} -runs=0 "${ARG_CORPUS}")
  else()
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz/corpus_runner_main.cpp")
    add_test(NAME ${name} COMMAND ${name} "${ARG_CORPUS}")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "core;fuzz" TIMEOUT 300)
  set_property(GLOBAL APPEND PROPERTY KESTRIX_CORE_TESTS ${name})
  set_property(GLOBAL APPEND PROPERTY KESTRIX_FUZZ_TARGETS ${name})
endfunction()

# kestrix_build_settings(<target> <header> <CppName> <CACHE_VARIABLE> [<CppName> <CACHE_VARIABLE> ...])
# Generates <binary dir>/generated/<header> with the cache variables' values as
#   namespace kestrix::build_settings { inline constexpr char CppName[] = "value"; }
# and adds the generated directory to <target>'s include path. Read them through
# platform::AppSettings::value(key, build_settings::CppName) so a settings file can override.
function(kestrix_build_settings target header)
  set(body "")
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "kestrix_build_settings: names and cache variables come in pairs")
  endif()
  while(pairs)
    list(POP_FRONT pairs cpp_name variable)
    set(value "${${variable}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND body "inline constexpr char ${cpp_name}[] = \"${value}\";\n")
  endwhile()
  set(path "${CMAKE_CURRENT_BINARY_DIR}/generated/${header}")
  set(content "#pragma once\n\n// Generated from the build settings: do not edit.\nnamespace kestrix::build_settings {\n\n${body}\n}  // namespace kestrix::build_settings\n")
  set(previous "")
  if(EXISTS "${path}")
    file(READ "${path}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${path}" "${content}")
  endif()
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/generated")
endfunction()
