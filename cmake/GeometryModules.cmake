# The kinds of library and the test programs.
#
#   geometry_core_library(<name> SOURCES ... [LINKS ...])
#       Pure logic: may link only Qt Core and other core libraries (names ending in
#       _core); anything else fails the configure step.
#   geometry_ui_library(<name> [GUI_ONLY] SOURCES ... [LINKS ...])
#       Windows and widgets on top of core libraries; with GUI_ONLY, pictures and fonts
#       drawn on Qt Gui without any widget. No ui library may link app_ui (the main window
#       links the windows, never the other way round); trying fails the configure step.
#   geometry_test(<target> NAME <ctest name> LABEL core|ui SOURCES ... [LINKS ...]
#                 [TIMEOUT seconds])
#       A QtTest program run by CTest; ui tests run on the offscreen platform.
#   geometry_test_properties(<ctest name> LABEL core|ui [TIMEOUT seconds])
#       What every test gets, for tests added with add_test (scripts): its label, a time
#       limit (default geometry_test_timeout), and for ui tests the display lock.
#
# Every ui test holds the resource lock "display" while it runs, so `ctest -j` runs one of
# them at a time: tests on the offscreen platform and scripts on a virtual X server do not
# race each other for displays, the clipboard or the settings folder.

set(geometry_test_timeout 600)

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
    cmake_parse_arguments(ARG "GUI_ONLY" "" "SOURCES;LINKS" ${ARGN})
    if("app_ui" IN_LIST ARG_LINKS)
        message(FATAL_ERROR
            "${name} is a ui library: it may not link app_ui (the main window links the "
            "windows, not the other way round)")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(ARG_GUI_ONLY)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS} Qt6::Gui)
    else()
        target_link_libraries(${name} PUBLIC ${ARG_LINKS} Qt6::Widgets)
    endif()
endfunction()

function(geometry_test_properties test)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "" ${ARGN})
    if(NOT ARG_LABEL MATCHES "^(core|ui)$")
        message(FATAL_ERROR "test ${test}: LABEL must be core or ui")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${geometry_test_timeout})
    endif()
    set_tests_properties(${test} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABEL STREQUAL "ui")
        set_tests_properties(${test} PROPERTIES RESOURCE_LOCK display)
    endif()
endfunction()

function(geometry_test target)
    cmake_parse_arguments(ARG "" "NAME;LABEL;TIMEOUT" "SOURCES;LINKS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} Qt6::Test)
    add_test(NAME ${ARG_NAME} COMMAND ${target})
    geometry_test_properties(${ARG_NAME} LABEL "${ARG_LABEL}" TIMEOUT "${ARG_TIMEOUT}")
    if(ARG_LABEL STREQUAL "ui")
        set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()
