set(BRIVANA_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the baked pictures, sounds and bundles are")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
foreach(target precompiled precompiled_tests)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_precompile_headers(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
    target_link_libraries(${target} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
endforeach()
target_precompile_headers(precompiled_tests PRIVATE <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest GTest::gmock)

function(brivana_glob result pattern)
    list(TRANSFORM ARGN APPEND "/${pattern}" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# FOLDERS: every .cpp below them. SOURCES: single files. EXCLUDE: a regular expression of files to leave out.
# OPTIMISE: for the code that touches pixels, whatever the build type.
function(brivana_configure target)
    cmake_parse_arguments(ARG "OPTIMISE" "EXCLUDE" "FOLDERS;SOURCES;LINK;PRIVATE_LINK" ${ARGN})
    if(ARG_FOLDERS)
        brivana_glob(sources *.cpp ${ARG_FOLDERS})
    endif()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
    if(ARG_OPTIMISE AND NOT BRIVANA_SANITIZE)
        target_compile_options(${target} PRIVATE -O2)
    elseif(GTest::gmock IN_LIST ARG_LINK)
        target_precompile_headers(${target} REUSE_FROM precompiled_tests)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
    # Only what lies in a folder named quick/ may declare Qt classes.
    if(ARG_FOLDERS)
        brivana_glob(headers *.h ${ARG_FOLDERS})
        list(FILTER headers INCLUDE REGEX "/quick/")
        if(headers)
            target_sources(${target} PRIVATE ${headers})
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
        endif()
    endif()
endfunction()

function(brivana_library target)
    add_library(${target} STATIC)
    brivana_configure(${target} ${ARGN})
endfunction()

function(brivana_executable target)
    add_executable(${target})
    brivana_configure(${target} ${ARGN})
endfunction()

# Packs every QML file below the folders into one module, "Brivana", in bin/templates.rcc.
# The module is flat, so a template uses any other by its name alone, and editing one relinks nothing.
function(brivana_templates)
    brivana_glob(files *.qml ${ARGN})
    set(module "module Brivana\n")
    set(resources "<file alias=\"qmldir\">qmldir</file>\n")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        if(DEFINED seen_${name})
            message(FATAL_ERROR "Two templates are named ${name}: ${seen_${name}} and ${file}. Rename one.")
        endif()
        set(seen_${name} ${file})
        file(STRINGS ${file} singleton LIMIT_COUNT 1 REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND module "singleton ")
        endif()
        string(APPEND module "${name} 1.0 ${name}.qml\n")
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE path)
        string(APPEND resources "<file alias=\"${name}.qml\">${path}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qmldir CONTENT "${module}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/templates.qrc
         CONTENT "<RCC><qresource prefix=\"/qml/Brivana\">\n${resources}</qresource></RCC>\n")

    set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/templates.rcc)
    add_custom_command(OUTPUT ${output}
        COMMAND Qt6::rcc --binary --no-compress templates.qrc -o ${output}
        DEPENDS ${files} ${PROJECT_BINARY_DIR}/qmldir ${PROJECT_BINARY_DIR}/templates.qrc
        COMMENT "Packing the templates")
    add_custom_target(templates ALL DEPENDS ${output})

    # The programs look for their assets beside bin/.
    if(NOT BRIVANA_ASSET_DIR STREQUAL "${PROJECT_BINARY_DIR}/assets")
        file(CREATE_LINK ${BRIVANA_ASSET_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
    endif()
endfunction()
