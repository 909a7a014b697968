# quillon_library(<name> [WIDGETS] SOURCES <glob>... [EXCEPT <regex>] LINKS <target>...)
#
# A static library of all the files that match the globs. Only a WIDGETS library can see
# Qt Widgets, which is what keeps windows out of the logic.
function(quillon_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg WIDGETS EXCEPT "SOURCES;LINKS")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)

    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM widgets_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM core_headers)
    endif()
endfunction()

# quillon_family(<name> <folder>...)
#
# The two libraries of an instrument family: <name>_rules, its *_rules files, which link without
# widgets, and <name>_pages, all the rest.
function(quillon_family name)
    list(TRANSFORM ARGN APPEND /*_rules.* OUTPUT_VARIABLE rules)
    list(TRANSFORM ARGN APPEND /*.* OUTPUT_VARIABLE everything)
    quillon_library(${name}_rules SOURCES ${rules} LINKS quillon_store)
    quillon_library(${name}_pages WIDGETS
        SOURCES ${everything} EXCEPT "_rules\\.[a-z]+$" LINKS ${name}_rules quillon_core_ui)
endfunction()

function(quillon_precompiled_headers name library)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers
    <algorithm> <array> <functional> <memory> <optional> <ranges> <span> <variant> <vector>
    <QHash> <QMap> <QObject> <QString> <QStringList> <QVariant>)
quillon_precompiled_headers(core_headers Qt6::Core ${common_headers})
quillon_precompiled_headers(widgets_headers Qt6::Widgets ${common_headers}
    <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QMessageBox> <QPainter>
    <QPushButton> <QWidget>)
