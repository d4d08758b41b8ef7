# Installs the desktop game: the program in libexec/tavolen/, the `tavolen`
# launcher players start in TAVOLEN_GAME_BINDIR, the desktop entry and the
# icon. The launcher finds the program and the data files relative to its
# own place, so the installed tree can be moved; the desktop entry names
# the launcher by the path it is installed at (cmake --install --prefix
# included), so it starts the game whether or not that is on the PATH.
set(TAVOLEN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_PROGRAM_FROM_BIN /${TAVOLEN_GAME_BINDIR} /${TAVOLEN_PROGRAM_DIR}/tavolen)
file(RELATIVE_PATH TAVOLEN_DATA_FROM_BIN /${TAVOLEN_GAME_BINDIR} /${TAVOLEN_GAME_DATADIR})

# Built as launcher/tavolen, beside the game's own `tavolen`.
add_executable(tavolen-launcher ${PROJECT_SOURCE_DIR}/apps/tavolen_launcher.cpp)
target_link_libraries(tavolen-launcher PRIVATE tavolen_sdl tavolen_warnings)
target_compile_definitions(tavolen-launcher PRIVATE
  TAVOLEN_PROGRAM_FROM_BIN="${TAVOLEN_PROGRAM_FROM_BIN}" TAVOLEN_DATA_FROM_BIN="${TAVOLEN_DATA_FROM_BIN}")
set_target_properties(tavolen-launcher PROPERTIES
  OUTPUT_NAME tavolen RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/launcher)

install(TARGETS tavolen RUNTIME DESTINATION ${TAVOLEN_PROGRAM_DIR})
install(TARGETS tavolen-launcher RUNTIME DESTINATION ${TAVOLEN_GAME_BINDIR})
install(CODE "
  file(READ [[${CMAKE_CURRENT_LIST_DIR}/tavolen.desktop.in]] entry)
  string(REPLACE @LAUNCHER@ \"\${CMAKE_INSTALL_PREFIX}/${TAVOLEN_GAME_BINDIR}/tavolen\" entry \"\${entry}\")
  set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tavolen.desktop\")
  message(STATUS \"Installing: \${path}\")
  file(WRITE \"\${path}\" \"\${entry}\")
")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavolen.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
