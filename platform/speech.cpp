/*
 * Turns UTF-8 text into a mono 16-bit wave file through espeak-ng and hands it to the default
 * sound player from a worker thread. SynthesizeWave filters the text with SpeakableText and loads
 * the library once under SynthMutex. It then points the synth callback at a local sample vector
 * through g_samples and wraps the collected samples with WaveFile. Speaker keeps at most one
 * pending request: Say overwrites it, and Run takes it under the mutex and works with the lock
 * released. Run wakes WaitIdle only when no newer request arrived meanwhile.
 */
#include "platform/speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/alsa_library.h"
#include "platform/codepage.h"
#include "platform/shared_library.h"
#include "platform/sound.h"

namespace tarvelo {
namespace {

// The synthesiser keeps global state: one caller at a time.
std::mutex& SynthMutex() {
  static std::mutex m;
  return m;
}

// The synthesiser's library, loaded on the first word spoken: linked at exec it would bring
// its sound and codec libraries into every start.
struct Espeak {
  decltype(espeak_Initialize)* Initialize = nullptr;
  decltype(espeak_SetSynthCallback)* SetSynthCallback = nullptr;
  decltype(espeak_SetVoiceByName)* SetVoiceByName = nullptr;
  decltype(espeak_Synth)* Synth = nullptr;
  int rate = 0;  // samples per second, once initialised
};

// The loaded and initialised synthesiser, or nullptr with the reason in `error`. Tried
// once; called under SynthMutex.
const Espeak* LoadEspeak(std::string& error) {
  static std::string failure;
  // The lambda runs once, as a static initialiser, so a failure is kept in `failure` and every
  // later call reports it without retrying. The library and api are function statics, so the
  // returned pointer stays valid for the rest of the program.
  static const Espeak* const loaded = []() -> const Espeak* {
    static SharedLibrary library;
    static Espeak api;
    if (!library.Open("libespeak-ng.so.1", failure)) {
      failure = "the espeak-ng synthesiser is not installed (" + failure + ")";
      return nullptr;
    }
    if (!library.Bind(api.Initialize, "espeak_Initialize", failure) ||
        !library.Bind(api.SetSynthCallback, "espeak_SetSynthCallback", failure) ||
        !library.Bind(api.SetVoiceByName, "espeak_SetVoiceByName", failure) ||
        !library.Bind(api.Synth, "espeak_Synth", failure)) {
      failure = "the espeak-ng synthesiser is not usable (" + failure + ")";
      return nullptr;
    }
    // Synchronous output makes Synth deliver every sample to the callback before it returns. The
    // return value is the sample rate; zero or below means the start failed.
    api.rate = api.Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (api.rate <= 0) {
      failure = "the espeak-ng synthesiser could not start (is espeak-ng-data installed?)";
      return nullptr;
    }
    return &api;
  }();
  if (loaded == nullptr) error = failure;
  return loaded;
}

// Set only for the length of one Synth call; while it is null, CollectSamples drops whatever it is
// given.
std::vector<short>* g_samples = nullptr;  // where the callback collects, under SynthMutex

int CollectSamples(short* wav, int count, espeak_EVENT*) {
  if (wav != nullptr && count > 0 && g_samples != nullptr) g_samples->insert(g_samples->end(), wav, wav + count);
  // Returning 0 tells espeak-ng to go on synthesising.
  return 0;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string WaveFile(const std::vector<short>& samples, std::uint32_t rate) {
  // Each sample is two bytes. For example, 22050 samples give data_bytes 44100 and a RIFF size of
  // 36 + 44100 = 44136.
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, rate, 4);
  // The byte rate is rate × 2 bytes per mono 16-bit frame; block align 2 and 16 bits follow from
  // the same layout.
  PutLe(out, rate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, data_bytes, 4);
  // The cast keeps the two's-complement bits, so the sample -1 is written as the bytes FF FF.
  for (const short s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace

std::string SpeakableText(std::string_view utf8_text) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8_text.size()) {
    // One character, or one stray byte.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8_text[at]);
    // The lead byte picks the length: 0xC0–0xDF give two, 0xE0–0xEF three, and 0xF0 and up four;
    // any other byte is taken alone.
    if (lead >= 0xC0) length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Clamps a sequence cut short at the end so it never reaches past the text.
    length = std::min(length, utf8_text.size() - at);
    std::string_view character = utf8_text.substr(at, length);
    // An invalid sequence advances by one byte only, so the bytes after it are looked at afresh.
    // For example, "\xC3A" gives length 2, fails validation, becomes "\xC3", and then "A" is read
    // on its own.
    if (!IsValidUtf8(character)) character = utf8_text.substr(at, 1);  // a stray byte
    at += character.size();
    std::string held;
    // A character is kept only when one of the code pages turns it into a single byte of at least
    // 0x20 other than 0x7F, so tab and newline become spaces.
    const bool ours =
        IsValidUtf8(character) &&
        (TryFromUtf8(character, CodePage::Windows1254, held) || TryFromUtf8(character, CodePage::Windows1251, held)) &&
        held.size() == 1 && static_cast<unsigned char>(held[0]) >= 0x20 && held[0] != 0x7F;
    out += ours ? character : std::string_view(" ");
  }
  return out;
}

const char* VoiceName(SpeechLanguage language) { return language == SpeechLanguage::Turkish ? "tr" : "bg"; }

std::optional<std::string> SynthesizeWave(SpeechLanguage language, std::string_view utf8_text, std::string& error) {
  const std::string text = SpeakableText(utf8_text);  // espeak reads up to a NUL, which is gone too
  // Empty or all-space text is rejected before the lock is taken or the library is loaded.
  if (text.find_first_not_of(' ') == std::string::npos) {
    error = "nothing to say";
    return std::nullopt;
  }
  std::lock_guard lock(SynthMutex());
  const Espeak* espeak = LoadEspeak(error);
  if (espeak == nullptr) return std::nullopt;
  espeak->SetSynthCallback(CollectSamples);
  if (espeak->SetVoiceByName(VoiceName(language)) != EE_OK) {
    error = std::string("espeak-ng has no voice \"") + VoiceName(language) + "\"";
    return std::nullopt;
  }
  std::vector<short> samples;
  // Set after the voice check and cleared right after Synth, all under SynthMutex, so the callback
  // only ever fills this call's vector.
  g_samples = &samples;
  const espeak_ERROR status =
      espeak->Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  g_samples = nullptr;
  if (status != EE_OK || samples.empty()) {
    error = "espeak-ng made no sound of the text";
    return std::nullopt;
  }
  return WaveFile(samples, static_cast<std::uint32_t>(espeak->rate));
}

bool HasSoundDevice() {
  const AlsaLibrary* alsa = Alsa();
  snd_pcm_t* pcm = nullptr;
  // SND_PCM_NONBLOCK makes a busy device fail at once instead of blocking; the handle is closed
  // straight away because it only serves as a probe.
  if (alsa == nullptr || alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  alsa->pcm_close(pcm);
  return true;
}

// worker_ is declared last, so the thread starts only after no_device_ and the other members are
// initialised.
Speaker::Speaker(std::function<void()> no_device) : no_device_(std::move(no_device)), worker_([this] { Run(); }) {}

Speaker::~Speaker() {
  {
    std::lock_guard lock(mutex_);
    // Setting the flag under the mutex ensures Run's wait predicate cannot miss it between its
    // check and its sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void Speaker::Say(SpeechLanguage language, std::string_view utf8_text) {
  {
    std::lock_guard lock(mutex_);
    // Replaces a request that is not yet taken; one that Run already took carries on.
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
    // Stopping wins even when a request is pending; that request is dropped.
    if (stopping_) break;
    const Request request = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    // Released so Say can queue a newer request while this one is synthesised and handed to the
    // player.
    lock.unlock();
    std::string error;
    if (!HasSoundDevice()) {
      if (no_device_) no_device_();
    } else if (const auto wave = SynthesizeWave(request.language, request.text, error)) {
      DefaultSoundPlayer().Play(*wave);
    }
    lock.lock();
    busy_ = false;
    // When Say queued another request meanwhile, WaitIdle keeps sleeping until that request is
    // finished too.
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace tarvelo
