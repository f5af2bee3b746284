# Installs the build into a fresh prefix, builds examples/consumer against it
# twice (through find_package and through pkg-config) and runs both; each
# must write its PNG. Run by CTest as
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DEXTRA_FLAGS=...] -P InstallPackageTest.cmake
# EXTRA_FLAGS carry the sanitizer options of a sanitized build, which its
# libraries need at link time.
cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code}):\n${out}\n${err}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(expected include/zarvel/control/Zarvel.h include/zarvel/platform/Types.h)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "the install has no ${expected}")
  endif()
endforeach()

# find_package(Zarvel)
set(consumer_build ${WORK_DIR}/consumer-build)
run("configure the consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${consumer_build} -G Ninja
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("build the consumer" ${CMAKE_COMMAND} --build ${consumer_build})
run("run the consumer" ${consumer_build}/zarvel-consumer ${WORK_DIR}/consumer-cmake.png)

# pkg-config zarvel
file(GLOB_RECURSE pc_file ${prefix}/*/zarvel.pc)
if(NOT pc_file)
  message(FATAL_ERROR "the install has no zarvel.pc")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND pkg-config --cflags --libs zarvel RESULT_VARIABLE code OUTPUT_VARIABLE flags
                ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pkg-config zarvel failed: ${err}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(extra UNIX_COMMAND "${EXTRA_FLAGS}")
run("build the consumer with pkg-config" c++ -std=c++20 ${extra} ${SOURCE_DIR}/examples/consumer/main.cpp ${flags}
    -o ${WORK_DIR}/zarvel-consumer-pc)
run("run the pkg-config consumer" ${WORK_DIR}/zarvel-consumer-pc ${WORK_DIR}/consumer-pkg-config.png)

foreach(png consumer-cmake.png consumer-pkg-config.png)
  if(NOT EXISTS ${WORK_DIR}/${png})
    message(FATAL_ERROR "the consumer wrote no ${png}")
  endif()
endforeach()
