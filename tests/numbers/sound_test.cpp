// The key-click player, heard through an ALSA configuration whose default device
// writes the samples it receives into a file: the file's size is what was played.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/numbers/alsa_capture.h"

namespace tarvelo {
namespace {

void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A wave file; `tag` 1 is PCM. `extra` is a chunk put between "fmt " and "data".
std::string Wave(int channels, std::uint32_t rate, int bits, const std::string& samples, int tag = 1,
                 const std::string& extra = "") {
  std::string fmt;
  Put16(fmt, static_cast<std::uint16_t>(tag));
  Put16(fmt, static_cast<std::uint16_t>(channels));
  Put32(fmt, rate);
  Put32(fmt, rate * static_cast<std::uint32_t>(channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(bits));
  std::string body = "WAVEfmt ";
  Put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt + extra + "data";
  Put32(body, static_cast<std::uint32_t>(samples.size()));
  body += samples;
  std::string riff = "RIFF";
  Put32(riff, static_cast<std::uint32_t>(body.size()));
  return riff + body;
}

TEST(ParseWave, ReadsPcmAndRefusesWhatItCannotPlay) {
  const std::string mono8(100, '\x80');
  auto s = ParseWave(Wave(1, 22050, 8, mono8));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->channels, 1);
  EXPECT_EQ(s->rate, 22050u);
  EXPECT_EQ(s->bits, 8);
  EXPECT_EQ(s->samples.size(), 100u);

  // An odd-sized chunk before the data is padded to an even length.
  s = ParseWave(Wave(2, 44100, 16, std::string(64, '\0'), 1, std::string("LIST\x03\0\0\0abc\0", 12)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->samples.size(), 64u);

  // A data chunk that claims more than the file holds is cut to whole frames.
  std::string cut = Wave(2, 44100, 16, std::string(64, '\0'));
  cut.resize(cut.size() - 6);
  s = ParseWave(cut);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->samples.size(), 56u);

  EXPECT_FALSE(ParseWave(""));
  EXPECT_FALSE(ParseWave("RIFF\0\0\0\0WAVE"));
  EXPECT_FALSE(ParseWave(Wave(1, 22050, 4, mono8, 2)));   // compressed
  EXPECT_FALSE(ParseWave(Wave(1, 22050, 24, mono8)));     // 24-bit
  EXPECT_FALSE(ParseWave(Wave(3, 22050, 8, mono8)));      // three channels
  EXPECT_FALSE(ParseWave(Wave(1, 22050, 8, "")));         // nothing to play
  EXPECT_FALSE(ParseWave(Wave(1, 22050, 8, mono8).substr(0, 30)));
}

class SoundPlayerTest : public testing::Test {
 protected:
  AlsaCapture capture_;
};

TEST_F(SoundPlayerTest, EachPlayWritesTheWholeSoundToTheDevice) {
  const std::string click = Wave(1, 22050, 16, std::string(882, '\x11'));  // 20 ms
  SoundPlayer player;
  capture_.Clear();
  for (int i = 1; i <= 3; ++i) {
    player.Play(click);
    player.WaitIdle();
    EXPECT_EQ(capture_.BytesPlayed(), 882 * i) << "after play " << i;
  }
  capture_.Clear();
  player.Play(Wave(2, 8000, 8, std::string(400, '\x80')));
  player.WaitIdle();
  EXPECT_EQ(capture_.BytesPlayed(), 400);
}

TEST_F(SoundPlayerTest, DamagedDataPlaysNothing) {
  SoundPlayer player;
  capture_.Clear();
  player.Play("RIFF....WAVEjunk");
  player.WaitIdle();
  EXPECT_EQ(capture_.BytesPlayed(), -1);  // the device was never opened
}

TEST(SoundPlayerWithoutDevice, IsSilent) {
  const std::filesystem::path dir = std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : ".");
  const std::filesystem::path conf = dir / "no-device.conf";
  std::ofstream(conf) << "pcm.default { type hw card 77 }\n";
  setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
  SoundPlayer player;
  player.Play(Wave(1, 22050, 8, std::string(100, '\x80')));
  player.WaitIdle();  // returns: the failure to open is not an error
  SUCCEED();
}

TEST(DefaultSoundPlayer, PlaysAResourceByNameAndIgnoresAMissingOne) {
  AlsaCapture capture;
  MemoryResources resources;
  resources.Add("WAVE", "TYPEW", Wave(1, 11025, 8, std::string(50, '\x90')));
  capture.Clear();
  PlayWaveResource(resources, "TYPEW");
  DefaultSoundPlayer().WaitIdle();
  EXPECT_EQ(capture.BytesPlayed(), 50);
  capture.Clear();
  PlayWaveResource(resources, "NOPE");
  DefaultSoundPlayer().WaitIdle();
  EXPECT_EQ(capture.BytesPlayed(), -1);
}

TEST(KeyClick, TheProgramCarriesAShortPlayableClick) {
  const auto bytes = EmbeddedResources().Find("WAVE", "TYPEW");
  ASSERT_TRUE(bytes);
  const auto click = ParseWave(*bytes);
  ASSERT_TRUE(click);
  EXPECT_EQ(click->channels, 1);
  const std::size_t frames = click->samples.size() / static_cast<std::size_t>(click->bits / 8);
  EXPECT_LT(frames * 1000 / click->rate, 50u) << "milliseconds";
}

}  // namespace
}  // namespace tarvelo
