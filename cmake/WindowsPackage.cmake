# The Windows package: one folder that runs as it is on a Windows machine, zipped by CPack as
# huesnap-<version>-windows-x64.zip. Beside huesnap.exe, color16.txt and the help: the Qt libraries and
# the plugins the program loads (Qt finds plugin folders beside the executable), and the
# compiler's runtime libraries, which Qt's own DLLs need as well.

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(HUESNAP_RUNTIME_DLLS)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The compiler's runtime library ${dll} was not found")
    endif()
    list(APPEND HUESNAP_RUNTIME_DLLS ${path})
  endforeach()
  install(FILES ${HUESNAP_RUNTIME_DLLS} DESTINATION .)
  # The folder for running the built tests, which find their DLLs through WINEPATH.
  set(HUESNAP_RUNTIME_DLL_DIRS)
  foreach(path ${HUESNAP_RUNTIME_DLLS})
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND HUESNAP_RUNTIME_DLL_DIRS ${dir})
  endforeach()
  list(REMOVE_DUPLICATES HUESNAP_RUNTIME_DLL_DIRS)
endif()

# The libraries come with their symbols (libstdc++ is 24 MB so, 2 MB without); the program is
# stripped by CPack.
if(CMAKE_STRIP)
  install(CODE "
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll \${dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  ")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME huesnap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME huesnap-${PROJECT_VERSION}-windows-x64)
set(HUESNAP_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES TRUE)
include(CPack)
