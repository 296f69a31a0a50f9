# What makes the sanitizer build that ./test makes fit a two-core machine (docs/performance.md):
# unity batches, precompiled headers and line-table debug information. The ordinary build
# (./run, build/) compiles every file on its own with only its own includes, so a file that
# leans on another's includes, or on a header it never names, still fails there.

option(PLUMAZO_UNITY "Compile in unity batches with precompiled headers" ${PLUMAZO_SANITIZE})
set(PLUMAZO_UNITY_BATCH 8 CACHE STRING "Source files in one unity batch, at most")

# ccache caches a compile that uses a precompiled header only when told that the header's
# macros and timestamps are not part of what it must compare.
if(CCACHE_PROGRAM AND PLUMAZO_UNITY)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

# The sanitizers' stack traces need file and line, not variables and types: -g1 is a
# fraction of the debug information to write and link. -Og compiles a third faster than -O1
# (and twice as fast as -O2) while the tests, mostly whole headless runs of the game, take the
# same CPU time (docs/performance.md).
set(PLUMAZO_SANITIZE_FLAGS "-Og -g1" CACHE STRING "Optimisation and debug flags of the sanitizer build")
if(PLUMAZO_SANITIZE)
  separate_arguments(sanitize_flags UNIX_COMMAND "${PLUMAZO_SANITIZE_FLAGS}")
  target_compile_options(plumazo_flags INTERFACE ${sanitize_flags})
endif()

# The headers most files include, compiled once for the libraries and the benchmarks
# (SDL and Box2D stay out, so game code that reaches for them still fails to compile).
set(PLUMAZO_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <span> <sstream> <string> <string_view> <utility> <vector>
  <nlohmann/json.hpp> <spdlog/spdlog.h>)

# Puts the sources of TARGET into unity batches of at most PLUMAZO_UNITY_BATCH files, each
# batch from one folder, and a file's batch chosen by a hash of its name, so a new file moves
# few others into new company (a move is a cache miss and may meet a clashing helper).
# Files marked SKIP_UNITY_BUILD_INCLUSION (see plumazo_unity_skip) compile on their own.
function(plumazo_unity target)
  if(NOT PLUMAZO_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(dirs)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
    get_filename_component(dir ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER "d${dir}" key)
    list(APPEND files_${key} ${source})
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir IN LISTS dirs)
    string(MAKE_C_IDENTIFIER "d${dir}" key)
    list(LENGTH files_${key} count)
    math(EXPR buckets "(${count} + ${PLUMAZO_UNITY_BATCH} - 1) / ${PLUMAZO_UNITY_BATCH}")
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    foreach(source IN LISTS files_${key})
      get_filename_component(name ${source} NAME)
      string(MD5 hash ${name})
      string(SUBSTRING ${hash} 0 6 hash)
      math(EXPR bucket "0x${hash} % ${buckets}")
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${rel}/${bucket}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Keeps FILES (relative to the calling CMakeLists) out of TARGET's unity batches. Say why
# beside the call: the file defines a file-local helper under a name another file uses too.
function(plumazo_unity_skip)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Precompiles HEADERS for TARGET, or reuses the set FROM another target compiled with the
# same flags.
function(plumazo_pch target)
  if(NOT PLUMAZO_UNITY)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM" "HEADERS")
  if(arg_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  endif()
endfunction()
