# The outside libraries, all from Debian packages that ./dev installs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(OUTSIDE REQUIRED
    sdl2 SDL2_image libpng16 SDL2_mixer freetype2 fontconfig glesv2 bullet libcurl openssl libenet pugixml fmt sqlite3 zlib icu-uc icu-i18n)
find_library(TINYGLTF tinygltf REQUIRED)
find_package(GTest REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

include_directories(SYSTEM ${OUTSIDE_INCLUDE_DIRS})
set(OSTRA_OUTSIDE_LIBRARIES -Wl,--as-needed ${OUTSIDE_LIBRARIES} ${TINYGLTF} Threads::Threads)

# The server needs nothing of the desktop's: it links these alone, so that a part of the engine that reaches for the
# window, the sound or the pictures fails the server's link instead of bringing them in.
pkg_check_modules(SERVER_OUTSIDE REQUIRED libenet fmt sqlite3 openssl icu-uc icu-i18n)
set(OSTRA_SERVER_LIBRARIES -Wl,--as-needed ${SERVER_OUTSIDE_LIBRARIES} Threads::Threads)
