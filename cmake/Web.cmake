# The browser build (WebAssembly, compiled with emscripten). Included in place of the desktop
# dependencies when the toolchain is emscripten's; scripts/web/build.sh configures it.
#
# The libraries come from PLUMAZO_WEB_PREFIX, built once from Debian's source packages by
# scripts/web/deps.sh; the header-only ones are copied there from the -dev packages.

set(PLUMAZO_WEB_PREFIX "" CACHE PATH "Libraries built for the browser (scripts/web/deps.sh prints it)")
if(NOT EXISTS "${PLUMAZO_WEB_PREFIX}/include/SDL2/SDL.h")
  message(FATAL_ERROR "PLUMAZO_WEB_PREFIX (${PLUMAZO_WEB_PREFIX}) holds no SDL2: run scripts/web/deps.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PLUMAZO_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${PLUMAZO_WEB_PREFIX}")

# Emscripten's own system folder has an SDL2 package that stands for its downloadable port;
# take ours.
set(SDL2_DIR "${PLUMAZO_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes and writes PNG with its built-in code here, but its package file still asks
# for libpng: stand in for it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

# C++ exceptions are part of the game's error handling (bad saves, bad data): keep them on.
# Emscripten's default would abort on the first throw.
add_library(plumazo_deps INTERFACE)
target_include_directories(plumazo_deps SYSTEM INTERFACE "${PLUMAZO_WEB_PREFIX}/include")
target_compile_definitions(plumazo_deps INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# Tail calls: a routine that awaits another hands control over with one (coroutine symmetric
# transfer), which WebAssembly can do only with its tail-call feature (in browsers since 2023).
target_compile_options(plumazo_deps INTERFACE -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
target_link_options(plumazo_deps INTERFACE -fexceptions -mtail-call)
# Clang stamps a precompiled header with its headers' times, and ccache will not take such a
# header from its cache into a new checkout (whose files are all new): without the stamp, a
# second build in a fresh clone hits the cache like the desktop build does.
target_compile_options(plumazo_deps INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
target_link_libraries(plumazo_deps INTERFACE
  SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static box2d::box2d
  "${PLUMAZO_WEB_PREFIX}/lib/libfreetype.a")

# The interface font is packed beside the assets, under /fonts.
find_path(PLUMAZO_WEB_FONT_SOURCE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(PLUMAZO_FONT_DIR "/fonts" CACHE PATH "The interface font's folder, as the game sees it" FORCE)

# The page, its script and the packed assets, once the executable exists (defined further on).
function(plumazo_web_page)
  set(web "${CMAKE_SOURCE_DIR}/scripts/web")
  set_target_properties(plumazo PROPERTIES SUFFIX ".js")
  set(fonts "${CMAKE_BINARY_DIR}/web-fonts")
  file(MAKE_DIRECTORY "${fonts}")
  file(COPY "${PLUMAZO_WEB_FONT_SOURCE}/DejaVuSans.ttf" "${PLUMAZO_WEB_FONT_SOURCE}/DejaVuSans-Bold.ttf"
       DESTINATION "${fonts}")
  # SDL's audio code calls these runtime helpers without declaring them. Through a response
  # file: their names start with $, which no layer of shell quoting passes through unharmed.
  file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  target_link_options(plumazo PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=5MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,callMain -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sMODULARIZE=0
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}@/fonts"
    "SHELL:--exclude-file *.md")
  set_property(TARGET plumazo APPEND PROPERTY LINK_DEPENDS "${web}/pre.js")
  # The page is copied whenever it changes, not only when the program is linked again.
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${web}/index.html" "${CMAKE_BINARY_DIR}/index.html"
    DEPENDS "${web}/index.html")
  add_custom_target(plumazo_web_page DEPENDS "${CMAKE_BINARY_DIR}/index.html")
  add_dependencies(plumazo plumazo_web_page)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL plumazo_web_page)
