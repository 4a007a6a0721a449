# Run by kelly_check_includes: asks the compiler which headers each of FILES
# reads, however it reaches them (a path through "..", a macro, another
# header), and fails when one of the project's is a header that ALLOWED does
# not match by its path from the project's folder. Writes DEPFILE, so that
# the check runs again whenever one of those headers changes.
#
# FILES and INCLUDE_DIRS are comma-separated lists. Headers outside the
# project, and generated ones, which the compiler is not told where to find,
# are not the check's business.
string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" include_dirs "${INCLUDE_DIRS}")
set(flags -std=c++20 -MM -MG -x c++)
foreach(dir IN LISTS include_dirs)
    list(APPEND flags "-I${dir}")
endforeach()

set(failed FALSE)
set(read_headers)
foreach(file IN LISTS files)
    execute_process(COMMAND ${COMPILER} ${flags} ${file}
        OUTPUT_VARIABLE rule ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The compiler could not list what ${file} reads:\n${errors}")
    endif()
    # "object: source header header \<newline> header ..."
    string(REPLACE "\\\n" " " rule "${rule}")
    string(REGEX REPLACE "^[^:]*:" "" rule "${rule}")
    separate_arguments(headers UNIX_COMMAND "${rule}")
    foreach(header IN LISTS headers)
        file(REAL_PATH "${header}" path BASE_DIRECTORY "${PROJECT_DIR}")
        if(path STREQUAL file OR NOT EXISTS "${path}")
            continue()
        endif()
        list(APPEND read_headers "${path}")
        cmake_path(IS_PREFIX PROJECT_DIR "${path}" NORMALIZE in_project)
        cmake_path(IS_PREFIX BINARY_DIR "${path}" NORMALIZE generated)
        if(NOT in_project OR generated)
            continue()
        endif()
        file(RELATIVE_PATH ours "${PROJECT_DIR}" "${path}")
        if(NOT ours MATCHES "${ALLOWED}")
            message(SEND_ERROR "${file} reads ${ours} (as ${header}), which its layer may not use")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "A layer reaches past the layers below it (cmake/layers.cmake)")
endif()
list(REMOVE_DUPLICATES read_headers)
list(JOIN read_headers " " prerequisites)
file(WRITE "${DEPFILE}" "${STAMP}: ${prerequisites}\n")
file(TOUCH "${STAMP}")
