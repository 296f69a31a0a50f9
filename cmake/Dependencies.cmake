# Every dependency is a Debian package; nothing is downloaded at build time.

# The browser build brings its own copies of the libraries, built for WebAssembly.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
  return()
endif()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(Threads REQUIRED)

add_library(plumazo_deps INTERFACE)
target_link_libraries(plumazo_deps INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf box2d::box2d
  nlohmann_json::nlohmann_json CLI11::CLI11 spdlog::spdlog Threads::Threads)
