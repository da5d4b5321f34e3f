# Bakes assets/avatar into sheets, previews, portraits and configuration files; see docs/art.md.

set(avatar_dir ${PROJECT_SOURCE_DIR}/assets/avatar)
set(avatar_tool_dir ${PROJECT_SOURCE_DIR}/tools/bake/avatar)
set(avatar_world ${PROJECT_SOURCE_DIR}/tools/devserver/world.xml)

vesko_library(vesko_bake_avatars FOLDERS ${avatar_tool_dir} PUBLIC vesko_bake lib::drawing)
vesko_program(vesko-bake-avatars ${avatar_tool_dir} vesko_bake_avatars)
set_property(TARGET vesko-bake-avatars PROPERTY VESKO_MAKES_ASSETS ON)

file(GLOB_RECURSE avatar_sources CONFIGURE_DEPENDS ${avatar_dir}/*)
# The rules depend on the program's own code rather than on the program, which is linked again far more often.
file(GLOB avatar_recipe CONFIGURE_DEPENDS ${avatar_tool_dir}/*)

add_custom_command(
    OUTPUT ${baked_dir}/avatars.stamp
    COMMAND vesko-bake-avatars content --sources ${avatar_dir} --world ${avatar_world} --output ${VESKO_CONTENT_DIR}
            --cache ${VESKO_BAKE_CACHE} --recipe ${avatar_recipe}
    COMMAND ${CMAKE_COMMAND} -E touch ${baked_dir}/avatars.stamp
    DEPENDS ${avatar_sources} ${avatar_world} ${avatar_recipe}
    COMMENT "Baking assets/avatar"
    VERBATIM)
vesko_content(${baked_dir}/avatars.stamp)

foreach(wearer Boy Girl)
    set(palette ${baked_dir}/${wearer}SkinTonePalletteBitmapDataNew.png)
    add_custom_command(
        OUTPUT ${palette}
        COMMAND vesko-bake-avatars palette --sources ${avatar_dir} --output ${palette}
        DEPENDS ${avatar_dir}/wardrobe.xml ${avatar_recipe}
        COMMENT "Baking the skin tones"
        VERBATIM)
    vesko_embed(EmbeddedAsset ${palette})
endforeach()
