#pragma once
// For tests: points ALSA's default device at a file. Whatever is played lands in
// that file as raw samples, so its size is the number of bytes played since Clear().
// Must be set up before the process first opens an ALSA device with another setting.

#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace tarvelo {

class AlsaCapture {
 public:
  AlsaCapture() {
    // A folder of our own inside TMPDIR (tests/run-isolated.sh gives every test its own).
    std::string pattern = (std::filesystem::temp_directory_path() / "alsa-capture.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    dir_ = pattern;
    played_ = dir_ / "played.raw";
    const std::filesystem::path conf = dir_ / "asound.conf";
    std::ofstream(conf) << "pcm.default {\n"
                           "  type file\n"
                           "  slave.pcm { type null }\n"
                           // Through a pipe, so that every play adds to the file.
                           "  file \"|cat >> '"
                        << played_.string()
                        << "'\"\n"
                           "  format \"raw\"\n"
                           "}\n";
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
  }
  ~AlsaCapture() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  AlsaCapture(const AlsaCapture&) = delete;
  AlsaCapture& operator=(const AlsaCapture&) = delete;

  // Forgets what was played so far.
  void Clear() {
    std::error_code ignored;
    std::filesystem::remove(played_, ignored);
  }

  // Bytes played since Clear(), or -1 when the device was not opened at all.
  long long BytesPlayed() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(played_, error);
    return error ? -1 : static_cast<long long>(size);
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path played_;
};

}  // namespace tarvelo
