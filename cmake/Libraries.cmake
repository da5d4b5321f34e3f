# Debian's libraries, each as a target lib::NAME. Their packages are listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Compiler flags other than include paths are left out, so that every file fits the one precompiled header.
function(vesko_find_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
    set(definitions ${${name}_CFLAGS_OTHER})
    list(FILTER definitions INCLUDE REGEX "^-DCPPHTTPLIB")
    target_compile_options(lib::${name} INTERFACE ${definitions})
endfunction()

vesko_find_library(fmt fmt)
vesko_find_library(pugixml pugixml)
vesko_find_library(sdl sdl2)
vesko_find_library(mixer SDL2_mixer)
vesko_find_library(gles glesv2 egl)
vesko_find_library(drawing librsvg-2.0 cairo pangocairo pangoft2 fontconfig pixman-1 libpng zlib)
vesko_find_library(curl libcurl)
vesko_find_library(md libmd)
vesko_find_library(httplib cpp-httplib)
vesko_find_library(gtest gtest gmock)
vesko_find_library(benchmark benchmark)
