# Run by ctest: cmake -DSOURCE_DIR=<the project's folder> -P ui_rooms.cmake
#
# The interface is one library, so its include tree cannot keep its rooms apart; this keeps
# them in order, from the lowest up:
#
#   common < window < dialogs < commands < main
#
# common/ what every room shares (the message boxes, the dialogs' font), window/ the parts of
# the main window, dialogs/ the dialogs (which show some of those parts), commands/ what the
# menus do (which open dialogs), and main: ui/main.h and ui/main.cpp, the window's wiring.
# A file may include a header of its own room or of a room below, never one above.
cmake_minimum_required(VERSION 3.25)
set(rooms common window dialogs commands main)

# Includes that still run up, each "file|header": the debts of the rooms, to be paid off and
# then struck out here (an entry that no longer occurs fails too, so the list cannot rot).
set(known_upward
    # The parts of the main window that are TForm1's own members.
    "window/main_window_parts.cpp|ui/main.h"
    "window/main_window_parts.cpp|ui/commands/record_undo.h"
    # The words of a failed write (FailureText), and the file dialogs' remembered folders.
    "dialogs/calendar_export_dialog.cpp|ui/commands/file_commands.h"
    "dialogs/calendar_export_dialog.cpp|ui/commands/remembered_folders.h"
    "dialogs/print_month_dialog.cpp|ui/commands/file_commands.h"
    # The start makes the main window.
    "commands/startup.cpp|ui/main.h")

# The room of a path inside src/ui ("dialogs/NamePass.cpp", "main.h"), in the variable out.
function(room_of path out)
    if(path MATCHES "^main\\.(h|cpp)$")
        set(${out} main PARENT_SCOPE)
    elseif(path MATCHES "^([^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src/ui ${SOURCE_DIR}/src/ui/*)
list(FILTER files INCLUDE REGEX "\\.(cpp|h)$")
set(found "")
set(seen_known "")
foreach(file IN LISTS files)
    room_of(${file} room)
    list(FIND rooms "${room}" rank)
    if(rank EQUAL -1)
        string(APPEND found "\n  src/ui/${file}: in no room of the order (add its room to it)")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/src/ui/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "\"ui/([^\"]+)\"" header "${line}")
        set(header ${CMAKE_MATCH_1})
        room_of(${header} header_room)
        list(FIND rooms "${header_room}" header_rank)
        if(header_rank EQUAL -1)
            string(APPEND found "\n  src/ui/${file}: ui/${header} is in no room of the order")
        elseif(header_rank GREATER rank)
            set(entry "${file}|ui/${header}")
            if(entry IN_LIST known_upward)
                list(APPEND seen_known "${entry}")
            else()
                string(APPEND found
                       "\n  src/ui/${file} (${room}) includes ui/${header} (${header_room})")
            endif()
        endif()
    endforeach()
endforeach()
foreach(entry IN LISTS known_upward)
    if(NOT entry IN_LIST seen_known)
        string(APPEND found "\n  ${entry}: no longer runs up; strike it from known_upward")
    endif()
endforeach()
if(found)
    list(JOIN rooms " < " order)
    message(FATAL_ERROR "the interface's rooms (${order}) include only their own and those "
                        "below:${found}")
endif()
list(LENGTH files count)
list(LENGTH known_upward debts)
message(STATUS "${count} files of the interface include only their own room and those below "
               "(${debts} known includes run up)")
