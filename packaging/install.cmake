# Installs the desktop game: the program in libexec/, the `tavolen` launcher
# players start in bin/, the desktop entry and the icon. The launcher finds
# the program and the data files relative to its own place, so the
# installed tree can be moved.
include(GNUInstallDirs)

set(TAVOLEN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tavolen)
set(TAVOLEN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_PROGRAM_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${TAVOLEN_PROGRAM_DIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${TAVOLEN_DATA_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavolen.in ${CMAKE_CURRENT_BINARY_DIR}/launcher/tavolen @ONLY)

install(TARGETS tavolen RUNTIME DESTINATION ${TAVOLEN_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/tavolen DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavolen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavolen.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
