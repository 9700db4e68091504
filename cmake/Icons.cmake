# Compiles the icons that data/icons.txt names, our own and those of Breeze, into a library, as ":/icons/<name>.svg".
# The Windows programs have no SVG module, so for them each is drawn beforehand into ":/icons/<name>.ico".

function(lumid_add_icons target)
    find_path(BREEZE_DIR index.theme PATH_SUFFIXES share/icons/breeze NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(list "${PROJECT_SOURCE_DIR}/data/icons.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    file(STRINGS "${list}" names REGEX "^[^#]")
    list(REMOVE_DUPLICATES names)

    set(entries "")
    foreach(name IN LISTS names)
        unset(icon)
        find_file(icon "${name}.svg" PATHS "${PROJECT_SOURCE_DIR}/data" "${BREEZE_DIR}"
            NO_DEFAULT_PATH NO_CACHE NO_CMAKE_FIND_ROOT_PATH
            PATH_SUFFIXES . actions/16 actions/22 places/16 status/16 status/22 devices/16 mimetypes/16 emblems/16
                          apps/16 apps/48 preferences/32 categories/32 status/64)
        if(NOT icon)
            message(FATAL_ERROR "data/icons.txt: Breeze has no icon \"${name}\"")
        endif()
        if(WIN32)
            set(drawing "${icon}")
            set(icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${name}.ico")
            lumid_make_icon("${drawing}" "${icon}" 16 24 32 48)
        endif()
        cmake_path(GET icon EXTENSION LAST_ONLY suffix)
        string(APPEND entries "  <file alias=\"${name}${suffix}\">${icon}</file>\n")
    endforeach()

    set(collection "${CMAKE_CURRENT_BINARY_DIR}/icons.qrc")
    file(CONFIGURE OUTPUT "${collection}" CONTENT "<RCC><qresource prefix=\"/icons\">\n${entries}</qresource></RCC>\n")
    qt_add_resources(compiled "${collection}")
    target_sources(${target} PRIVATE ${compiled})
    set_source_files_properties(ui/Icons.cpp PROPERTIES COMPILE_DEFINITIONS "ICON_SUFFIX=\"${suffix}\"")
endfunction()
