#include "platform/sound_codec.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

bool StartsWith(const unsigned char* bytes, std::size_t size, std::size_t at, const char* tag) {
  const std::size_t n = std::strlen(tag);
  return size >= at + n && std::memcmp(bytes + at, tag, n) == 0;
}

// Converts interleaved PCM of any SDL format, channel count and rate to the output's 16-bit rate.
AudioError ConvertToOutput(const void* pcm, std::size_t bytes, SDL_AudioFormat format, int channels,
                           int rate, SamplePcm* out) {
  // A decoder that found no frame may hand back no buffer at all.
  if (pcm == nullptr || bytes == 0) return AUDIO_ERROR_FORMAT;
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

std::uint32_t ReadLe32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

void WriteLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// SDL allocates the size a chunk header claims before it reads the chunk, so a few bytes could
// claim gigabytes. Each chunk's size is cut to what the file still holds: SDL then reads the same
// bytes as before (a cut-short data chunk plays what there is), without the allocation.
std::vector<unsigned char> WavWithChunksInsideFile(const unsigned char* bytes, std::size_t size) {
  std::vector<unsigned char> wav(bytes, bytes + size);
  std::size_t at = 12;  // after "RIFF", its size and "WAVE"
  while (size - at >= 8) {
    const std::size_t left = size - at - 8;
    std::size_t length = ReadLe32(&wav[at + 4]);
    if (length > left) {
      length = left;
      WriteLe32(&wav[at + 4], static_cast<std::uint32_t>(length));
    }
    at += 8 + length;
    if (length % 2 == 1 && at < size) ++at;  // chunks start on even offsets
  }
  return wav;
}

AudioError DecodeWav(const void* data, std::size_t size, SamplePcm* out) {
  if (size > static_cast<std::size_t>(INT_MAX)) return AUDIO_ERROR_FORMAT;
  const std::vector<unsigned char> wav =
      WavWithChunksInsideFile(static_cast<const unsigned char*>(data), size);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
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

struct OggSource {
  const unsigned char* bytes;
  std::size_t size;
  std::size_t at;
};

std::size_t OggRead(void* out, std::size_t item, std::size_t count, void* source_ptr) {
  auto* source = static_cast<OggSource*>(source_ptr);
  if (item == 0) return 0;
  const std::size_t items = std::min(count, (source->size - source->at) / item);
  std::memcpy(out, source->bytes + source->at, items * item);
  source->at += items * item;
  return items;
}

// A chained stream is decoded link after link while each has the first link's channels and
// rate; a link of another form ends the sound there.
AudioError DecodeVorbis(const void* data, std::size_t size, SamplePcm* out) {
  OggSource source{static_cast<const unsigned char*>(data), size, 0};
  // Read front to back, never seeking: the sound is decoded whole, once.
  const ov_callbacks callbacks = {OggRead, nullptr, nullptr, nullptr};
  OggVorbis_File file;
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return AUDIO_ERROR_FORMAT;
  const vorbis_info* first = ov_info(&file, -1);
  const int channels = first != nullptr ? first->channels : 0;
  const long rate = first != nullptr ? first->rate : 0;
  if (rate > INT_MAX) {
    ov_clear(&file);
    return AUDIO_ERROR_FORMAT;
  }
  std::vector<unsigned char> pcm;
  AudioError error = AUDIO_OK;
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  for (;;) {
    char chunk[4096];
    int link = 0;
    const long got = ov_read(&file, chunk, sizeof chunk, kBigEndian, 2, 1, &link);
    if (got == OV_HOLE) continue;  // damaged pages skipped, the sound goes on after them
    if (got <= 0) break;
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels != channels || info->rate != rate) break;
    // More than the conversion takes: refused here, before it is all held.
    if (pcm.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(INT_MAX) / 16) {
      error = AUDIO_ERROR_FORMAT;
      break;
    }
    pcm.insert(pcm.end(), chunk, chunk + got);
  }
  ov_clear(&file);
  if (error != AUDIO_OK) return error;
  return ConvertToOutput(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, static_cast<int>(rate),
                         out);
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
