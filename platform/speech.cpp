#include "platform/speech.h"

#include <alsa/asoundlib.h>
#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace tarvelo {
namespace {

// The synthesiser keeps global state: one caller at a time.
std::mutex& SynthMutex() {
  static std::mutex m;
  return m;
}

std::vector<short>* g_samples = nullptr;  // where the callback collects, under SynthMutex

int CollectSamples(short* wav, int count, espeak_EVENT*) {
  if (wav != nullptr && count > 0 && g_samples != nullptr) g_samples->insert(g_samples->end(), wav, wav + count);
  return 0;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string WaveFile(const std::vector<short>& samples, std::uint32_t rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, rate, 4);
  PutLe(out, rate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, data_bytes, 4);
  for (const short s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

const char* VoiceName(SpeechLanguage language) { return language == SpeechLanguage::Turkish ? "tr" : "bg"; }

std::optional<std::string> SynthesizeWave(SpeechLanguage language, std::string_view utf8_text, std::string& error) {
  if (utf8_text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "nothing to say";
    return std::nullopt;
  }
  std::lock_guard lock(SynthMutex());
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate <= 0) {
    error = "the espeak-ng synthesiser could not start (is espeak-ng-data installed?)";
    return std::nullopt;
  }
  espeak_SetSynthCallback(CollectSamples);
  if (espeak_SetVoiceByName(VoiceName(language)) != EE_OK) {
    error = std::string("espeak-ng has no voice \"") + VoiceName(language) + "\"";
    return std::nullopt;
  }
  std::vector<short> samples;
  g_samples = &samples;
  const std::string text(utf8_text);  // espeak reads up to a NUL
  const espeak_ERROR status =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  g_samples = nullptr;
  if (status != EE_OK || samples.empty()) {
    error = "espeak-ng made no sound of the text";
    return std::nullopt;
  }
  return WaveFile(samples, static_cast<std::uint32_t>(rate));
}

bool HasSoundDevice() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  snd_pcm_close(pcm);
  return true;
}

Speaker::Speaker() : worker_([this] { Run(); }) {}

Speaker::~Speaker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void Speaker::Say(SpeechLanguage language, std::string_view utf8_text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = Request{language, std::string(utf8_text)};
  }
  wake_.notify_all();
}

void Speaker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void Speaker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
    if (stopping_) break;
    const Request request = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    std::string error;
    if (const auto wave = SynthesizeWave(request.language, request.text, error)) DefaultSoundPlayer().Play(*wave);
    lock.lock();
    busy_ = false;
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace tarvelo
