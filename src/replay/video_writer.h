// Renders a replay to a video through the ffmpeg program: the screen's
// pictures at 60 frames a second, the refresh rate of the VGA's 640 x 480
// mode the game runs in, and the speaker through the synthesizer, fed to
// ffmpeg as raw frames and raw sound on two pipes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/synthesizer.h"

namespace tavolen {

inline constexpr int kVideoFramesPerSecond = 60;
inline constexpr int kVideoSampleRate = 44100;  // 735 samples a frame

class VideoWriter {
 public:
  // Starts ffmpeg writing path: a .webm gets VP8 and Opus, an .mp4 H.264 and
  // AAC. Null, with the reason in error, when that cannot be done (another
  // kind of file, ffmpeg missing).
  static std::unique_ptr<VideoWriter> Start(const std::string& path, std::string& error);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // The virtual time of frame n.
  static std::int64_t FrameTimeNs(std::int64_t n);

  void SpeakerChanged(const SpeakerEvent& event) { pending_.push_back(event); }
  // The next frame, showing screen, after the sound up to its time. False
  // once ffmpeg takes no more.
  bool AddFrame(const Screen& screen);
  std::int64_t FramesWritten() const { return frames_; }
  // Adds the sound of the last frame and waits for ffmpeg to finish the
  // file; returns an empty string, or what went wrong.
  std::string Finish();

 private:
  VideoWriter(pid_t ffmpeg, int videoPipe, int audioPipe) : ffmpeg_(ffmpeg), videoPipe_(videoPipe), audioPipe_(audioPipe) {}
  // The sound up to sample position end.
  bool WriteSoundTo(std::int64_t end);
  void ClosePipes();
  bool WriteOldestPicture();

  pid_t ffmpeg_;
  int videoPipe_;
  int audioPipe_;
  bool failed_ = false;
  std::int64_t frames_ = 0;
  std::int64_t samplesWritten_ = 0;
  Synthesizer synthesizer_{kVideoSampleRate};
  std::vector<SpeakerEvent> pending_;
  // Pictures wait until the sound is a few frames ahead of them: ffmpeg
  // reads a whole packet of sound before it takes the next picture.
  std::deque<std::vector<Rgb>> pictures_;
};

}  // namespace tavolen
