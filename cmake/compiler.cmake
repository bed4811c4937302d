# The language, the warnings, the sanitizers and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Ostra needs Clang 19 or later: GCC 12 miscompiles coroutines (it frees the temporaries of a "
                        "co_await expression twice). Use ./dev, or one of the presets.")
endif()

# A plain configure, without a preset, builds the game as a player runs it.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    message(STATUS "No build type was given: building the optimised one (Release). "
                   "-DCMAKE_BUILD_TYPE=Debug builds one to debug.")
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
endif()

option(OSTRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(OSTRA_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)
option(OSTRA_FUZZ "Report coverage to libFuzzer, and build the fuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(GLM_FORCE_INLINE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -gline-tables-only
                    -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
# A sanitized test program takes up to a gigabyte to link; a few at a time keep a busy machine out of its memory limit.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS link_pool=3)
set(CMAKE_JOB_POOL_LINK link_pool)

if(OSTRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(OSTRA_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

if(OSTRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With paths made relative and the precompiled headers known by a checksum of our own (see targets.cmake), one cache
# serves every checkout on the machine.
find_program(CCACHE ccache)
if(CCACHE)
    # CMake would also name the header itself, by a path that the cache does not make relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
