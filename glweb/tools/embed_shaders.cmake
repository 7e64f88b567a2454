# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the shader files into one C++ source as raw string literals, and the
# same texts into a script that lets the page build them before the program runs:
#   cmake -DOUTPUT=shaders.cpp -DOUTPUT_JS=shaders.js -DmeshVertex=FILE
#         -DmeshFragment=FILE -DglyphVertex=FILE -DglyphFragment=FILE -P embed_shaders.cmake
# Each name becomes glweb::shaders::name (glweb/shaders.h); the script
# sets glwebShaders to the programs' [vertex, fragment] pairs (glweb/context.js).
set(delimiter "glsl")
set(text "// Generated from the shader files by glweb/tools/embed_shaders.cmake.\n")
string(APPEND text "#include \"glweb/shaders.h\"\n\nnamespace glweb::shaders {\n\n")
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
string(APPEND text "}  // namespace glweb::shaders\n")
file(WRITE "${OUTPUT}" "${text}")

# A JavaScript string literal holding a file's text.
function(js_string file out)
    file(READ "${file}" source)
    string(REPLACE "\\" "\\\\" source "${source}")
    string(REPLACE "\"" "\\\"" source "${source}")
    string(REPLACE "\n" "\\n" source "${source}")
    set(${out} "\"${source}\"" PARENT_SCOPE)
endfunction()
js_string("${meshVertex}" mesh_vertex)
js_string("${meshFragment}" mesh_fragment)
js_string("${glyphVertex}" glyph_vertex)
js_string("${glyphFragment}" glyph_fragment)
file(WRITE "${OUTPUT_JS}" "// Generated from the shader files by glweb/tools/embed_shaders.cmake.
var glwebShaders = [
  [${mesh_vertex},
   ${mesh_fragment}],
  [${glyph_vertex},
   ${glyph_fragment}],
];
")
