#pragma once
// ALSA, loaded on the first sound rather than at exec: most runs never play one.

#include <alsa/asoundlib.h>

namespace tarvelo {

struct AlsaLibrary {
  decltype(snd_lib_error_set_handler)* lib_error_set_handler = nullptr;
  decltype(snd_pcm_open)* pcm_open = nullptr;
  decltype(snd_pcm_close)* pcm_close = nullptr;
  decltype(snd_pcm_set_params)* pcm_set_params = nullptr;
  decltype(snd_pcm_writei)* pcm_writei = nullptr;
  decltype(snd_pcm_recover)* pcm_recover = nullptr;
  decltype(snd_pcm_state)* pcm_state = nullptr;
  decltype(snd_pcm_start)* pcm_start = nullptr;
  decltype(snd_pcm_delay)* pcm_delay = nullptr;
  decltype(snd_pcm_drain)* pcm_drain = nullptr;
  decltype(snd_pcm_drop)* pcm_drop = nullptr;
};

// The library with its complaints to standard error silenced (a sound that cannot play
// stays silent), or nullptr when it is not installed. Loaded once, from any thread.
const AlsaLibrary* Alsa();

}  // namespace tarvelo
