# One static library per layer. A layer may include the headers of the
# layers below it and no others: a check that runs before its sources are
# compiled fails the build when one of them reaches past that.
#
#   kelly_layer(TARGET MAY_INCLUDE REGEX [LINKS TARGET...] SOURCES FILE...)
#
# REGEX is matched against every project header a source includes by path
# ("solver/search/search.h"); headers named without a folder are the layer's own.
function(kelly_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "MAY_INCLUDE" "LINKS;SOURCES")
    add_library(${target} STATIC ${LAYER_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
    kelly_check_includes(${target} "${LAYER_MAY_INCLUDE}" ${LAYER_SOURCES})
endfunction()

# Checks the sources of `target`, before they are compiled, against `allowed`.
function(kelly_check_includes target allowed)
    set(files)
    foreach(source IN LISTS ARGN)
        get_filename_component(path ${source} ABSOLUTE)
        list(APPEND files ${path})
    endforeach()
    list(JOIN files "," file_list)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DFILES=${file_list}" "-DSTAMP=${stamp}"
            "-DPROJECT_FOLDERS=^(model|input|solver|ui)/"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking what ${target} includes"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
