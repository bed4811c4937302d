# The outside libraries, all from Debian packages that ./dev installs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(OUTSIDE REQUIRED
    sdl2 SDL2_image SDL2_mixer freetype2 fontconfig glesv2 bullet libcurl openssl libenet pugixml fmt sqlite3 zlib)
find_library(TINYGLTF tinygltf REQUIRED)
find_package(GTest REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

include_directories(SYSTEM ${OUTSIDE_INCLUDE_DIRS})
set(OSTRA_OUTSIDE_LIBRARIES -Wl,--as-needed ${OUTSIDE_LIBRARIES} ${TINYGLTF} Threads::Threads)
