// Screens of the whole game, replayed with a fixed seed, against pictures
// kept in tests/golden/. Any change to what the player sees shows here.
// After a deliberate change, run the test with TAVOLEN_UPDATE_GOLDEN=1 to
// write the new pictures, and look at them before committing.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <variant>
#include <vector>

#include "replay/replay_runner.h"
#include "replay/replay_script.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

struct Picture {
  bool read = false;
  std::vector<std::uint8_t> rgb;
};

Picture ReadPng(const fs::path& path) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  picture.read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  return picture;
}

struct Scene {
  const char* name;
  const char* script;  // ends with a screenshot of the scene into "shot.png"
};

const Scene kScenes[] = {
    {"main-menu", "wait 300\n"},
    {"ready", "key F1\nwait 500\n"},
    {"play", "key F1\nwait 300\nkey Space\nwait 400\nkey Left\nwait 200\nkey Up\nwait 300\n"},
    {"best-scores", "key Esc\nwait 300\n"},
    {"speed-screen", "key F2\nwait 300\n"},
};

class GoldenTest : public ::testing::TestWithParam<Scene> {};

TEST_P(GoldenTest, ScreenLooksAsKept) {
  const Scene& scene = GetParam();
  const fs::path work = fs::temp_directory_path() / ("tavolen-golden-" + std::string(scene.name) + "-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
  for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) fs::copy_file(data / file, work / file);
  const fs::path shot = work / "shot.png";

  const ReplayScript script = ParseReplayScript(std::string(scene.script) + "screenshot " + shot.string() + "\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ReplayCommand>>(script));
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunReplay(std::get<std::vector<ReplayCommand>>(script), {work.string() + "/", 1}, out, err), 0)
      << err.str();

  const fs::path golden = fs::path(TAVOLEN_SOURCE_DIR) / "tests/golden" / (std::string(scene.name) + ".png");
  if (std::getenv("TAVOLEN_UPDATE_GOLDEN") != nullptr) fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
  const Picture expected = ReadPng(golden);
  const Picture actual = ReadPng(shot);
  fs::remove_all(work);
  ASSERT_TRUE(expected.read) << "no picture kept at " << golden;
  ASSERT_TRUE(actual.read);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < actual.rgb.size(); i += 3) {
    differing += actual.rgb[i] != expected.rgb[i] || actual.rgb[i + 1] != expected.rgb[i + 1] ||
                 actual.rgb[i + 2] != expected.rgb[i + 2];
  }
  EXPECT_EQ(differing, 0u) << "pixels differ from " << golden;
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& scene) {
                           std::string name = scene.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tavolen::testing
