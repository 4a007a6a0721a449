# Run by kelly_check_includes: fails when a file includes a project header by
# a path that ALLOWED does not match. FILES is a comma-separated list.
#
# Every include is read, however it is written: blanks before and after the
# "#", and the header in quotes or in angle brackets. A header in quotes with
# a folder in its path is the project's; one in angle brackets is the
# project's when its path starts with a layer's folder (PROJECT_FOLDERS),
# since <QtWidgets/QWidget> and <sys/types.h> are not.
string(REPLACE "," ";" files "${FILES}")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
set(failed FALSE)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "${include_line}" whole "${line}")
        set(header "${CMAKE_MATCH_1}")
        set(ours FALSE)
        if((whole MATCHES "\"" AND header MATCHES "/") OR header MATCHES "${PROJECT_FOLDERS}")
            set(ours TRUE)
        endif()
        if(ours AND NOT header MATCHES "${ALLOWED}")
            message(SEND_ERROR "${file} includes ${header}, which its layer may not use")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "A layer reaches past the layers below it (cmake/layers.cmake)")
endif()
file(TOUCH ${STAMP})
