# One static library per layer. A layer may read the headers of the layers
# below it and no others: a check that runs before its sources are compiled
# fails the build when one of them reaches past that.
#
#   kelly_layer(TARGET MAY_INCLUDE REGEX [LINKS TARGET...] SOURCES FILE...)
#
# REGEX is matched against the path, from the project's folder, of every
# project header the compiler reads for a source ("solver/search/search.h"),
# whichever way it gets there: the check asks the compiler for the list.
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
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked.d)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DFILES=${file_list}" "-DSTAMP=${stamp}"
            "-DDEPFILE=${depfile}" "-DCOMPILER=${CMAKE_CXX_COMPILER}"
            "-DINCLUDE_DIRS=${PROJECT_SOURCE_DIR},${PROJECT_SOURCE_DIR}/tests"
            "-DPROJECT_DIR=${PROJECT_SOURCE_DIR}" "-DBINARY_DIR=${PROJECT_BINARY_DIR}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPFILE ${depfile}
        COMMENT "Checking what ${target} reads"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
