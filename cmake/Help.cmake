# The help page beside the program: the HTML always, and help.chm compiled from it where a
# CHM compiler is at hand (Debian's fp-utils has chmcmd).
set(HUESNAP_HELP_SOURCES ${PROJECT_SOURCE_DIR}/dist/help/help.html
    ${PROJECT_SOURCE_DIR}/dist/help/help.hhp ${PROJECT_SOURCE_DIR}/dist/help/help.hhc)
set(HUESNAP_HELP_HTML ${PROJECT_BINARY_DIR}/help.html)
set(HUESNAP_HELP_CHM ${PROJECT_BINARY_DIR}/help.chm)
find_program(HUESNAP_CHMCMD chmcmd)

add_custom_command(OUTPUT ${HUESNAP_HELP_HTML}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/help/help.html ${HUESNAP_HELP_HTML}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/help/help.html)
set(HUESNAP_HELP_FILES ${HUESNAP_HELP_HTML})
if(HUESNAP_CHMCMD)
  set(work ${PROJECT_BINARY_DIR}/dist/help)
  file(MAKE_DIRECTORY ${work})
  add_custom_command(OUTPUT ${HUESNAP_HELP_CHM}
    COMMAND ${CMAKE_COMMAND} -E copy ${HUESNAP_HELP_SOURCES} ${work}
    COMMAND ${HUESNAP_CHMCMD} --verbosity 0 help.hhp
    COMMAND ${CMAKE_COMMAND} -E copy ${work}/help.chm ${HUESNAP_HELP_CHM}
    WORKING_DIRECTORY ${work}
    DEPENDS ${HUESNAP_HELP_SOURCES}
    COMMENT "Compiling help.chm")
  list(APPEND HUESNAP_HELP_FILES ${HUESNAP_HELP_CHM})
else()
  message(STATUS "chmcmd not found: help.chm is not built, the help button opens help.html")
endif()
add_custom_target(huesnap_help ALL DEPENDS ${HUESNAP_HELP_FILES})
