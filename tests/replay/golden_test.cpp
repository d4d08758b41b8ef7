// Screens of the whole game, replayed with a fixed seed, against pictures
// kept in tests/golden/. Any change to what the player sees shows here.
// A screenshot that differs is kept in golden-failures/ of the build folder.
// After a deliberate change, run the test with TAVOLEN_UPDATE_GOLDEN=1 to
// write the new pictures, and look at them before committing.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/replay_runner.h"
#include "replay/replay_script.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

// read stays false when the file is missing or cannot be decoded; rgb holds three bytes per pixel,
// row after row.
struct Picture {
  bool read = false;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgb;
};

Picture ReadPng(const fs::path& path) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // On failure the picture is returned unread, with no size and no bytes.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  // Set after the header is read, so libpng converts any stored format to 8-bit RGB, and
  // PNG_IMAGE_SIZE sizes the buffer for that format.
  image.format = PNG_FORMAT_RGB;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  picture.read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  return picture;
}

// Counts pixels, not bytes: a pixel differing in any channel counts once. Both pictures must be
// the same size, which the caller checks first.
std::size_t DifferingPixels(const Picture& a, const Picture& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    differing += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
  }
  return differing;
}

// Only the exact value 1 turns updating on.
bool UpdateRequested() {
  const char* update = std::getenv("TAVOLEN_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

struct Scene {
  const char* name;
  const char* script;  // ends with a screenshot of the scene into "shot.png"

  friend void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }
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
  // A folder for each scene and process, emptied first and given copies of the shipped game files.
  const fs::path work = fs::temp_directory_path() / ("tavolen-golden-" + std::string(scene.name) + "-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
  for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) fs::copy_file(data / file, work / file);
  const fs::path shot = work / "shot.png";

  // The screenshot command is appended, so every scene ends by saving its screen to shot.png.
  const ReplayScript script = ParseReplayScript(std::string(scene.script) + "screenshot " + shot.string() + "\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ReplayCommand>>(script));
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunReplay(std::get<std::vector<ReplayCommand>>(script), {work.string() + "/", 1, {}}, out, err), 0)
      << err.str();

  const fs::path golden = fs::path(TAVOLEN_SOURCE_DIR) / "tests/golden" / (std::string(scene.name) + ".png");
  // Updating copies the screenshot over the kept picture and returns before any comparison, so the
  // run passes.
  if (UpdateRequested()) {
    fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    fs::remove_all(work);
    return;
  }
  const Picture expected = ReadPng(golden);
  const Picture actual = ReadPng(shot);
  // A screenshot that differs is kept for a look beside the kept picture.
  const fs::path kept = fs::path(TAVOLEN_GOLDEN_FAILURES_DIR) / (std::string(scene.name) + ".png");
  // Sizes are compared before DifferingPixels, which indexes both buffers by the first picture's
  // length.
  const bool same = expected.read && actual.read && expected.width == actual.width &&
                    expected.height == actual.height && DifferingPixels(expected, actual) == 0;
  if (same) {
    // A copy left by an earlier failing run is removed once the scene matches.
    fs::remove(kept);
  } else {
    fs::create_directories(kept.parent_path());
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing);
  }
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the
  // folder behind.
  fs::remove_all(work);
  ASSERT_TRUE(expected.read) << "no picture kept at " << golden << "; the screenshot is at " << kept;
  ASSERT_TRUE(actual.read);
  ASSERT_EQ(actual.width, expected.width) << "the screenshot is at " << kept;
  ASSERT_EQ(actual.height, expected.height) << "the screenshot is at " << kept;
  EXPECT_EQ(DifferingPixels(expected, actual), 0u) << "pixels differ from " << golden << "; the screenshot is at "
                                                   << kept;
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& scene) {
                           // Hyphens are dropped because test names may hold only letters, digits
                           // and underscores: main-menu becomes mainmenu.
                           std::string name = scene.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tavolen::testing
