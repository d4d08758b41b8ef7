// The desktop game: SDL2's window, keyboard and sound around the virtual PC.
#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/sdl/run_desktop.h"
#include "platform/dos.h"

int main() {
  tavolen::SdlBackend backend;
  tavolen::Game game(backend);
  return tavolen::RunDesktop(backend, game.pc,
                             [&] { return tavolen::RunTavolen(game, tavolen::CurrentProgramDirectory()); });
}
