if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 frees a temporary inside a co_await expression twice. "
                        "Build with clang-19: ./run build, or cmake --preset default.")
endif()

option(BRIVANA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRIVANA_FUZZ "Build the fuzzers of what the app reads from outside; needs BRIVANA_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEVELOP "-gline-tables-only")

# Qt needs -fPIC; everything gets it so that one precompiled header serves all targets.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -Wno-overloaded-virtual)
# std::stable_sort of libstdc++ 12 uses a deprecated function, and clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# An index out of range stops the program at the fault instead of corrupting it.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(BRIVANA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
