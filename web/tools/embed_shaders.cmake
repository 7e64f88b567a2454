# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the shader files into one C++ source as raw string literals:
#   cmake -DOUTPUT=shaders.cpp -DmeshVertex=FILE -DmeshFragment=FILE
#         -DglyphVertex=FILE -DglyphFragment=FILE -P embed_shaders.cmake
# Each name becomes giraceu::web::shaders::name (web/shaders.h).
set(delimiter "glsl")
set(text "// Generated from the shader files by web/tools/embed_shaders.cmake.\n")
string(APPEND text "#include \"web/shaders.h\"\n\nnamespace giraceu::web::shaders {\n\n")
foreach(name meshVertex meshFragment glyphVertex glyphFragment)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "no file given for ${name}")
    endif()
    file(READ "${${name}}" source)
    string(FIND "${source}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${${name}} holds the literal's closing )${delimiter}\"")
    endif()
    string(APPEND text "extern const char ${name}[] = R\"${delimiter}(${source})${delimiter}\";\n\n")
endforeach()
string(APPEND text "}  // namespace giraceu::web::shaders\n")
file(WRITE "${OUTPUT}" "${text}")
