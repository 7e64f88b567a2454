# SPDX-License-Identifier: GPL-3.0-or-later
# Who may include whom: glweb/ includes only its own headers (and system
# ones); the program's folders include no header of glweb/, of web/ or of the
# browser's toolkit, only the stand-in <GL/...> headers that stand for the
# system's; nothing but app/ (and web/) includes app/, and simulation/
# includes no other folder of the program. Run as: cmake -DROOT=<repository> -P include_check.cmake
if(NOT ROOT)
    message(FATAL_ERROR "ROOT (the repository) is not given")
endif()

set(failures "")
function(check_folder folder allowed forbidden)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "[\"<][^\">]+[\">]" header "${line}")
            if(allowed AND header MATCHES "^\"" AND NOT header MATCHES "${allowed}")
                list(APPEND failures "${file}: ${header}")
            elseif(forbidden AND header MATCHES "${forbidden}")
                list(APPEND failures "${file}: ${header}")
            endif()
        endforeach()
    endforeach()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

set(platform "^[\"<](glweb|web|tests)/|^<emscripten")
check_folder(glweb "^\"glweb/" "")
check_folder(app "" "${platform}")
check_folder(scene "" "${platform}|^\"app/")
check_folder(screens "" "${platform}|^\"app/")
check_folder(simulation "" "${platform}|^\"(app|scene|screens)/")

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "Includes across the floors:\n  ${listed}")
endif()
