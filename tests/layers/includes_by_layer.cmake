# Run by ctest: cmake -DSOURCE_DIR=<src> -P includes_by_layer.cmake
#
# The include trees of the layers decide what each layer may include, but only for includes
# that are looked up in them. An include by a path from the including file ("../engine/...")
# or from the root would reach any folder, so the core names every header from its layer's
# folder ("engine/recompute.h"), never by such a path.
file(GLOB_RECURSE files ${SOURCE_DIR}/calendar/* ${SOURCE_DIR}/definitions/*
     ${SOURCE_DIR}/engine/* ${SOURCE_DIR}/storage/*)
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
message(STATUS "${count} files of the core include by layer only")
