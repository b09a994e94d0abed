# Run by ctest: cmake -DSOURCE_DIR=<the project's folder> -P includes_by_layer.cmake
#
# The include trees of the layers decide what each layer may include, but only for includes
# that are looked up in them. An include by a path from the including file ("../engine/...")
# or from the root would reach any folder, so every layer and the report tool name every
# header from its layer's folder ("engine/recompute.h", "ui/window/list_view.h"), never by
# such a path.
set(folders calendar definitions engine storage place views paint ui app)
list(TRANSFORM folders PREPEND ${SOURCE_DIR}/src/ OUTPUT_VARIABLE globs)
list(TRANSFORM globs APPEND /*)
file(GLOB_RECURSE files ${globs} ${SOURCE_DIR}/tools/*)
list(FILTER files INCLUDE REGEX "\\.(cpp|h)$")
set(found "")
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.|/)")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "includes that go around the layers:${found}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of the layers and the report tool include by layer only")
