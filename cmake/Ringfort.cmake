# rf_library(<target> [DEPS <targets>...])
#   A library from every .cpp below the calling folder. Headers are included relative to the
#   layer root (platform/, common/, common_candidate/, project/), e.g. "system/Object.h".
#   Subfolders that have a CMakeLists.txt of their own are other modules and are left out.
function(rf_library target)
    cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(n ${nested})
        get_filename_component(ndir "${n}" DIRECTORY)
        list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
    endforeach()
    if(srcs)
        add_library(${target} STATIC ${srcs})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope}
        "${CMAKE_SOURCE_DIR}/platform" "${CMAKE_SOURCE_DIR}/common"
        "${CMAKE_SOURCE_DIR}/common_candidate" "${CMAKE_SOURCE_DIR}/project")
    if(A_DEPS)
        target_link_libraries(${target} ${scope} ${A_DEPS})
    endif()
    if(A_PRIVATE_DEPS AND srcs)
        target_link_libraries(${target} PRIVATE ${A_PRIVATE_DEPS})
    endif()
endfunction()

# rf_test(<target> DEPS <targets>...)
#   One GoogleTest program from every .cpp in the calling folder.
function(rf_test target)
    cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${target} ${srcs})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_link_libraries(${target} PRIVATE ${A_DEPS} rf_testsupport GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "RINGFORT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# rf_bench(<target> DEPS <targets>...)
#   One Google Benchmark program from every .cpp in the calling folder.
function(rf_bench target)
    cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${target} ${srcs})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/bench")
    target_link_libraries(${target} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
