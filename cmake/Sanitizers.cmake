# Sanitized trees (scripts/test-sanitizers.sh). The options apply to every target
# defined after this point, so the plug-in's shared code and the JUCE modules it
# compiles, the bundle, its manifest helper and the tests carry the same
# instrumentation; juceaide is built in a tree of its own and is left alone.
set(SOLVANTA_SANITIZE "" CACHE STRING "What to build everything with, as for -fsanitize=: address,undefined or thread")
option(SOLVANTA_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)

if(SOLVANTA_SANITIZE)
    add_compile_options(-fsanitize=${SOLVANTA_SANITIZE} -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${SOLVANTA_SANITIZE})

    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND SOLVANTA_SANITIZE MATCHES "address")
        # JUCE links the plug-in module with --no-undefined, and clang leaves a static
        # sanitizer runtime out of shared objects; the shared runtime satisfies both,
        # and one copy serves the host executable and the module it loads. (The
        # thread tree loads no module, and clang 14's shared TSan runtime crashes
        # in libstdc++'s start-up, so it keeps the static one.)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-runtime-dir
            OUTPUT_VARIABLE solvanta_sanitizer_runtime_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
        add_link_options(-shared-libsan "LINKER:-rpath,${solvanta_sanitizer_runtime_dir}")
    endif()

    if(SOLVANTA_SANITIZE MATCHES "undefined")
        # Undefined behaviour fails the test that reached it, rather than printing and going on.
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

if(SOLVANTA_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzzers need clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++.")
    endif()

    # Coverage for the fuzzer's feedback across all the code a target reaches; only
    # the fuzz targets link the libFuzzer runtime itself.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
