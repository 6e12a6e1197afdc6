# Writes a C++ source that holds the given files' bytes as arrays: the view pictures for
# the web build, the views' font files for both editions.
# Usage: cmake -DOUTPUT=<file.cpp> -DPICTURES="Name=path;Name=path" -P embed_pictures.cmake
set(source "// Written by pictures/embed_pictures.cmake; do not edit.\n")
string(APPEND source "#include <cstddef>\n")
foreach(entry IN LISTS PICTURES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
                       bytes "${bytes}")
  string(APPEND source "extern const unsigned char ${name}[] = {\n${bytes}};\n")
  string(APPEND source "extern const std::size_t ${name}Size = ${size};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${source}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
