# How a folder becomes a library, and what lies beside the programs.

set(OSTRA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A precompiled header holds its own path, so it is never cached. What includes it is cached by the checksum written here.
function(ostra_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;OPTIONS")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "" OSTRA_OPTIONS "${ARG_OPTIONS}")
    string(SHA256 sum "${ARG_HEADERS} ${ARG_OPTIONS} ${OUTSIDE_fmt_VERSION} ${GTest_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${sum})
endfunction()

function(ostra_use_precompiled target header)
    get_target_property(options ${header} OSTRA_OPTIONS)
    target_compile_options(${target} PRIVATE ${options})
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

ostra_precompiled_header(pch_plain HEADERS ${OSTRA_COMMON_HEADERS})
ostra_precompiled_header(pch_hot HEADERS ${OSTRA_COMMON_HEADERS} OPTIONS $<$<CONFIG:Debug>:-O1>)

# Makes the library `name` from every source under `folder` but a main.cpp, and appends it to the list `out`.
function(ostra_library out name folder)
    cmake_parse_arguments(PARSE_ARGV 3 ARG "" "PRECOMPILED" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED pch_plain)
    endif()
    add_library(${name} STATIC ${sources})
    ostra_use_precompiled(${name} ${ARG_PRECOMPILED})
    set(${out} ${${out}} ${name} PARENT_SCOPE)
endfunction()

# Lists the folders directly under `parent` that hold sources.
function(ostra_source_folders out parent)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${parent} ${PROJECT_SOURCE_DIR}/${parent}/*.cpp)
    list(FILTER sources INCLUDE REGEX "/")
    list(TRANSFORM sources REPLACE "/.*" "")
    list(REMOVE_DUPLICATES sources)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(ostra_folder_libraries out parent)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "PREFIX" "HOT")
    ostra_source_folders(folders ${parent})
    set(libraries)
    foreach(folder ${folders})
        set(header pch_plain)
        if(ARG_HOT STREQUAL "all" OR folder IN_LIST ARG_HOT)
            set(header pch_hot)
        endif()
        ostra_library(libraries ${ARG_PREFIX}${folder} ${parent}/${folder} PRECOMPILED ${header})
    endforeach()
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# mold finds a symbol in any archive of the link, in any order; link_order keeps the client's folders in theirs. The
# outside libraries are all of them unless OUTSIDE names others.
function(ostra_link program)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "OUTSIDE")
    if(NOT ARG_OUTSIDE)
        set(ARG_OUTSIDE ${OSTRA_OUTSIDE_LIBRARIES})
    endif()
    target_link_libraries(${program} PRIVATE ${ARG_UNPARSED_ARGUMENTS} ${ARG_OUTSIDE})
    add_dependencies(${program} art)
endfunction()

function(ostra_program name main)
    file(GLOB source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(source)
        add_executable(${name} ${source})
        ostra_use_precompiled(${name} pch_plain)
        ostra_link(${name} ${ARGN})
    endif()
endfunction()

# The art script knows what is up to date; its output is shared by all presets. It is made only of the art's own
# modules, so the build asks the script again only when one of those is newer than its manifest (or that is missing):
# starting Python to hear that nothing changed was a sixth of a warm start.
set(OSTRA_ART ${PROJECT_SOURCE_DIR}/build/art)
file(MAKE_DIRECTORY ${OSTRA_ART} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.py)
add_custom_command(
    OUTPUT ${OSTRA_ART}/.manifest.json
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/art/build.py ${OSTRA_ART}
    COMMAND ${CMAKE_COMMAND} -E touch ${OSTRA_ART}/.manifest.json
    DEPENDS ${art_sources}
    COMMENT "Making the art")
add_custom_target(art DEPENDS ${OSTRA_ART}/.manifest.json)

file(CREATE_LINK ${OSTRA_ART} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/art SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/local_server/content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tests SYMBOLIC)
