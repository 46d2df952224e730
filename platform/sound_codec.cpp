#include "platform/sound_codec.h"

#include <SDL.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {
namespace {

bool StartsWith(const unsigned char* bytes, std::size_t size, std::size_t at, const char* tag) {
  const std::size_t n = std::strlen(tag);
  return size >= at + n && std::memcmp(bytes + at, tag, n) == 0;
}

// Converts interleaved PCM of any SDL format, channel count and rate to the output's 16-bit rate.
AudioError ConvertToOutput(const void* pcm, std::size_t bytes, SDL_AudioFormat format, int channels,
                           int rate, SamplePcm* out) {
  if (channels < 1 || rate <= 0 || bytes > static_cast<std::size_t>(INT_MAX) / 16) {
    return AUDIO_ERROR_FORMAT;
  }
  const int out_channels = channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                        static_cast<Uint8>(out_channels), kAudioOutputRate);
  if (built < 0) return AUDIO_ERROR_FORMAT;
  std::size_t out_bytes = bytes;
  std::vector<Uint8> work;
  const void* result = pcm;
  if (built == 1) {
    work.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), pcm, bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return AUDIO_ERROR_FORMAT;
    out_bytes = static_cast<std::size_t>(cvt.len_cvt);
    result = work.data();
  }
  const std::size_t frame_bytes = sizeof(std::int16_t) * static_cast<std::size_t>(out_channels);
  const std::size_t frames = out_bytes / frame_bytes;
  if (frames == 0) return AUDIO_ERROR_FORMAT;
  if (frames * frame_bytes > UINT32_MAX) return AUDIO_ERROR_MEM;
  out->channels = out_channels;
  out->frames = frames;
  out->data.resize(frames * static_cast<std::size_t>(out_channels));
  std::memcpy(out->data.data(), result, frames * frame_bytes);
  return AUDIO_OK;
}

AudioError DecodeWav(const void* data, std::size_t size, SamplePcm* out) {
  if (size > static_cast<std::size_t>(INT_MAX)) return AUDIO_ERROR_FORMAT;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) return AUDIO_ERROR_FORMAT;
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) return AUDIO_ERROR_FORMAT;
  const AudioError error =
      ConvertToOutput(buffer, length, spec.format, spec.channels, spec.freq, out);
  SDL_FreeWAV(buffer);
  return error;
}

AudioError DecodeVorbis(const void* data, std::size_t size, SamplePcm* out) {
  if (size > static_cast<std::size_t>(INT_MAX)) return AUDIO_ERROR_FORMAT;
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(static_cast<const unsigned char*>(data),
                                              static_cast<int>(size), &channels, &rate, &pcm);
  if (frames <= 0 || pcm == nullptr) {
    std::free(pcm);
    return AUDIO_ERROR_FORMAT;
  }
  const std::size_t bytes =
      static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * sizeof(short);
  const AudioError error = ConvertToOutput(pcm, bytes, AUDIO_S16SYS, channels, rate, out);
  std::free(pcm);
  return error;
}

}  // namespace

AudioError DecodeSound(const void* data, std::size_t size, SamplePcm* out) {
  if (data == nullptr) return AUDIO_ERROR_FORMAT;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (StartsWith(bytes, size, 0, "RIFF") && StartsWith(bytes, size, 8, "WAVE")) {
    return DecodeWav(data, size, out);
  }
  if (StartsWith(bytes, size, 0, "OggS")) return DecodeVorbis(data, size, out);
  return AUDIO_ERROR_FORMAT;
}

AudioError ReadFilePart(const char* path, std::uint32_t offset, std::uint32_t length,
                        std::vector<unsigned char>* out) {
  if (path == nullptr || *path == '\0') return AUDIO_ERROR_FILEOPEN;
  // A folder opens as a stream whose end reads as the largest offset there is.
  struct stat info;
  if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return AUDIO_ERROR_FILEOPEN;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return AUDIO_ERROR_FILEOPEN;
  const std::streamoff end = file.tellg();
  if (end < 0 || static_cast<std::uint64_t>(offset) > static_cast<std::uint64_t>(end)) {
    return AUDIO_ERROR_FILEOPEN;
  }
  const std::uint64_t available = static_cast<std::uint64_t>(end) - offset;
  if (length > available) return AUDIO_ERROR_FILEOPEN;
  const std::uint64_t count = length == 0 ? available : length;
  out->resize(static_cast<std::size_t>(count));
  file.seekg(offset);
  if (count > 0 &&
      !file.read(reinterpret_cast<char*>(out->data()), static_cast<std::streamsize>(count))) {
    return AUDIO_ERROR_FILEOPEN;
  }
  return AUDIO_OK;
}

}  // namespace platform
