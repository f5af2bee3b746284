# One static library per source folder, each seeing only the headers of the
# folders it may include (DESIGN.md, "Who may include whom").
#
# Every include is written from the project root ("platform/gdi/Gdi.h"), so
# the project root itself is never an include directory. Instead each layer
# gets a root of its own under build/layers/<target>/ holding a link to its
# folder, and passes that root on to what links it. A layer's include path
# is therefore its own root plus those of the layers below it: an include
# that runs up a layer names a file the compiler cannot find.

set(ZARVEL_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# Points `link` at `target`, replacing a link left by an earlier configure.
function(zarvel_link_path target link)
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})  # removes the link only, never what it points at
  endif()
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
endfunction()

# An include root of its own for `folder` (relative to the project root):
# the whole folder, or with OWN_FILES only the headers directly in it (a
# folder whose subfolders are layers of their own).
function(zarvel_include_root root folder own_files)
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  if(own_files)
    file(MAKE_DIRECTORY ${root}/${folder})
    # Links to headers that have gone go too.
    file(GLOB stale ${root}/${folder}/*)
    foreach(link IN LISTS stale)
      if(IS_SYMLINK ${link})
        file(REMOVE ${link})
      endif()
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
    foreach(h IN LISTS headers)
      get_filename_component(name ${h} NAME)
      zarvel_link_path(${h} ${root}/${folder}/${name})
    endforeach()
  else()
    # A folder that does not exist yet gets a dangling link, which resolves
    # once the folder appears.
    zarvel_link_path(${source} ${root}/${folder})
  endif()
endfunction()

# zarvel_layer(target FOLDER folder [OWN_FILES] [DEPENDS layer...]):
# a static library of every .cpp under the folder (with OWN_FILES: directly
# in it), linking the layers it may include. Sources are globbed with
# CONFIGURE_DEPENDS, so a new file, or a folder that appears later, is
# picked up by the next build without editing any CMakeLists.
function(zarvel_layer target)
  cmake_parse_arguments(L "OWN_FILES" "FOLDER" "DEPENDS" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/${L_FOLDER})
  if(L_OWN_FILES)
    file(GLOB sources CONFIGURE_DEPENDS ${source}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
  endif()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  set(root ${ZARVEL_LAYER_ROOTS}/${target})
  zarvel_include_root(${root} ${L_FOLDER} "${L_OWN_FILES}")
  # Installed, every layer's headers lie under one root, include/zarvel.
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zarvel>)
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY ZARVEL_LAYERS ${target})
endfunction()

# zarvel_test_dirs(): one GoogleTest program per folder of tests/ that holds
# *Test.cpp files, named after the folder (tests/platform/gdi -> platform_gdi_tests).
# A folder listed in ZARVEL_SKIPPED_TEST_DIRS (a layer left out of this
# build) is not built.
function(zarvel_test_dirs)
  file(GLOB_RECURSE test_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*Test.cpp)
  set(dirs)
  foreach(f IN LISTS test_files)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${d})
    if(rel IN_LIST ZARVEL_SKIPPED_TEST_DIRS)
      continue()
    endif()
    string(REPLACE "/" "_" name ${rel})
    file(GLOB sources CONFIGURE_DEPENDS ${d}/*.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE zarvel zarvel_test_support GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE ZARVEL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
                               ZARVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name}_tests)
    # Each program gets its own registry file, so a developer's own settings never leak
    # into a test and programs running side by side never share one.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "ZARVEL_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output;ZARVEL_REGISTRY_FILE=${CMAKE_BINARY_DIR}/test-output/registry-${name}.json")
  endforeach()
endfunction()
