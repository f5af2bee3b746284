# The library as a package: `cmake --install` puts the headers (under
# include/zarvel, by their path in the tree), the libraries, a CMake package
# (find_package(Zarvel) gives Zarvel::zarvel) and zarvel.pc into the prefix.
include(CMakePackageConfigHelpers)

# Every layer library, in the order they were made (each after what it
# links), and the groups that stand for them.
get_property(ZARVEL_LAYERS GLOBAL PROPERTY ZARVEL_LAYERS)
set(ZARVEL_GROUPS zarvel zarvel_host zarvel_platform)
set(ZARVEL_HEADER_FOLDERS platform host colour drawing errors theme subclass items about control typelib)

# Layer names are short ("control", "errors"); installed beside other
# libraries they carry the project's name.
foreach(layer IN LISTS ZARVEL_LAYERS)
  set_target_properties(${layer} PROPERTIES OUTPUT_NAME zarvel_${layer})
endforeach()

install(TARGETS ${ZARVEL_LAYERS} ${ZARVEL_GROUPS} EXPORT ZarvelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder IN LISTS ZARVEL_HEADER_FOLDERS)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zarvel FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zarvel)
install(EXPORT ZarvelTargets NAMESPACE Zarvel:: DESTINATION ${package_dir})
configure_package_config_file(cmake/ZarvelConfig.cmake.in ${CMAKE_BINARY_DIR}/ZarvelConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZarvelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZarvelConfig.cmake ${CMAKE_BINARY_DIR}/ZarvelConfigVersion.cmake
        DESTINATION ${package_dir})

# zarvel.pc finds its prefix from where it lies, so `cmake --install --prefix`
# may put the package anywhere. The libraries are static: a layer comes
# before the layers it links, and what they use is required too.
file(RELATIVE_PATH ZARVEL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ZARVEL_PC_TO_PREFIX "${ZARVEL_PC_TO_PREFIX}")
set(ZARVEL_PC_LIBS)
set(layers_top_down ${ZARVEL_LAYERS})
list(REVERSE layers_top_down)
foreach(layer IN LISTS layers_top_down)
  string(APPEND ZARVEL_PC_LIBS " -lzarvel_${layer}")
endforeach()
set(ZARVEL_PC_REQUIRES "freetype2 fontconfig libpng nlohmann_json")
if(ZARVEL_X11)
  string(APPEND ZARVEL_PC_REQUIRES " x11")
endif()
configure_file(cmake/zarvel.pc.in ${CMAKE_BINARY_DIR}/zarvel.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zarvel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
