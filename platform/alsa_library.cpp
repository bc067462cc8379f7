/*
 * Binds the ALSA entry points from libasound.so.2 into one AlsaLibrary on the first call to
 * Alsa(). The result, the table or nullptr, is kept in a function-local static, so the initializer
 * runs once even when several threads call at the same time, and every later call returns the same
 * pointer without trying again.
 */
#include "platform/alsa_library.h"

#include <string>

#include "platform/shared_library.h"

namespace tarvelo {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

const AlsaLibrary* Alsa() {
  static const AlsaLibrary* const loaded = []() -> const AlsaLibrary* {
    // Static so the library stays open for the whole run: every bound pointer in api points into
    // it.
    static SharedLibrary library;
    static AlsaLibrary api;
    std::string error;
    // The chain stops at the first open or bind that fails; the reason left in error is dropped.
    const bool bound = library.Open("libasound.so.2", error) &&
                       library.Bind(api.lib_error_set_handler, "snd_lib_error_set_handler", error) &&
                       library.Bind(api.pcm_open, "snd_pcm_open", error) &&
                       library.Bind(api.pcm_close, "snd_pcm_close", error) &&
                       library.Bind(api.pcm_set_params, "snd_pcm_set_params", error) &&
                       library.Bind(api.pcm_writei, "snd_pcm_writei", error) &&
                       library.Bind(api.pcm_recover, "snd_pcm_recover", error) &&
                       library.Bind(api.pcm_state, "snd_pcm_state", error) &&
                       library.Bind(api.pcm_start, "snd_pcm_start", error) &&
                       library.Bind(api.pcm_delay, "snd_pcm_delay", error) &&
                       library.Bind(api.pcm_drain, "snd_pcm_drain", error) &&
                       library.Bind(api.pcm_drop, "snd_pcm_drop", error);
    if (!bound) return nullptr;
    // The C library calls this handler instead of printing its own messages.
    api.lib_error_set_handler(IgnoreAlsaError);
    return &api;
  }();
  return loaded;
}

}  // namespace tarvelo
