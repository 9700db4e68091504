# What the cross build does differently. Its programs cannot run here, so tools and packed data come from a native build.

set(LUMID_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The native build, which also receives the stage")
set(LUMID_STAGE "${LUMID_NATIVE_BUILD}/stage-windows")
enable_language(RC)

# One file for each program: nothing but Windows' own libraries is loaded.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(ENV{PKG_CONFIG_LIBDIR} "${LUMID_WINDOWS_PREFIX}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(PKG_CONFIG_ARGN --static)
add_link_options(-static $<$<NOT:$<CONFIG:Debug>>:-s>)
add_compile_definitions(CURL_STATICLIB HUNSPELL_STATIC ZIP_STATIC NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
add_compile_options(-Wa,-mbig-obj)

# lumid_make_icon(<SVG file> <icon file> <size>...)
function(lumid_make_icon drawing icon)
    set(tool "${LUMID_NATIVE_BUILD}/tools/iconmaker/lumid_make_icon")
    cmake_path(GET icon PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    add_custom_command(OUTPUT "${icon}" COMMAND "${tool}" "${drawing}" "${icon}" ${ARGN} DEPENDS "${drawing}" "${tool}" VERBATIM)
endfunction()

function(lumid_link_static_qt target)
    # MinGW starts a windowed program at main() by itself.
    set_target_properties(${target} PROPERTIES qt_no_entrypoint TRUE)
    # Otherwise every plug-in would be linked.
    qt_import_plugins(${target} INCLUDE_BY_TYPE platforms Qt6::QWindowsIntegrationPlugin
        EXCLUDE_BY_TYPE generic networkinformation tls)
endfunction()

# Qt's own texts, which Linux has in a package. These are the languages of the player's language files.
function(lumid_embed_qt_translations target)
    find_path(QT_TRANSLATIONS_DIR qtbase_de.qm PATHS "${QT_HOST_PATH}/share/qt6/translations" NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(collection "${PROJECT_BINARY_DIR}/generated/qt_texts.qrc")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QtTexts.qrc.in" "${collection}" @ONLY)
    qt_add_resources(compiled "${collection}")
    target_sources(${target} PRIVATE ${compiled})
endfunction()

# Gives a program its icon, which is named after its library, its manifest and its version.
function(lumid_finish_windows_program name library)
    set(icon "${CMAKE_CURRENT_BINARY_DIR}/${name}.ico")
    set(manifest "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Program.manifest")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
    lumid_make_icon("${PROJECT_SOURCE_DIR}/data/programs/${library}.svg" "${icon}" 16 24 32 48 64 256)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Program.rc.in" "${script}" @ONLY)
    set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
    target_sources(${name} PRIVATE "${script}")
    lumid_link_static_qt(${name})
    lumid_embed_qt_translations(${name})
endfunction()
