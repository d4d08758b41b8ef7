/*
 * RenderFrame turns a Screen into one Rgb per screen pixel, row by row. WritePng and WriteWav
 * write that frame or a run of 16-bit samples to a file, returning false and filling an error
 * string on failure. The tests check palette lookup in graphics mode, where index 0 shows the
 * background colour, and glyph drawing in text mode. They also read the PNG back through libpng to
 * compare it with RenderFrame, decode the WAV header field by field, and confirm that paths which
 * cannot be opened are reported.
 */
#include "platform/image_files.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/font8x8.h"
#include "platform/render_frame.h"

namespace tavolen {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// Frames are row-major: (x, y) sits at y * kScreenWidth + x.
Rgb PixelOf(const std::vector<Rgb>& frame, int x, int y) { return frame[static_cast<std::size_t>(y * kScreenWidth + x)]; }

void SetPixel(Screen& screen, int x, int y, std::uint8_t colour) {
  screen.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
}

// Four pixels get distinct colours and the background is 1. Every other pixel keeps index 0, so it
// should render as colour 1.
Screen GraphicsScreenWithKnownPixels() {
  Screen screen;
  InitGraph(screen);
  screen.backgroundColour = 1;
  SetPixel(screen, 0, 0, 4);
  SetPixel(screen, 639, 0, 14);
  SetPixel(screen, 320, 240, 15);
  SetPixel(screen, 639, 479, 10);
  return screen;
}

TEST(RenderFrame, GraphicsShowsThePaletteWithTheBackgroundForIndexZero) {
  const auto frame = RenderFrame(GraphicsScreenWithKnownPixels());
  ASSERT_EQ(frame.size(), static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  EXPECT_EQ(PixelOf(frame, 0, 0), StandardColour(4));
  EXPECT_EQ(PixelOf(frame, 639, 0), StandardColour(14));
  EXPECT_EQ(PixelOf(frame, 320, 240), StandardColour(15));
  EXPECT_EQ(PixelOf(frame, 639, 479), StandardColour(10));
  // Pixel (1,0) was never set, so index 0 shows the background colour 1.
  EXPECT_EQ(PixelOf(frame, 1, 0), StandardColour(1));
}

// Every pixel of the 8 x 8 cell at (left, top) shows the glyph in light grey
// on black.
void ExpectCharacterAt(const std::vector<Rgb>& frame, int left, int top, unsigned char character) {
  const auto& glyph = kFont8x8[character];
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Bit 7 is the leftmost column.
      const bool set = glyph[static_cast<std::size_t>(row)] & (0x80 >> column);
      EXPECT_EQ(PixelOf(frame, left + column, top + row), set ? StandardColour(7) : kBlack)
          << "character " << int{character} << " pixel " << column << "," << row;
    }
  }
}

TEST(RenderFrame, TextModeShowsTheConsoleLines) {
  Screen screen;
  screen.pixels.fill(12);  // what graphics left behind is not shown
  // The third line holds two spaces and then a block character, so the block lands in column 2 of
  // row 2, at pixel (16,16).
  screen.textLines = {"A", "", "  \xDB"};
  const auto frame = RenderFrame(screen);
  ExpectCharacterAt(frame, 0, 0, 'A');
  ExpectCharacterAt(frame, 16, 16, 0xDB);
  // The first line is one character long, so its second cell stays black.
  EXPECT_EQ(PixelOf(frame, 8, 0), kBlack);
  EXPECT_EQ(PixelOf(frame, 639, 479), kBlack);
}

TEST(RenderFrame, TextBeyondTheScreenIsCutOff) {
  Screen screen;
  // 100 x 100 characters exceed the 80 x 60 cells of 8 x 8 pixels. The bottom-right pixel still
  // falls inside a full block, which shows that the overflow is clipped rather than wrapped.
  screen.textLines.assign(100, std::string(100, '\xDB'));
  const auto frame = RenderFrame(screen);
  EXPECT_EQ(PixelOf(frame, 639, 479), StandardColour(7));
}

class ImageFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the directories of test runs in parallel apart.
    directory_ = std::filesystem::temp_directory_path() / ("tavolen_image_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

 private:
  std::filesystem::path directory_;
};

TEST_F(ImageFiles, PngHoldsTheFrame) {
  const Screen screen = GraphicsScreenWithKnownPixels();
  const std::string path = PathOf("frame.png");
  std::string error;
  ASSERT_TRUE(WritePng(path, screen, error)) << error;

  // libpng's simplified API needs the struct zeroed and the version set before reading.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, static_cast<png_uint_32>(kScreenWidth));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(kScreenHeight));
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE counts bytes for the chosen RGB format. The static_assert ensures that one Rgb
  // occupies exactly those 3 bytes, so the buffer matches libpng's layout.
  std::vector<Rgb> pixels(PNG_IMAGE_SIZE(image) / 3);
  static_assert(sizeof(Rgb) == 3);
  // The null background, stride 0 for the natural row size and null colour map suit an 8-bit RGB
  // read.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;

  // The decoded image must equal the rendered frame pixel for pixel.
  EXPECT_EQ(pixels, RenderFrame(screen));
  EXPECT_EQ(PixelOf(pixels, 0, 0), StandardColour(4));
  EXPECT_EQ(PixelOf(pixels, 1, 0), StandardColour(1));
}

TEST_F(ImageFiles, WavHasAPcmHeaderAndTheSamples) {
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
  const std::string path = PathOf("sound.wav");
  std::string error;
  ASSERT_TRUE(WriteWav(path, samples, 22050, error)) << error;

  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  // A 44-byte header plus 2 bytes per sample: 44 + 10 = 54.
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  auto text = [&](std::size_t at) { return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4); };
  // Header numbers are little-endian, so the bytes are folded in from the highest address down.
  auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
  };
  EXPECT_EQ(text(0), "RIFF");
  // The RIFF size is the 36 header bytes after this field plus the 10 data bytes.
  EXPECT_EQ(number(4, 4), 36u + 10u);
  EXPECT_EQ(text(8), "WAVE");
  EXPECT_EQ(text(12), "fmt ");
  EXPECT_EQ(number(16, 4), 16u);
  EXPECT_EQ(number(20, 2), 1u);  // PCM
  EXPECT_EQ(number(22, 2), 1u);  // mono
  EXPECT_EQ(number(24, 4), 22050u);
  // 22050 frames a second times 2 bytes a frame gives 44100.
  EXPECT_EQ(number(28, 4), 44100u);  // bytes per second
  EXPECT_EQ(number(32, 2), 2u);      // bytes per frame
  EXPECT_EQ(number(34, 2), 16u);     // bits per sample
  EXPECT_EQ(text(36), "data");
  EXPECT_EQ(number(40, 4), 10u);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The cast back to int16 restores negative samples from their 16-bit pattern.
    EXPECT_EQ(static_cast<std::int16_t>(number(44 + 2 * i, 2)), samples[i]) << "sample " << i;
  }
}

TEST_F(ImageFiles, UnwritablePathsAreReported) {
  // The "missing" directory is never created, so both writes fail to open their files.
  const std::string pngPath = PathOf("missing/frame.png");
  const std::string wavPath = PathOf("missing/sound.wav");
  std::string error;
  EXPECT_FALSE(WritePng(pngPath, Screen{}, error));
  EXPECT_NE(error.find(pngPath), std::string::npos) << error;
  // The message carries the path and the system's text for a file that does not exist.
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WriteWav(wavPath, std::vector<std::int16_t>(10), 44100, error));
  // For the WAV file, only the path is required in the message.
  EXPECT_NE(error.find(wavPath), std::string::npos) << error;
}

}  // namespace
}  // namespace tavolen
