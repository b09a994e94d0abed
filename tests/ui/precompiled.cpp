// The source beside which the interface tests' precompiled header is built (CMakeLists.txt).
