# Build options shared by every target.
option(KESTRIX_BUILD_TESTS "Build the tests" ON)
option(KESTRIX_BUILD_BENCH "Build the benchmarks" ON)
option(KESTRIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KESTRIX_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(KESTRIX_WERROR "Treat warnings as errors" OFF)
option(KESTRIX_LINE_TABLES_ONLY "RelWithDebInfo keeps line tables only (-g1): backtraces, a third less compile time" ON)
option(KESTRIX_UNITY "Compile each library area and test executable as a few unity translation units" ON)

if(KESTRIX_LINE_TABLES_ONLY)
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()

# ccache with paths taken relative to the source tree and the working directory left out of
# the hash, so a clone in another folder (CI's) reuses what an earlier build compiled. Every
# compile hashes the 140 MB precompiled header; the inode cache keeps that hash, so a cache hit
# takes 0.05 s instead of 2 s and a miss hashes the header once per tree. The settings pass
# through env, which starts in a millisecond where `cmake -E env` takes 0.2 s.
find_program(KESTRIX_CCACHE ccache)
find_program(KESTRIX_ENV env)
if(KESTRIX_CCACHE AND KESTRIX_ENV)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      "${KESTRIX_ENV}" "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_INODECACHE=1
      "${KESTRIX_CCACHE}")
endif()

# mold links the many test executables in a fraction of the default linker's time.
find_program(KESTRIX_MOLD mold)
if(KESTRIX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(KESTRIX_WERROR)
  add_compile_options(-Werror)
endif()

if(KESTRIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang 14's function-type check cannot emit its prologue data for inline functions in
    # their own sections ("Cannot represent a difference across sections"); GCC has no such check.
    add_compile_options(-fno-sanitize=function)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

if(KESTRIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KESTRIX_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # Every library gets coverage instrumentation; only the fuzz executables link the fuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
endif()

# moc follows every include of the file it reads, into the C++ standard library too, though a
# meta-object depends on Qt's and the project's declarations only. Without the compiler's own C++
# directories on its search path moc writes the same code in a third of the time. (The list also
# keeps these directories out of compile lines, where no target names them.)
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/|/lib/gcc/|/lib/clang/")
