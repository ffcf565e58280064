# The functions that declare the project's libraries and programs.

# Finds files by pattern, at any depth, and again whenever one is added or removed.
function(jxvui_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Keeps a target without sources valid.
set(JXVUI_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${JXVUI_EMPTY_SOURCE} CONTENT "")

# A precompiled header of system headers, for other targets to reuse.
function(jxvui_add_precompiled_header name)
    add_library(${name} OBJECT ${JXVUI_EMPTY_SOURCE})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # No two compilations of it are alike to the byte, so ccache is given its recipe to hash instead.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN}")
endfunction()

set(JXVUI_SYSTEM_HEADERS <windows.h> <commctrl.h> <algorithm> <array> <atomic> <cmath> <cstdint> <functional>
    <map> <memory> <optional> <span> <string> <string_view> <utility> <vector>)
jxvui_add_precompiled_header(system_headers ${JXVUI_SYSTEM_HEADERS})

# The public headers.
add_library(contract INTERFACE)
target_include_directories(contract INTERFACE ${PROJECT_SOURCE_DIR}/include)

function(jxvui_set_up_target name)
    target_link_libraries(${name} PUBLIC contract)
    target_precompile_headers(${name} REUSE_FROM system_headers)
endfunction()

# jxvui_add_library(NAME SOURCE...): a static library.
function(jxvui_add_library name)
    add_library(${name} STATIC ${JXVUI_EMPTY_SOURCE} ${ARGN})
    jxvui_set_up_target(${name})
endfunction()

# jxvui_add_dll(NAME SOURCE...): bin/NAME.dll, compiled with NAME_EXPORTS defined.
function(jxvui_add_dll name)
    add_library(${name} SHARED ${PROJECT_SOURCE_DIR}/cmake/ReleaseRuntime.cpp ${ARGN})
    target_link_options(${name} PRIVATE LINKER:--wrap=pthread_once)
    jxvui_set_up_target(${name})
endfunction()

# jxvui_add_program(NAME SOURCE...): bin/NAME.exe, a console program that starts at wmain.
function(jxvui_add_program name)
    add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -municode)
    jxvui_set_up_target(${name})
endfunction()
