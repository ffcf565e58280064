# The options that every target is built with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_LIBRARY_PREFIX_CXX "")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_definitions(UNICODE _UNICODE NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -pipe)
add_link_options(-static LINKER:--kill-at)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Lengths must round as plain doubles do, and a host keeps its stack aligned to four bytes only.
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
    # GCC 12 folds a member function and a plain one with the same body into one, although only the member
    # takes its arguments off the stack.
    add_compile_options(-fno-ipa-icf)
endif()

if(JXVUI_CHECKS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error)
else()
    add_compile_options(-O2)
endif()

# The linker imports only from those that are used.
link_libraries(comctl32 comdlg32 gdi32 imm32 mscms msimg32 ole32 shell32 shlwapi uuid version vfw32 winmm)

# Collecting garbage in a precompiled header of this size costs a quarter of each compilation.
add_compile_options(--param=ggc-min-heapsize=600000)

# Paths are hashed relative to the checkout, so that all checkouts share one cache. Falling back on the
# preprocessed text means that a new resource identifier recompiles only the files that use it.
find_program(CCACHE ccache)
if(CCACHE)
    add_compile_options(-fpch-preprocess)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Include paths stay in the commands, where ccache and clang-tidy look for them.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
