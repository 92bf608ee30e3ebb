find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2 raqm libunibreak)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE box2d::box2d glm::glm nlohmann_json::nlohmann_json
                                                 spdlog::spdlog)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto cpp-httplib libsecret-1)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM Threads::Threads)
