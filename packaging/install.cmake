# Installs the desktop game: the program in libexec/tavolen/, the `tavolen`
# launcher players start in TAVOLEN_GAME_BINDIR, the desktop entry and the
# icon. The launcher finds the program and the data files relative to its
# own place, so the installed tree can be moved; the desktop entry names
# the launcher by the path it is installed at (cmake --install --prefix
# included), so it starts the game whether or not that is on the PATH.
set(TAVOLEN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_PROGRAM_FROM_BIN /${TAVOLEN_GAME_BINDIR} /${TAVOLEN_PROGRAM_DIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_DATA_FROM_BIN /${TAVOLEN_GAME_BINDIR} /${TAVOLEN_GAME_DATADIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavolen.in ${CMAKE_CURRENT_BINARY_DIR}/launcher/tavolen @ONLY)

install(TARGETS tavolen RUNTIME DESTINATION ${TAVOLEN_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/tavolen DESTINATION ${TAVOLEN_GAME_BINDIR})
install(CODE "
  file(READ [[${CMAKE_CURRENT_LIST_DIR}/tavolen.desktop.in]] entry)
  string(REPLACE @LAUNCHER@ \"\${CMAKE_INSTALL_PREFIX}/${TAVOLEN_GAME_BINDIR}/tavolen\" entry \"\${entry}\")
  set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tavolen.desktop\")
  message(STATUS \"Installing: \${path}\")
  file(WRITE \"\${path}\" \"\${entry}\")
")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavolen.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
