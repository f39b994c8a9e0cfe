# Installing like a desktop program: the program in a folder of its own with its colour file
# beside it, a launcher on the PATH, and the desktop entry, icons and AppStream metainfo,
# all tied by one reverse-DNS id. On Windows: the icon and version resources.
include(GNUInstallDirs)

set(HUESNAP_RELEASE_DATE "2026-12-24" CACHE STRING "Release date of this version, for the AppStream metainfo")
set(HUESNAP_INSTALL_APPDIR "lib/huesnap" CACHE STRING
    "Folder, under the prefix, that holds the program and its colour file (not Windows)")
set(HUESNAP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(HUESNAP_DIST ${PROJECT_SOURCE_DIR}/dist)
set(HUESNAP_DIST_OUT ${PROJECT_BINARY_DIR}/dist)

# --- Windows resources: configured always (a test compiles them where a resource compiler
# is at hand), compiled into the program only on Windows.
set(HUESNAP_ICO ${HUESNAP_DIST}/windows/huesnap.ico)
configure_file(${HUESNAP_DIST}/windows/huesnap.rc.in ${HUESNAP_DIST_OUT}/windows/huesnap.rc @ONLY)
if(WIN32)
  target_sources(huesnap PRIVATE ${HUESNAP_DIST_OUT}/windows/huesnap.rc)
endif()

# --- The icon in every size, made from the picture the program shows.
add_executable(huesnap_make_icons ${HUESNAP_DIST}/tools/MakeIcons.cpp)
target_link_libraries(huesnap_make_icons PRIVATE huesnap_pictures Qt6::Gui)
set(HUESNAP_ICON_PNGS)
foreach(size ${HUESNAP_ICON_SIZES})
  list(APPEND HUESNAP_ICON_PNGS ${HUESNAP_DIST_OUT}/icons/${size}x${size}/apps/${HUESNAP_APP_ID}.png)
endforeach()
if(NOT WIN32)
  add_custom_command(OUTPUT ${HUESNAP_ICON_PNGS}
    # Qt's own allocations outlive the tool; a sanitizer build must not fail on them.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:huesnap_make_icons> png ${HUESNAP_DIST_OUT}/icons ${HUESNAP_APP_ID}
            ${HUESNAP_ICON_SIZES}
    DEPENDS huesnap_make_icons
    COMMENT "Making the hicolor icons")
  add_custom_target(huesnap_icons ALL DEPENDS ${HUESNAP_ICON_PNGS})
endif()
# The committed Windows icon is remade with: cmake --build <dir> --target huesnap_windows_icon
add_custom_target(huesnap_windows_icon
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:huesnap_make_icons> ico ${HUESNAP_ICO}
  DEPENDS huesnap_make_icons
  COMMENT "Remaking dist/windows/huesnap.ico")

configure_file(${HUESNAP_DIST}/linux/${HUESNAP_APP_ID}.metainfo.xml.in
               ${HUESNAP_DIST_OUT}/linux/${HUESNAP_APP_ID}.metainfo.xml @ONLY)

# --- Install rules.
if(WIN32)
  install(TARGETS huesnap RUNTIME DESTINATION .)
  install(FILES ${HUESNAP_DIST}/color16.txt ${HUESNAP_HELP_FILES} DESTINATION .)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
else()
  install(TARGETS huesnap RUNTIME DESTINATION ${HUESNAP_INSTALL_APPDIR})
  install(FILES ${HUESNAP_DIST}/color16.txt ${HUESNAP_HELP_FILES} DESTINATION ${HUESNAP_INSTALL_APPDIR})
  if(TARGET huesnap_clipboard_holder)
    install(TARGETS huesnap_clipboard_holder RUNTIME DESTINATION ${HUESNAP_INSTALL_APPDIR})
  endif()
  # The launcher on the PATH is a relative link: the program finds its colour file beside
  # its real executable, which the system reports with the link resolved.
  file(RELATIVE_PATH HUESNAP_LAUNCHER_TARGET /${CMAKE_INSTALL_BINDIR}
       /${HUESNAP_INSTALL_APPDIR}/huesnap)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/huesnap\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${link}\")
    message(STATUS \"Installing: \${link} -> ${HUESNAP_LAUNCHER_TARGET}\")
    file(CREATE_LINK \"${HUESNAP_LAUNCHER_TARGET}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  ")
  # The desktop entry names the launcher by its full path, as the prefix is when installing:
  # KWin lets a program use the screenshot interface the entry names only when the entry's
  # command is the program's own path.
  install(CODE "
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${HUESNAP_APP_ID}.desktop\")
    file(READ \"${HUESNAP_DIST}/linux/${HUESNAP_APP_ID}.desktop\" text)
    # TryExec= and both Exec= lines alike.
    string(REPLACE \"Exec=huesnap\" \"Exec=\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/huesnap\" text \"\${text}\")
    message(STATUS \"Installing: \${entry}\")
    file(WRITE \"\${entry}\" \"\${text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  ")
  install(FILES ${HUESNAP_DIST_OUT}/linux/${HUESNAP_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size ${HUESNAP_ICON_SIZES})
    install(FILES ${HUESNAP_DIST_OUT}/icons/${size}x${size}/apps/${HUESNAP_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
