# Completes the Windows stage with the data, and hands its player to the native stage.

find_file(GERMAN_DICTIONARY de_DE.dic PATHS /usr/share/hunspell NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(GERMAN_THESAURUS th_de_DE_v2.dat PATHS /usr/share/mythes NO_CMAKE_FIND_ROOT_PATH REQUIRED)
cmake_path(REPLACE_EXTENSION GERMAN_DICTIONARY aff OUTPUT_VARIABLE affixes)
cmake_path(REPLACE_EXTENSION GERMAN_THESAURUS idx OUTPUT_VARIABLE index)

add_custom_target(stage_data ALL
    COMMAND "${CMAKE_COMMAND}" "-Dfrom=${LUMID_NATIVE_BUILD}/stage" "-Dto=${LUMID_STAGE}" -P "${CMAKE_CURRENT_LIST_DIR}/CopyData.cmake"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different
        "${GERMAN_DICTIONARY}" "${affixes}" "${GERMAN_THESAURUS}" "${index}" "${LUMID_STAGE}"
    COMMENT "Staging the data"
    VERBATIM)

# With it, a medium that is published on Linux starts by itself on Windows.
add_custom_target(native_stage_player ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:Spinlaunch>" "${LUMID_NATIVE_BUILD}/stage/Reader/"
    VERBATIM)
