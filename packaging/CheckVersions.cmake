# Fails unless the newest release of the metainfo and the newest entry of the Debian changelog
# both name VERSION.  Usage: cmake -DVERSION=.. -DMETAINFO=.. -DCHANGELOG=.. -P CheckVersions.cmake
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([0-9-]*)\"" found "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release of ${METAINFO} is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT first MATCHES "^zirvandate \\(${version_pattern}\\) ")
    message(FATAL_ERROR "the newest entry of ${CHANGELOG} is '${first}', not ${VERSION}")
endif()
