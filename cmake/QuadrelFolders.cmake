# The main program is built from one static library per folder of quadrel/, each stating the folders
# it links. Two rules keep the layers honest:
#  - a library may link only folder libraries defined before it, so the folders cannot form a cycle;
#  - a build step reads every include of a folder and fails when it names a folder of quadrel/ that
#    the library does not reach through its links (includes are written with their folder:
#    "run/FilterRun.h").

# Every folder of quadrel/ that holds a library, as written at the start of an include.
set(QUADREL_FOLDERS model draws run backtest diagnosis setwork toolrules panelrules pagerules cli
    widgets pages/shapes pages/main pages/numbers pages/positional panels backtestui diagnosisui tools window)

# On by default with GCC; the clang fuzz build, built rarely and from scratch, goes without.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(quadrel_pch_default ON)
else()
    set(quadrel_pch_default OFF)
endif()
option(QUADREL_PRECOMPILED_HEADERS "Precompile the Qt headers every folder library includes" ${quadrel_pch_default})

# The Qt headers nearly every file of a layer includes, precompiled once per layer. GCC takes a
# precompiled header only where every macro matches, and Qt defines one macro per module a target
# links, so every library of a layer builds against the same Qt modules (the layer's USES below)
# and shares the header of the layer's first library; a library that uses more has its own.
set(QUADREL_ENGINE_USES Qt6::Core Qt6::Concurrent)
set(QUADREL_ENGINE_PCH <QString> <QStringList> <QList> <QHash> <QDir> <QFile> <QTextStream>
    <QRegularExpression> <algorithm> <array> <cstdint> <vector>)
set(QUADREL_WINDOW_USES quadrel_util_gui Qt6::Widgets Qt6::Concurrent Qt6::Charts)
set(QUADREL_WINDOW_PCH ${QUADREL_ENGINE_PCH} <QWidget> <QLabel> <QPushButton> <QLineEdit> <QCheckBox>
    <QComboBox> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QGroupBox> <QPlainTextEdit> <QMenu> <QDialog>
    <QHeaderView> <QTreeWidget> <QTableView> <QTabWidget> <QAction> <QPointer> <QTimer>)

function(quadrel_folder_target_name folder out)
    string(REPLACE "/" "_" name "quadrel_${folder}")
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# The layer's shared precompiled header (owner: the layer's first library), or the library's own
# when it uses more than the layer's Qt modules.
function(quadrel_layer_pch target owner layer_uses uses)
    set(extra ${uses})
    if(extra)
        list(REMOVE_ITEM extra ${layer_uses})
    endif()
    if(target STREQUAL owner OR extra)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    else()
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()

# quadrel_folder_library(<folder> [LINKS <folder>...] [USES <target>...])
# Every library also builds against its layer's Qt modules (QUADREL_ENGINE_USES or
# QUADREL_WINDOW_USES), so the libraries of a layer can share one precompiled header.
# LINKS are folders of quadrel/ (their libraries must already exist), USES any other targets.
function(quadrel_folder_library folder)
    cmake_parse_arguments(arg "" "" "LINKS;USES" ${ARGN})
    quadrel_folder_target_name(${folder} target)
    set(reach ${folder})
    set(link_targets)
    foreach(linked IN LISTS arg_LINKS)
        quadrel_folder_target_name(${linked} linked_target)
        if(NOT TARGET ${linked_target})
            message(FATAL_ERROR "quadrel/${folder} links quadrel/${linked}, which is not defined before it: "
                                "the folders would form a cycle")
        endif()
        get_property(linked_reach GLOBAL PROPERTY QUADREL_REACH_${linked_target})
        list(APPEND reach ${linked_reach})
        list(APPEND link_targets ${linked_target})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY QUADREL_REACH_${target} ${reach})

    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$") # a program's main() beside its library
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    # A library that reaches widgets (widgets itself included) belongs to the window layer.
    if("widgets" IN_LIST reach)
        set(layer_uses ${QUADREL_WINDOW_USES})
        set(layer_pch_owner quadrel_widgets)
        set(layer_pch ${QUADREL_WINDOW_PCH})
    else()
        set(layer_uses ${QUADREL_ENGINE_USES})
        set(layer_pch_owner quadrel_draws)
        set(layer_pch ${QUADREL_ENGINE_PCH})
    endif()
    target_link_libraries(${target} PUBLIC quadrel_common_cfg quadrel_core quadrel_util ${layer_uses}
                                           ${link_targets} ${arg_USES})
    if(QUADREL_PRECOMPILED_HEADERS)
        quadrel_layer_pch(${target} ${layer_pch_owner} "${layer_uses}" "${arg_USES}" ${layer_pch})
    endif()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/include-checks/${target}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DREACH=${reach}" "-DFOLDERS=${QUADREL_FOLDERS}"
                "-DSOURCES=${sources}" "-DROOT=${CMAKE_CURRENT_SOURCE_DIR}" "-DSTAMP=${stamp}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
        COMMENT "Checking the includes of quadrel/${folder}"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
