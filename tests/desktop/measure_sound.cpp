// Tones through the sound device into SDL's disk writer, which writes the
// output stream into a FIFO read here. The writer hands the device's buffers
// on as it fills them and then sleeps for as long as one plays, so a buffer
// sounds from the moment it was filled. The FIFO shows those moments only
// coarsely: the writer's stdio buffers its writes and lets 4096 bytes out at
// a time, during the filling of the device buffer that completed them. Each
// read therefore gives the time at which the device buffer holding its last
// byte was filled; a sample's time lies between those, at its place. The
// delay of a tone is its first sample's time less the time of its Sound
// call. A tone's length is counted in samples, at the pace the writer takes
// them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "measure.h"
#include "platform/backends/sdl/run_desktop.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/virtual_pc.h"
#include "platform/synthesizer.h"
#include "sounding_runs.h"

namespace tavolen {
namespace {

constexpr int kRate = SdlAudio::kRate;
constexpr std::size_t kDeviceBufferBytes = 2 * SdlAudio::kBufferSamples;
constexpr int kTones = 20;
constexpr int kToneMs = 50;
constexpr int kMineHitTones = 30;

class StreamReader {
 public:
  StreamReader(std::string fifo, const RealTimePacer& clock) : fifo_(std::move(fifo)), clock_(clock) {
    thread_ = std::thread([this] { Read(); });
  }
  // Waits for the writer to close the stream (or opens and closes it, when
  // the writer never came).
  void Finish() {
    const int unblock = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (unblock >= 0) close(unblock);
    thread_.join();
  }
  std::vector<std::int16_t> Samples() const {
    std::vector<std::int16_t> samples(bytes_.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(bytes_[2 * i] | bytes_[2 * i + 1] << 8);
    }
    return samples;
  }
  double StreamTimeNs(std::size_t sample) const {
    const double byte = 2.0 * double(sample);
    std::size_t after = 1;
    while (after + 1 < pieces_.size() && double(pieces_[after].filledByte) <= byte) ++after;
    const Piece& before = pieces_[after - 1];
    const Piece& next = pieces_[after];
    return double(before.timeNs) + (byte - double(before.filledByte)) /
                                       double(next.filledByte - before.filledByte) *
                                       double(next.timeNs - before.timeNs);
  }
  double SamplesPerSecond() const {
    return double(pieces_.back().filledByte - pieces_.front().filledByte) / 2 /
           (double(pieces_.back().timeNs - pieces_.front().timeNs) / 1e9);
  }

 private:
  // A piece of the stream came out at timeNs, as the device buffer starting
  // at filledByte was filled.
  struct Piece {
    std::int64_t timeNs;
    std::size_t filledByte;
  };
  void Read() {
    const int fd = open(fifo_.c_str(), O_RDONLY);
    if (fd < 0) return;
    std::vector<unsigned char> buffer(1 << 16);
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
      bytes_.insert(bytes_.end(), buffer.begin(), buffer.begin() + got);
      const std::size_t filledByte = (bytes_.size() - 1) / kDeviceBufferBytes * kDeviceBufferBytes;
      pieces_.push_back({clock_.DueNs(), filledByte});
    }
    close(fd);
  }

  std::string fifo_;
  const RealTimePacer& clock_;
  std::vector<unsigned char> bytes_;
  std::vector<Piece> pieces_;
  std::thread thread_;
};


// How long a tone of this length sounds, its fade included.
double SoundingMs(int ms) { return SoundingSamples(ms, kRate) * 1000 / kRate; }

std::vector<std::int64_t> PlayTones(VirtualPC& pc, const RealTimePacer& clock) {
  std::vector<std::int64_t> calls;
  Delay(pc, 500);
  for (int i = 0; i < kTones; ++i) {
    calls.push_back(clock.DueNs());
    Sound(pc, 1000);
    Delay(pc, kToneMs);
    NoSound(pc);
    Delay(pc, 150);
  }
  calls.push_back(clock.DueNs());
  for (int i = 0; i < kMineHitTones; ++i) {
    Sound(pc, 19 + Random(pc, 281));
    Delay(pc, 2);
  }
  NoSound(pc);
  Delay(pc, 300);
  return calls;
}

int Report(const StreamReader& stream, const std::vector<std::int64_t>& calls) {
  const std::vector<SoundingRun> runs = SoundingRuns(stream.Samples());
  if (runs.size() != calls.size()) {
    std::printf("expected %zu tones in the output, found %zu\n", calls.size(), runs.size());
    return 1;
  }
  std::vector<double> delays, lengthErrors, sampleLengthErrors;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const double startNs = stream.StreamTimeNs(runs[i].start);
    delays.push_back((startNs - double(calls[i])) / 1e6);
    if (i >= kTones) continue;
    lengthErrors.push_back(double(runs[i].length) * 1000 / stream.SamplesPerSecond() - SoundingMs(kToneMs));
    sampleLengthErrors.push_back(double(runs[i].length) * 1000 / kRate - SoundingMs(kToneMs));
  }
  const Summary delay = Summarise(delays), length = Summarise(lengthErrors), samples = Summarise(sampleLengthErrors);
  std::printf("output stream: %.0f samples/s as SDL's disk writer paces it (%d asked)\n", stream.SamplesPerSecond(),
              kRate);
  std::printf("delay from Sound to the stream: median %.2f ms, min %.2f ms, max %.2f ms\n", delay.median, delay.min,
              delay.max);
  std::printf("%d ms tones, at the stream's pace: length off by %.3f .. %.3f ms (median %.3f ms)\n", kToneMs,
              length.min, length.max, length.median);
  std::printf("  counted at %d samples a second: off by %.3f .. %.3f ms (the sound keeps pace with the writer)\n",
              kRate, samples.min, samples.max);
  std::printf("%d tones of 2 ms: one run of %.2f ms (%.2f ms due)\n", kMineHitTones,
              double(runs.back().length) * 1000 / kRate, SoundingMs(2 * kMineHitTones));
  return 0;
}

}  // namespace

int MeasureSound() {
  const std::string fifo = "/tmp/tavolen-sound-" + std::to_string(getpid());
  if (mkfifo(fifo.c_str(), 0600) != 0) {
    std::perror("mkfifo");
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);
  SdlBackend backend;
  VirtualPC pc(backend);
  StreamReader stream(fifo, backend.Pacer());
  std::vector<std::int64_t> calls;
  const int exitCode = RunDesktop(backend, [&] {
    calls = PlayTones(pc, backend.Pacer());
    return 0;
  });
  stream.Finish();
  unlink(fifo.c_str());
  return exitCode != 0 ? exitCode : Report(stream, calls);
}

}  // namespace tavolen
