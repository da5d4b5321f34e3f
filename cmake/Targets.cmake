# Libraries and programs take their sources from folders, so a new file needs no edit here.

# Holds the precompiled standard headers that every target shares.
add_library(vesko_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
set(VESKO_PRECOMPILED_HEADERS <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <pugixml.hpp>)
target_precompile_headers(vesko_precompiled PRIVATE ${VESKO_PRECOMPILED_HEADERS})

# The .cpp files beneath the folders, but for a main.cpp and what matches `except`.
function(vesko_sources result except)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(except)
        list(FILTER sources EXCLUDE REGEX ${except})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vesko_library(NAME FOLDERS folder... [EXCEPT regex] [PUBLIC target...] [PRIVATE target...])
function(vesko_library name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    vesko_sources(sources "${arg_EXCEPT}" ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM vesko_precompiled)
endfunction()

# vesko_program(NAME folder target...): the folder's main.cpp, linked with the targets.
function(vesko_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM vesko_precompiled)
    endif()
endfunction()
