// Sound file bytes to the mixer's PCM, shared by both audio back ends.
//
// Everything is decoded once, at load, to 16-bit PCM at the output rate, so the mixer never
// resamples for a file's own rate, only for a channel's frequency. Mono stays mono (half the
// memory); more than two channels are mixed down to stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace platform {

struct SamplePcm {
  std::vector<std::int16_t> data;  // interleaved
  int channels = 0;                // 1 or 2
  std::size_t frames = 0;
};

// WAV (through SDL) or Ogg Vorbis (through libvorbisfile). AUDIO_ERROR_FORMAT when the bytes are
// neither, do not decode, or hold no sound.
AudioError DecodeSound(const void* data, std::size_t size, SamplePcm* out);

// length bytes of a file from offset (length 0: to the end). AUDIO_ERROR_FILEOPEN when the file
// cannot be read or the part lies outside it.
AudioError ReadFilePart(const char* path, std::uint32_t offset, std::uint32_t length,
                        std::vector<unsigned char>* out);

}  // namespace platform
