# The two kinds of library and the test programs.
#
#   geometry_core_library(<name> SOURCES ... [LINKS ...])
#       Pure logic: may link only Qt Core and other core libraries (names ending in
#       _core); anything else fails the configure step.
#   geometry_ui_library(<name> SOURCES ... [LINKS ...])
#       Windows and widgets on top of core libraries.
#   geometry_test(<target> NAME <ctest name> LABEL core|ui SOURCES ... [LINKS ...])
#       A QtTest program run by CTest; ui tests run on the offscreen platform.

function(geometry_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    foreach(dependency IN LISTS ARG_LINKS)
        if(NOT dependency MATCHES "^(Qt6::Core|[A-Za-z0-9]+_core)$")
            message(FATAL_ERROR
                "${name} is a core library: it may link only Qt6::Core and *_core libraries, "
                "not ${dependency}")
        endif()
    endforeach()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} Qt6::Core)
endfunction()

function(geometry_ui_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} Qt6::Widgets)
endfunction()

function(geometry_test target)
    cmake_parse_arguments(ARG "" "NAME;LABEL" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_LABEL MATCHES "^(core|ui)$")
        message(FATAL_ERROR "geometry_test(${target}): LABEL must be core or ui")
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} Qt6::Test)
    add_test(NAME ${ARG_NAME} COMMAND ${target})
    set_tests_properties(${ARG_NAME} PROPERTIES LABELS ${ARG_LABEL})
    if(ARG_LABEL STREQUAL "ui")
        set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()
