# Compiles the icons that data/icons.txt names, our own and those of Breeze, into a library. Each is drawn beforehand
# in the sizes that the programs use, as bare pixels in ":/icons/<name>/<size>.argb", so that a program needs neither
# to draw SVG nor to look for a picture decoder when it starts.

set(LUMID_ICON_SIZES 16 22 24 32 48 64 96)

function(lumid_add_icons target)
    find_path(BREEZE_DIR index.theme PATH_SUFFIXES share/icons/breeze NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(list "${PROJECT_SOURCE_DIR}/data/icons.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    file(STRINGS "${list}" names REGEX "^[^#]")
    list(REMOVE_DUPLICATES names)
    # The cross build takes the tool from the native one.
    if(WIN32)
        set(tool "${LUMID_NATIVE_BUILD}/tools/iconmaker/lumid_make_icon")
    else()
        set(tool lumid_make_icon)
    endif()

    set(entries "")
    foreach(name IN LISTS names)
        unset(drawing)
        find_file(drawing "${name}.svg" PATHS "${PROJECT_SOURCE_DIR}/data" "${BREEZE_DIR}"
            NO_DEFAULT_PATH NO_CACHE NO_CMAKE_FIND_ROOT_PATH
            PATH_SUFFIXES . actions/16 actions/22 places/16 status/16 status/22 devices/16 mimetypes/16 emblems/16
                          apps/16 apps/48 preferences/32 categories/32 status/64)
        if(NOT drawing)
            message(FATAL_ERROR "data/icons.txt: Breeze has no icon \"${name}\"")
        endif()
        set(folder "${CMAKE_CURRENT_BINARY_DIR}/icons/${name}")
        set(pictures "")
        foreach(size IN LISTS LUMID_ICON_SIZES)
            list(APPEND pictures "${folder}/${size}.argb")
            string(APPEND entries "  <file alias=\"${name}/${size}.argb\">${folder}/${size}.argb</file>\n")
        endforeach()
        add_custom_command(OUTPUT ${pictures} COMMAND "${tool}" "${drawing}" "${folder}" ${LUMID_ICON_SIZES}
            DEPENDS "${drawing}" "${tool}" VERBATIM)
    endforeach()

    set(collection "${CMAKE_CURRENT_BINARY_DIR}/icons.qrc")
    file(CONFIGURE OUTPUT "${collection}" CONTENT "<RCC><qresource prefix=\"/icons\">\n${entries}</qresource></RCC>\n")
    qt_add_resources(compiled "${collection}")
    target_sources(${target} PRIVATE ${compiled})
    list(JOIN LUMID_ICON_SIZES "," sizes)
    set_source_files_properties(ui/Icons.cpp PROPERTIES COMPILE_DEFINITIONS "ICON_SIZES=${sizes}")
endfunction()
