# One rule per source in assets/sounds; docs/sound.md tells how they are written.

foreach(tool abc2midi mftext fluidsynth sox lame)
    find_program(VESKO_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(VESKO_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(VESKO_SOUND_CACHE "${PROJECT_SOURCE_DIR}/build/sound-cache" CACHE PATH
    "Where baked sounds are kept, so that the presets share them")

# Bakes the sources below assets/sounds/<folder> to the same paths below <destination>, and sets
# <result> to the MP3 files.
function(vesko_bake_sounds result folder destination)
    set(script "${PROJECT_SOURCE_DIR}/scripts/bake-sound")
    set(root "${PROJECT_SOURCE_DIR}/assets/sounds/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.abc" "${root}/*.sox")

    set(outputs "")
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY mp3 OUTPUT_VARIABLE baked)
        add_custom_command(
            OUTPUT "${destination}/${baked}"
            COMMAND "${script}" "${root}/${source}" "${destination}/${baked}"
                    "${VESKO_SOUND_FONT}" "${VESKO_SOUND_CACHE}"
            DEPENDS "${root}/${source}" "${script}" "${VESKO_SOUND_FONT}"
            COMMENT "Baking sound ${folder}/${source}"
            VERBATIM)
        list(APPEND outputs "${destination}/${baked}")
    endforeach()
    set(${result} "${outputs}" PARENT_SCOPE)
endfunction()

function(vesko_embed_sounds folder registry)
    vesko_bake_sounds(sounds ${folder} "${PROJECT_BINARY_DIR}/sounds/${folder}")
    vesko_embed(${registry} ${sounds})
endfunction()

vesko_embed_sounds(app EmbeddedSound)
vesko_embed_sounds(wordgame LexiqSound)
vesko_embed_sounds(ghosts HalloweenSound)

vesko_bake_sounds(content_sounds content "${VESKO_CONTENT_DIR}")
vesko_content(${content_sounds})
