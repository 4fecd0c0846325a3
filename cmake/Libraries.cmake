# Everything third-party that the engine uses. The engine links it privately: nothing else may include these headers,
# but for the tests that make SDL's events.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer x11 epoxy bullet pangocairo fontconfig librsvg-2.0 fluidsynth libcurl re2)

# Recast and Detour ship no pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::PACKAGED nlohmann_json::nlohmann_json spdlog::spdlog Threads::Threads ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
