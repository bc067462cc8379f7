#pragma once
// Short wave sounds (the number speller's key click) played through ALSA's default
// device without waiting. A sound that cannot be played — damaged or unsupported
// data, no device, a busy device — is simply not heard; nothing reports it.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/resources.h"

namespace tarvelo {

// The samples of a RIFF/WAVE file with uncompressed PCM data.
struct WaveSound {
  int channels = 0;          // 1 or 2
  std::uint32_t rate = 0;    // frames per second
  int bits = 0;              // 8 (unsigned) or 16 (signed, little-endian)
  std::string_view samples;  // whole frames only
};

// The sound in a wave file, or nothing when the bytes are not PCM wave data we play.
std::optional<WaveSound> ParseWave(std::string_view bytes);

// Plays one sound at a time on a worker thread of its own.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();  // cuts off a sound still playing
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts playing the wave file and returns at once; a sound still playing is
  // cut off by the new one. The bytes are copied.
  void Play(std::string_view wave);

  // Waits until nothing is playing or waiting to play.
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> pending_;
  bool playing_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

// The program's player, started on first use.
SoundPlayer& DefaultSoundPlayer();

// Plays the resource of type "WAVE" with this name (the key click is "TYPEW")
// asynchronously through the default player; a missing resource is silent.
void PlayWaveResource(const ResourceSet& resources, std::string_view name);

}  // namespace tarvelo
