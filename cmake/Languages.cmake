# Stages data/languages/*.tra in the player's data folder. The repository keeps them as UTF-8; the programs read
# UTF-16 with a byte-order mark, which CMake cannot write by itself.

function(lumid_add_languages target)
    find_program(ICONV iconv REQUIRED)
    string(ASCII 239 187 191 byte_order_mark)
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/languages/*.tra")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(folder "${LUMID_STAGE}/Reader/JixData")

    set(staged "")
    foreach(source IN LISTS sources)
        cmake_path(GET source FILENAME name)
        set(marked "${PROJECT_BINARY_DIR}/generated/languages/${name}")
        file(READ "${source}" text)
        string(REPLACE "\n" "\r\n" text "${text}")
        file(CONFIGURE OUTPUT "${marked}" CONTENT "@byte_order_mark@@text@" @ONLY)
        add_custom_command(OUTPUT "${folder}/${name}" DEPENDS "${marked}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND "${ICONV}" -f UTF-8 -t UTF-16LE "${marked}" > "${folder}/${name}" VERBATIM)
        list(APPEND staged "${folder}/${name}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${staged})
endfunction()
