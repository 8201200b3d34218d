include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(FILES include/veltrim.h TYPE INCLUDE)
set_target_properties(veltrim PROPERTIES EXPORT_NAME Veltrim)
install(TARGETS veltrim EXPORT Veltrim INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Hosts need nothing but the library, so the exported target is the whole CMake package.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Veltrim)
install(EXPORT Veltrim NAMESPACE Veltrim:: FILE VeltrimConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VeltrimConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VeltrimConfigVersion.cmake DESTINATION ${package_dir})

# Paths in veltrim.pc start from the file itself, so that they hold under `cmake --install --prefix` too.
file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
get_target_property(library_name veltrim OUTPUT_NAME)
# A program linked with the pkg-config line finds the library where it was installed, with no LD_LIBRARY_PATH.
set(pc_run_path "")
if(NOT WIN32)
  set(pc_run_path " -Wl,-rpath,\${libdir}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/veltrim.pc.in veltrim.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/veltrim.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
