# A Debian package of the installed program: cpack -G DEB in the build folder. Its
# dependencies come from dpkg-shlibdeps; the copyright file and the changelog sit where
# Debian's policy wants them.
if(WIN32 OR APPLE)
  return()
endif()

set(HUESNAP_DEB_RELEASE 1)
set(HUESNAP_DEB_VERSION ${PROJECT_VERSION}-${HUESNAP_DEB_RELEASE})
set(HUESNAP_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/huesnap)
# The changelog carries the release date of the metainfo, so that rebuilding changes nothing.
execute_process(COMMAND date -u -R -d "${HUESNAP_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE HUESNAP_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${HUESNAP_DIST}/linux/debian/changelog.in ${HUESNAP_DIST_OUT}/debian/changelog @ONLY)
configure_file(${HUESNAP_DIST}/linux/debian/copyright ${HUESNAP_DIST_OUT}/debian/copyright @ONLY)
find_program(HUESNAP_GZIP gzip)
if(HUESNAP_GZIP)
  add_custom_command(OUTPUT ${HUESNAP_DIST_OUT}/debian/changelog.Debian.gz
    COMMAND ${HUESNAP_GZIP} -9nc ${HUESNAP_DIST_OUT}/debian/changelog
            > ${HUESNAP_DIST_OUT}/debian/changelog.Debian.gz
    DEPENDS ${HUESNAP_DIST_OUT}/debian/changelog)
  add_custom_command(OUTPUT ${HUESNAP_DIST_OUT}/huesnap.1.gz
    COMMAND ${HUESNAP_GZIP} -9nc ${HUESNAP_DIST}/linux/huesnap.1 > ${HUESNAP_DIST_OUT}/huesnap.1.gz
    DEPENDS ${HUESNAP_DIST}/linux/huesnap.1)
  add_custom_target(huesnap_deb_docs ALL DEPENDS ${HUESNAP_DIST_OUT}/debian/changelog.Debian.gz
                    ${HUESNAP_DIST_OUT}/huesnap.1.gz)
  install(FILES ${HUESNAP_DIST_OUT}/debian/changelog.Debian.gz DESTINATION ${HUESNAP_DOC_DIR})
  install(FILES ${HUESNAP_DIST_OUT}/huesnap.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${HUESNAP_DIST_OUT}/debian/copyright DESTINATION ${HUESNAP_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huesnap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Huesnap developers <${HUESNAP_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour picker with a magnifier")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HUESNAP_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${HUESNAP_WEB_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the libraries; the faces the window is laid out in and the opener
# Help hands its page to are named here. Without the face, fontconfig falls back to
# whatever is there and the labels no longer fit their places.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Huesnap shows a narrow window that stays on top, with a magnifier, a colour
swatch and the colour under the pointer as decimal red, green and blue, as
hue, saturation and lightness, as an HTML code and as hexadecimal literals of
three programming languages. Press F5 and move the mouse over the screen;
click to keep the colour. Click a value and press F6, or double-click it, to
copy it; the copy can still be pasted after the program has closed.")
include(CPack)
