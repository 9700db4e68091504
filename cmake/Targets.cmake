# How a folder becomes a library, a program or a test program.

if(NOT WIN32)
    set(LUMID_STAGE "${PROJECT_BINARY_DIR}/stage")
endif()

# What every target compiles with. One set of flags lets them all share one precompiled header.
add_library(lumid_qt INTERFACE)
target_link_libraries(lumid_qt INTERFACE Qt6::Widgets Qt6::Network Qt6::PrintSupport $<TARGET_NAME_IF_EXISTS:Qt6::Svg>)
target_compile_definitions(lumid_qt INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)
if(LUMID_SANITIZE)
    add_library(sanitizer_defaults OBJECT "${CMAKE_CURRENT_LIST_DIR}/sanitize/Defaults.cpp")
    target_compile_definitions(sanitizer_defaults PRIVATE
        "SUPPRESSIONS_FILE=\"${CMAKE_CURRENT_LIST_DIR}/sanitize/undefined.txt\"")
    target_link_libraries(lumid_qt INTERFACE $<TARGET_OBJECTS:sanitizer_defaults>)
endif()

# lumid_add_precompiled_headers(<name> <header>...)
function(lumid_add_precompiled_headers name)
    set(source "${PROJECT_BINARY_DIR}/generated/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Carries the precompiled header.\n")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE lumid_qt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(LUMID_COMMON_HEADERS
    <algorithm> <array> <functional> <memory> <optional> <span> <variant> <vector>
    <QApplication> <QAction> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QDialogButtonBox> <QDir>
    <QFile> <QFormLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMetaProperty> <QPainter> <QPointer>
    <QPushButton> <QTextEdit> <QTimer> <QToolButton> <QTreeWidget>)
lumid_add_precompiled_headers(lumid_pch ${LUMID_COMMON_HEADERS})

# lumid_use_moc(<target>)
#
# AUTOMOC runs again only when a file that it has seen changes, and so would miss a new header. Its time stamp
# therefore goes whenever the list of sources changes.
function(lumid_use_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    get_target_property(sources ${target} SOURCES)
    string(MD5 listing "${sources}")
    if(NOT listing STREQUAL "${LUMID_SOURCES_OF_${target}}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(LUMID_SOURCES_OF_${target} "${listing}" CACHE INTERNAL "")
    endif()
endfunction()

# lumid_add_library(<folder> [BASE <library>...] [EXCLUDE <regex>])
#
# Builds the current folder, less its Main.cpp. Its headers are reachable as "<folder>/..." only through an
# include directory of its own, so including a folder that is not among the bases fails to compile.
function(lumid_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "BASE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.h)
    list(REMOVE_ITEM sources Main.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()

    set(includes "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${includes}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${includes}/${name}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    lumid_use_moc(${name})
    target_include_directories(${name} PUBLIC "${includes}")
    target_link_libraries(${name} PUBLIC lumid_qt ${arg_BASE})
    target_precompile_headers(${name} REUSE_FROM lumid_pch)
endfunction()

# lumid_add_program(<name> <library> <folder in the stage>)
function(lumid_add_program name library folder)
    add_executable(${name} WIN32 Main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} REUSE_FROM lumid_pch)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LUMID_STAGE}/${folder}")
    if(WIN32)
        lumid_finish_windows_program(${name} ${library})
    endif()
endfunction()

# The stage is the installation.
install(DIRECTORY "${LUMID_STAGE}/" DESTINATION . USE_SOURCE_PERMISSIONS OPTIONAL)
