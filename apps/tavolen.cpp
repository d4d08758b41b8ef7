// The desktop game: SDL2's window, keyboard and sound around the virtual PC.
#include "platform/backends/sdl/run_desktop.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "virtual_pc_demo.h"

int main() {
  tavolen::SdlBackend backend;
  tavolen::VirtualPC pc(backend);
  return tavolen::RunDesktop(backend, pc, [&] { return tavolen::RunVirtualPcDemo(pc); });
}
