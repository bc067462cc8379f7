#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/sound.h"
#include "platform/speech.h"

namespace tarvelo {
namespace {

struct Heard {
  double seconds = 0;
  double rms = 0;  // of full scale 32768
};

Heard Measure(const std::string& wave) {
  const auto sound = ParseWave(wave);
  EXPECT_TRUE(sound.has_value());
  if (!sound) return {};
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->bits, 16);
  const std::size_t n = sound->samples.size() / 2;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto lo = static_cast<unsigned char>(sound->samples[2 * i]);
    const auto hi = static_cast<unsigned char>(sound->samples[2 * i + 1]);
    const double s = static_cast<std::int16_t>(lo | hi << 8) / 32768.0;
    sum += s * s;
  }
  return {static_cast<double>(n) / sound->rate, n ? std::sqrt(sum / n) : 0};
}

// A word takes a fraction of a second to a second or two and is clearly audible; a
// sentence takes longer than a word.
TEST(Speech, WordsOfBothLanguagesSoundForAPlausibleTime) {
  const struct {
    SpeechLanguage language;
    const char* word;
    const char* sentence;
  } cases[] = {
      {SpeechLanguage::Turkish, "gözlük", "Bu akşam sinemaya gidiyoruz, sen de gelir misin?"},
      {SpeechLanguage::Bulgarian, "книга", "Днес времето е хубаво и ние отиваме на разходка."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::string error;
    const auto word = SynthesizeWave(c.language, c.word, error);
    ASSERT_TRUE(word.has_value()) << error;
    const Heard w = Measure(*word);
    EXPECT_GT(w.seconds, 0.25);
    EXPECT_LT(w.seconds, 2.0);
    EXPECT_GT(w.rms, 0.01);
    const auto sentence = SynthesizeWave(c.language, c.sentence, error);
    ASSERT_TRUE(sentence.has_value()) << error;
    EXPECT_GT(Measure(*sentence).seconds, 2 * w.seconds);
  }
}

TEST(Speech, NothingToSayIsRefused) {
  for (const char* text : {"", "  \n\t"}) {
    std::string error;
    EXPECT_FALSE(SynthesizeWave(SpeechLanguage::Turkish, text, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

// Only the characters of the program's own text reach the synthesiser; the rest are
// spaces. A zero-width space, an emoji and a rare Hangul letter together once made the
// synthesiser read freed memory (the sanitizer build of this test aborted).
TEST(Speech, CharactersOutsideTheProgramsTextNeverReachTheSynthesiser) {
  const struct {
    const char* text;
    const char* speakable;
  } cases[] = {
      {"gözlük Işık", "gözlük Işık"},
      {"книга № 5, 10 €", "книга № 5, 10 €"},
      {"\u200B\U0001F62C\uD7FD", "   "},
      {"ev\u200Bde", "ev de"},
      {"a\x1b[31mb\tc\n", "a [31mb c "},
      {"a\xff\xc3"
       "b",
       "a  b"},             // stray bytes
      {"\xe2\x82", "  "},   // a character cut short at the end
      {"\xc2\x85x", " x"},  // a control character past ASCII
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SpeakableText(c.text), c.speakable);
  }
  for (const SpeechLanguage language : {SpeechLanguage::Turkish, SpeechLanguage::Bulgarian}) {
    std::string error;
    EXPECT_FALSE(SynthesizeWave(language, "\u200B\U0001F62C\uD7FD", error).has_value());
    EXPECT_EQ(error, "nothing to say");
    const auto around = SynthesizeWave(language, "ev \u200B\U0001F62C\uD7FD ev", error);
    ASSERT_TRUE(around.has_value()) << error;
    EXPECT_GT(Measure(*around).seconds, 0.25);
  }
}

// Without a sound device (as under the test runner) a request still completes.
TEST(Speech, SpeakerFinishesWithOrWithoutADevice) {
  Speaker speaker;
  speaker.Say(SpeechLanguage::Turkish, "ev");
  speaker.Say(SpeechLanguage::Bulgarian, "къща");  // replaces or follows the first
  speaker.WaitIdle();
  DefaultSoundPlayer().WaitIdle();
}

}  // namespace
}  // namespace tarvelo
