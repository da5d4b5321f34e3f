# Bakes assets/ into the archive that is linked into the client, and into the content server's tree; see docs/art.md.

set(assets_dir ${PROJECT_SOURCE_DIR}/assets)
set(baked_dir ${PROJECT_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${baked_dir})

set(VESKO_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache CACHE PATH
    "Where baked art is kept, so that the presets share it")
if(DEFINED ENV{VESKO_BAKE_CACHE})
    set(VESKO_BAKE_CACHE $ENV{VESKO_BAKE_CACHE})
endif()

# vesko_embed(Registry file...): puts files, which may be made by the build, into a registry of the archive. Each is
# named as its file without the extension.
function(vesko_embed registry)
    foreach(file IN LISTS ARGN)
        set_property(GLOBAL APPEND PROPERTY VESKO_EMBEDDED_FILES ${file})
        set_property(GLOBAL APPEND PROPERTY VESKO_EMBED_OPTIONS --embed ${registry} ${file})
    endforeach()
endfunction()

# vesko_content(file...): outputs of commands that write into VESKO_CONTENT_DIR.
function(vesko_content)
    set_property(GLOBAL APPEND PROPERTY VESKO_CONTENT_FILES ${ARGN})
endfunction()

include(Sounds)
# The word game's lists of words.
vesko_embed(LexiqEmbed ${assets_dir}/wordgame/WordConfig.xml)
include(Avatars OPTIONAL)

# The code that decides what a source turns into. The program itself changes with every change to the platform, which
# is no reason to draw everything again.
file(GLOB recipe CONFIGURE_DEPENDS
    src/platform/bitmap/*.cpp src/platform/vg/*.cpp src/display/LayoutWriter.cpp src/display/RasterFrame.cpp
    src/display/emberwick/*.cpp tools/bake/*Bake.cpp tools/bake/SymbolSource.cpp)

# A symbol may nest one from any folder, so each folder looks at every drawing; the cache makes that quick.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${assets_dir}/*.svg ${assets_dir}/registry)
list(FILTER drawings EXCLUDE REGEX "/assets/avatar/")

# vesko_bake_folder(command folder output [COMMAND ...]): a rule that runs vesko-bake over one folder of assets/.
function(vesko_bake_folder command folder destination output)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${assets_dir}/${folder}/*)
    # Written only when it changes, so that deleting a source bakes its folder again.
    file(CONFIGURE OUTPUT ${baked_dir}/${folder}.sources CONTENT "${sources}")
    add_custom_command(
        OUTPUT ${output}
        COMMAND vesko-bake ${command} ${folder} --assets ${assets_dir} --output ${destination}
                --cache ${VESKO_BAKE_CACHE} --recipe ${recipe}
        ${ARGN}
        DEPENDS vesko-bake ${sources} ${drawings} ${baked_dir}/${folder}.sources
        COMMENT "Baking assets/${folder}"
        VERBATIM)
endfunction()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${assets_dir} ${assets_dir}/*)
list(REMOVE_ITEM folders avatar content kit sounds)
set(packs "")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${assets_dir}/${folder})
        vesko_bake_folder(folder ${folder} ${baked_dir}/${folder}.pack ${baked_dir}/${folder}.pack)
        list(APPEND packs ${baked_dir}/${folder}.pack)
    endif()
endforeach()

if(IS_DIRECTORY ${assets_dir}/content)
    vesko_bake_folder(content content ${VESKO_CONTENT_DIR} ${baked_dir}/content.stamp
        COMMAND ${CMAKE_COMMAND} -E touch ${baked_dir}/content.stamp)
    vesko_content(${baked_dir}/content.stamp)
endif()

get_property(content_files GLOBAL PROPERTY VESKO_CONTENT_FILES)
add_custom_target(vesko_content ALL DEPENDS ${content_files})

get_property(embedded_files GLOBAL PROPERTY VESKO_EMBEDDED_FILES)
get_property(embed_options GLOBAL PROPERTY VESKO_EMBED_OPTIONS)
add_custom_command(
    OUTPUT ${baked_dir}/art.archive
    COMMAND vesko-bake pack ${packs} --output ${baked_dir}/art.archive ${embed_options}
    DEPENDS vesko-bake ${packs} ${embedded_files}
    COMMENT "Packing the archive"
    VERBATIM)
# What the client draws the same on every run is drawn from the packed art, so that it is of the very same documents.
add_custom_command(
    OUTPUT ${baked_dir}/assets.archive
    COMMAND vesko-bake draw ${baked_dir}/art.archive --list ${assets_dir}/drawings.txt
            --output ${baked_dir}/assets.archive
    DEPENDS vesko-bake ${baked_dir}/art.archive ${assets_dir}/drawings.txt
    COMMENT "Drawing ahead what the client draws on every run"
    VERBATIM)

# A plain file rather than a library target: programs wait for it only to link, and nothing waits for it to compile.
set(archive_library ${baked_dir}/libvesko_archive.a)
add_custom_command(
    OUTPUT ${archive_library}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fPIE -c ${PROJECT_SOURCE_DIR}/cmake/EmbeddedArchive.cpp -o archive.o
    COMMAND ${CMAKE_AR} rcs ${archive_library} archive.o
    DEPENDS ${baked_dir}/assets.archive ${PROJECT_SOURCE_DIR}/cmake/EmbeddedArchive.cpp
    WORKING_DIRECTORY ${baked_dir}
    COMMENT "Embedding the archive"
    VERBATIM)
add_custom_target(vesko_archive DEPENDS ${archive_library})
# Whatever runs the client needs the content server's files too.
add_dependencies(vesko_archive vesko_content)

# Every program that uses the display layer gets the archive, but for those that make it.
set_property(TARGET vesko-bake PROPERTY VESKO_MAKES_ASSETS ON)
target_link_libraries(vesko_display INTERFACE
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:VESKO_MAKES_ASSETS>>>:${archive_library}>")
