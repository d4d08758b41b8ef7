/*
 * Streams a replay into a spawned ffmpeg: raw RGB frames go down one pipe as its standard input,
 * and 16-bit mono samples go down another as descriptor 3. AddFrame first writes the sound up to
 * the frame's start, rendered from the queued speaker events, and holds pictures back so that
 * sound stays ahead of them. Finish writes the last sound, closes the audio pipe, flushes the held
 * pictures and reaps ffmpeg. When Finish was not called, the destructor closes the pipes and
 * reaps.
 */
#include "replay/video_writer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/render_frame.h"

extern char** environ;

namespace tavolen {
namespace {

// ffmpeg's options for the kind of file, or none for a kind it cannot be.
std::vector<std::string> EncodingOf(const std::string& path) {
  if (path.ends_with(".webm")) {
    return {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-b:v", "2M", "-c:a", "libopus", "-b:a", "64k"};
  }
  if (path.ends_with(".mp4")) {
    return {"-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k",
            "-movflags", "+faststart"};
  }
  return {};
}

// A pipe write may take only part of the data, so it loops. An interrupted write is retried; any
// other failure, or a write of zero, returns false.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A packet of raw sound is 1024 samples, under two frames' worth.
constexpr std::size_t kPicturesBehindSound = 4;

// Nearest sample at 44100 Hz: 16'666'666 ns gives 734.99997, rounded to 735.
std::int64_t SampleOf(std::int64_t timeNs) {
  return static_cast<std::int64_t>(std::llround(static_cast<double>(timeNs) * kVideoSampleRate / 1e9));
}

}  // namespace

std::unique_ptr<VideoWriter> VideoWriter::Start(const std::string& path, std::string& error) {
  const std::vector<std::string> encoding = EncodingOf(path);
  if (encoding.empty()) {
    error = "a video is a .webm or an .mp4 file: " + path;
    return nullptr;
  }
  const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight);
  // The tiny probe size and zero analysis time keep ffmpeg from reading far into the sound pipe
  // before it starts.
  std::vector<std::string> arguments = {
      "ffmpeg", "-nostdin", "-v", "error", "-y",
      "-thread_queue_size", "64", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size,
      "-r", std::to_string(kVideoFramesPerSecond), "-i", "pipe:0",
      "-thread_queue_size", "64", "-probesize", "32", "-analyzeduration", "0", "-f", "s16le",
      "-ar", std::to_string(kVideoSampleRate), "-ac", "1", "-i", "pipe:3"};
  arguments.insert(arguments.end(), encoding.begin(), encoding.end());
  arguments.push_back(path);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int video[2], audio[2];
  // O_CLOEXEC keeps stray pipe ends out of ffmpeg, while the dup2 copies at 0 and 3 stay open.
  // Otherwise ffmpeg would hold the write ends and never see the end of its input.
  if (pipe2(video, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (pipe2(audio, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    close(video[0]);
    close(video[1]);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, video[0], 0);
  posix_spawn_file_actions_adddup2(&actions, audio[0], 3);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "ffmpeg", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The read ends now belong to ffmpeg; the parent keeps only the write ends.
  close(video[0]);
  close(audio[0]);
  if (spawned != 0) {
    close(video[1]);
    close(audio[1]);
    // posix_spawnp returns its error number rather than setting errno.
    error = spawned == ENOENT ? "the ffmpeg program is not installed (on Debian: apt install ffmpeg)"
                              : std::string("cannot start ffmpeg: ") + std::strerror(spawned);
    return nullptr;
  }
  return std::unique_ptr<VideoWriter>(new VideoWriter(child, video[1], audio[1]));
}

VideoWriter::~VideoWriter() {
  ClosePipes();
  if (ffmpeg_ > 0) {
    int status = 0;
    while (waitpid(ffmpeg_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

// Integer division floors: frame 1 is at 16'666'666 ns, and frame 60 at exactly one second.
std::int64_t VideoWriter::FrameTimeNs(std::int64_t n) { return n * 1'000'000'000 / kVideoFramesPerSecond; }

bool VideoWriter::WriteSoundTo(std::int64_t end) {
  // The buffer holds only the samples from samplesWritten_ up to end; an end that is not past them
  // gives an empty buffer.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<std::int64_t>(end - samplesWritten_, 0)));
  std::size_t rendered = 0;
  std::size_t used = 0;
  // For each event before end, the old tone is rendered up to the event's sample and then the
  // frequency is switched. Clamping puts an already-passed event at the buffer's start.
  for (; used < pending_.size(); ++used) {
    const std::int64_t position = SampleOf(pending_[used].timeNs);
    if (position >= end) break;
    const auto local = static_cast<std::size_t>(
        std::clamp(position - samplesWritten_, static_cast<std::int64_t>(rendered), static_cast<std::int64_t>(samples.size())));
    synthesizer_.Render(std::span(samples).subspan(rendered, local - rendered));
    synthesizer_.SetFrequency(pending_[used].hz);
    rendered = local;
  }
  synthesizer_.Render(std::span(samples).subspan(rendered));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  samplesWritten_ = std::max(end, samplesWritten_);
  return WriteAll(audioPipe_, samples.data(), samples.size() * sizeof(std::int16_t));
}

bool VideoWriter::AddFrame(const Screen& screen) {
  if (failed_) return false;
  pictures_.push_back(RenderFrame(screen));
  // Sound goes up to this frame's start, so frame 0 writes none. A picture is sent only once more
  // than four are held.
  failed_ = !WriteSoundTo(SampleOf(FrameTimeNs(frames_))) ||
            (pictures_.size() > kPicturesBehindSound && !WriteOldestPicture());
  if (!failed_) ++frames_;
  return !failed_;
}

bool VideoWriter::WriteOldestPicture() {
  static_assert(sizeof(Rgb) == 3);
  const std::vector<Rgb>& picture = pictures_.front();
  const bool written = WriteAll(videoPipe_, picture.data(), picture.size() * sizeof(Rgb));
  pictures_.pop_front();
  return written;
}

std::string VideoWriter::Finish() {
  if (!failed_) failed_ = !WriteSoundTo(SampleOf(FrameTimeNs(frames_)));
  // Closing the audio pipe first lets ffmpeg see the sound end while it takes the held pictures.
  close(audioPipe_);
  audioPipe_ = -1;
  while (!failed_ && !pictures_.empty()) failed_ = !WriteOldestPicture();
  ClosePipes();
  int status = 0;
  while (waitpid(ffmpeg_, &status, 0) < 0 && errno == EINTR) {
  }
  ffmpeg_ = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ffmpeg could not make the video";
  return failed_ ? "ffmpeg stopped taking the video" : "";
}

void VideoWriter::ClosePipes() {
  // Both become -1, so the destructor after Finish closes nothing twice.
  for (int* fd : {&videoPipe_, &audioPipe_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

}  // namespace tavolen
