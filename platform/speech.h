#pragma once
// Speaking a Turkish or Bulgarian word through the espeak-ng synthesiser. Synthesis
// gives a wave file of our own (mono, 16-bit); the Speaker hands it to the sound player
// on a thread of its own, so the caller never waits for either.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace tarvelo {

enum class SpeechLanguage { Turkish, Bulgarian };

// The voice of a language: "tr" and "bg".
const char* VoiceName(SpeechLanguage language);

// What of `utf8_text` the synthesiser is given: the characters of the program's own text
// (those Windows-1254 or Windows-1251 hold, but no control characters), each other
// character or stray byte made a space. The synthesiser never sees the rest: some of it
// (a zero-width space beside an emoji and a rare Hangul letter) makes it read freed memory.
std::string SpeakableText(std::string_view utf8_text);

// The sound of SpeakableText(`text`) (UTF-8) as a RIFF/WAVE file, or nothing when the synthesiser or its
// voice is missing or nothing speakable is left; `error` then says why.
std::optional<std::string> SynthesizeWave(SpeechLanguage language, std::string_view utf8_text, std::string& error);

// Whether the default sound device can be opened for playing now.
bool HasSoundDevice();

class Speaker {
 public:
  // `no_device` runs on the speaker's own thread for each request that found no sound
  // device to play on; such a request is not synthesised at all.
  explicit Speaker(std::function<void()> no_device = {});
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Starts speaking and returns at once; a request still waiting is replaced, a word
  // still sounding is cut off by the new one. Without a sound device nothing is heard.
  void Say(SpeechLanguage language, std::string_view utf8_text);
  // Waits until the last request has been synthesised and handed to the player.
  void WaitIdle();

 private:
  void Run();
  struct Request {
    SpeechLanguage language;
    std::string text;
  };
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<Request> pending_;
  bool busy_ = false, stopping_ = false;
  std::function<void()> no_device_;
  std::thread worker_;
};

}  // namespace tarvelo
