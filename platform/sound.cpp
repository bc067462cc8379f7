/*
 * Parses uncompressed PCM WAVE data and plays it through ALSA on one worker thread. Play copies
 * the bytes into a single pending slot under mutex_ and signals wake_, so a newer sound replaces
 * one not yet started and cuts off the one playing. The worker takes the pending sound, writes it
 * in chunks while watching for interruption, then waits for the device to play it out. Afterwards
 * it signals idle_ for WaitIdle if nothing is pending. The destructor sets stopping_ and joins the
 * worker.
 */
#include "platform/sound.h"

#include <algorithm>
#include <chrono>

#include "platform/alsa_library.h"

namespace tarvelo {
namespace {

// Little-endian; callers make sure the bytes at `at` are present.
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WaveSound> ParseWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<WaveSound> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // The body is clamped to the bytes present, so a truncated data chunk plays what it holds.
    const std::size_t available = std::min(size, bytes.size() - body);
    if (id == "fmt ") {
      if (available < 16) return std::nullopt;
      WaveSound s;
      const int tag = Le16(bytes, body);
      s.channels = Le16(bytes, body + 2);
      s.rate = Le32(bytes, body + 4);
      s.bits = Le16(bytes, body + 14);
      // Only PCM (tag 1), mono or stereo, 8 or 16 bits, at 1000 to 192000 Hz.
      if (tag != 1 || s.channels < 1 || s.channels > 2 || (s.bits != 8 && s.bits != 16) || s.rate < 1000 ||
          s.rate > 192000) {
        return std::nullopt;
      }
      format = s;
    } else if (id == "data") {
      // A data chunk before any fmt chunk fails the parse.
      if (!format) return std::nullopt;
      const std::size_t frame = static_cast<std::size_t>(format->channels * format->bits / 8);
      // Whole frames only: a 16-bit stereo frame is 4 bytes, so 10 bytes become 8.
      format->samples = bytes.substr(body, available - available % frame);
      if (format->samples.empty()) return std::nullopt;
      return format;
    }
    // A chunk claiming more bytes than remain ends the walk.
    if (size > bytes.size() - body) break;
    // Chunks are padded to an even length, so a 7-byte chunk is followed by one pad byte.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

SoundPlayer::SoundPlayer() : worker_([this] { Run(); }) {}

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SoundPlayer::Play(std::string_view wave) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace(wave);
  }
  wake_.notify_all();
}

void SoundPlayer::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !playing_; });
}

void SoundPlayer::Run() {
  std::unique_lock lock(mutex_);
  const auto interrupted = [this] { return pending_.has_value() || stopping_; };
  for (;;) {
    wake_.wait(lock, interrupted);
    if (stopping_) break;
    // The sound is taken under the lock and played with the lock released, so Play never waits for
    // the device.
    const std::string wave = std::move(*pending_);
    pending_.reset();
    playing_ = true;
    lock.unlock();

    snd_pcm_t* pcm = nullptr;
    const std::optional<WaveSound> sound = ParseWave(wave);
    // A sound that fails to parse or to open is dropped, but playing_ still clears below.
    const AlsaLibrary* alsa = sound ? Alsa() : nullptr;
    if (alsa != nullptr && alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) >= 0) {
      const snd_pcm_format_t format = sound->bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
      const std::size_t frame_bytes = static_cast<std::size_t>(sound->channels * sound->bits / 8);
      const snd_pcm_uframes_t frames = sound->samples.size() / frame_bytes;
      bool ok = alsa->pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                                   static_cast<unsigned>(sound->channels), sound->rate, 1, 100000) >= 0;
      snd_pcm_uframes_t done = 0;
      while (ok && done < frames) {
        lock.lock();
        // Checked before every chunk, so a new Play or the destructor stops the writing within one
        // chunk.
        const bool cut = interrupted();
        lock.unlock();
        if (cut) break;
        const snd_pcm_uframes_t chunk = std::min<snd_pcm_uframes_t>(frames - done, 1024);
        snd_pcm_sframes_t n = alsa->pcm_writei(pcm, sound->samples.data() + done * frame_bytes, chunk);
        // One recovery attempt, e.g. after an underrun; if it fails, playback stops.
        if (n < 0) n = alsa->pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) ok = false;
        else done += static_cast<snd_pcm_uframes_t>(n);
      }
      // A sound shorter than the device's buffer has not started yet.
      if (ok && alsa->pcm_state(pcm) == SND_PCM_STATE_PREPARED) alsa->pcm_start(pcm);
      // Wait for the device to play it out, unless a new sound cuts it off.
      const auto deadline = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(500 + 1000 * static_cast<long long>(frames) / sound->rate);
      lock.lock();
      while (ok && !interrupted() && std::chrono::steady_clock::now() < deadline) {
        snd_pcm_sframes_t delay = 0;
        // Ends once the device reports nothing left queued or the query fails.
        if (alsa->pcm_delay(pcm, &delay) < 0 || delay <= 0) break;
        const long long ms = 1 + 1000 * static_cast<long long>(delay) / sound->rate;
        // Sleeps at most 20 ms, and Play or the destructor wakes it early through wake_.
        wake_.wait_for(lock, std::chrono::milliseconds(std::min(ms, 20LL)));
      }
      const bool cut = interrupted();
      lock.unlock();
      // A finished sound drains. A cut or failed one is dropped, discarding what is queued.
      if (ok && !cut) alsa->pcm_drain(pcm);
      else alsa->pcm_drop(pcm);
      alsa->pcm_close(pcm);
    }

    lock.lock();
    playing_ = false;
    // idle_ fires only when no sound is waiting, so WaitIdle does not return between two sounds.
    if (!pending_) idle_.notify_all();
  }
}

SoundPlayer& DefaultSoundPlayer() {
  // Created on first use and shared by every caller.
  static SoundPlayer player;
  return player;
}

void PlayWaveResource(const ResourceSet& resources, std::string_view name) {
  // A missing resource plays nothing.
  if (const auto wave = resources.Find("WAVE", name)) DefaultSoundPlayer().Play(*wave);
}

}  // namespace tarvelo
