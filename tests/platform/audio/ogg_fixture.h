// A small Ogg Vorbis file built in memory, no encoder needed: one two-entry codebook serves as
// Huffman and as vector book, a flat floor and a residue of pseudo-random 0/1 coefficients, so it
// decodes to a known length of noise.
#pragma once

#include <cstdint>
#include <vector>

namespace audio_test {

class BitWriter {
 public:
  // Vorbis packs bits from the lowest of each byte up.
  void Put(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) {
      if (bit_ == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() |= static_cast<unsigned char>(1u << bit_);
      bit_ = (bit_ + 1) % 8;
    }
  }
  void PutBytes(const char* text, int count) {
    for (int i = 0; i < count; ++i) Put(static_cast<unsigned char>(text[i]), 8);
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
  int bit_ = 0;
};

inline std::uint32_t OggCrc(const std::vector<unsigned char>& page) {
  std::uint32_t crc = 0;
  for (unsigned char byte : page) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// One page holding whole packets, each shorter than 255 bytes.
inline void AppendOggPage(std::vector<unsigned char>* out, int flags, std::uint64_t granule,
                          std::uint32_t sequence,
                          const std::vector<std::vector<unsigned char>>& packets) {
  std::vector<unsigned char> page = {'O', 'g', 'g', 'S', 0, static_cast<unsigned char>(flags)};
  for (int i = 0; i < 8; ++i) page.push_back(static_cast<unsigned char>(granule >> (8 * i)));
  const std::uint32_t serial = 0x51E17;
  for (int i = 0; i < 4; ++i) page.push_back(static_cast<unsigned char>(serial >> (8 * i)));
  for (int i = 0; i < 4; ++i) page.push_back(static_cast<unsigned char>(sequence >> (8 * i)));
  for (int i = 0; i < 4; ++i) page.push_back(0);  // the checksum, filled in below
  page.push_back(static_cast<unsigned char>(packets.size()));
  for (const auto& packet : packets) page.push_back(static_cast<unsigned char>(packet.size()));
  for (const auto& packet : packets) page.insert(page.end(), packet.begin(), packet.end());
  const std::uint32_t crc = OggCrc(page);
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
  out->insert(out->end(), page.begin(), page.end());
}

// blocks short blocks of 256 samples: the first only primes the overlap, each later one gives 128
// frames per channel. At most 255 blocks (one page). comment_fields stands between the comment
// header's "vorbis" and its framing bit (the vendor and the comments, each with its length); by
// default no vendor and no comment. Each coefficient of 1 stands for 2^level_exponent, which makes
// samples well outside -1..1 from about 2^2 on.
inline std::vector<unsigned char> NoiseVorbis(
    int channels, int rate, int blocks,
    const std::vector<unsigned char>& comment_fields = std::vector<unsigned char>(8, 0),
    int level_exponent = 0) {
  BitWriter id;
  id.Put(1, 8);
  id.PutBytes("vorbis", 6);
  id.Put(0, 32);  // version
  id.Put(static_cast<std::uint32_t>(channels), 8);
  id.Put(static_cast<std::uint32_t>(rate), 32);
  id.Put(0, 32);
  id.Put(0, 32);
  id.Put(0, 32);
  id.Put(0x88, 8);  // both block sizes 2^8
  id.Put(1, 8);     // framing

  BitWriter comment;
  comment.Put(3, 8);
  comment.PutBytes("vorbis", 6);
  for (unsigned char byte : comment_fields) comment.Put(byte, 8);
  comment.Put(1, 8);

  BitWriter setup;
  setup.Put(5, 8);
  setup.PutBytes("vorbis", 6);
  setup.Put(0, 8);  // one codebook: two entries of length 1, values 0 and 1
  setup.Put(0x564342, 24);
  setup.Put(1, 16);
  setup.Put(2, 24);
  setup.Put(0, 1);  // not ordered
  setup.Put(0, 1);  // not sparse
  setup.Put(0, 5);
  setup.Put(0, 5);
  setup.Put(1, 4);   // lookup type 1
  setup.Put(0, 32);  // minimum 0
  setup.Put(1u | ((788u + static_cast<std::uint32_t>(level_exponent)) << 21),
            32);    // delta 2^level_exponent (mantissa 1, exponent 788 + level_exponent)
  setup.Put(0, 4);  // one bit per value
  setup.Put(0, 1);  // not a sequence
  setup.Put(0, 1);  // the values: 0, 1
  setup.Put(1, 1);
  setup.Put(0, 6);  // one time-domain placeholder
  setup.Put(0, 16);
  setup.Put(0, 6);  // one floor, type 1, no partitions
  setup.Put(1, 16);
  setup.Put(0, 5);
  setup.Put(0, 2);
  setup.Put(7, 4);
  setup.Put(0, 6);  // one residue, type 0: one partition of 128, one class, book 0 in pass 0
  setup.Put(0, 16);
  setup.Put(0, 24);
  setup.Put(128, 24);
  setup.Put(127, 24);
  setup.Put(0, 6);
  setup.Put(0, 8);
  setup.Put(1, 3);
  setup.Put(0, 1);
  setup.Put(0, 8);
  setup.Put(0, 6);  // one mapping: one submap, no coupling
  setup.Put(0, 16);
  setup.Put(0, 1);
  setup.Put(0, 1);
  setup.Put(0, 2);
  setup.Put(0, 8);
  setup.Put(0, 8);
  setup.Put(0, 8);
  setup.Put(0, 6);  // one mode: short blocks, mapping 0
  setup.Put(0, 1);
  setup.Put(0, 16);
  setup.Put(0, 16);
  setup.Put(0, 8);
  setup.Put(1, 1);  // framing

  // Audio packets: the audio type bit; each channel's floor, flat; the class word of each
  // channel's partition, then its 128 coefficients.
  std::vector<std::vector<unsigned char>> audio;
  std::uint32_t noise = 12345;
  for (int b = 0; b < blocks; ++b) {
    BitWriter block;
    block.Put(0, 1);
    for (int c = 0; c < channels; ++c) {
      block.Put(1, 1);
      block.Put(180, 8);
      block.Put(180, 8);
    }
    for (int c = 0; c < channels; ++c) block.Put(0, 1);
    for (int c = 0; c < channels; ++c) {
      for (int i = 0; i < 128; ++i) {
        noise = noise * 1664525u + 1013904223u;
        block.Put(noise >> 31, 1);
      }
    }
    audio.push_back(block.bytes());
  }

  std::vector<unsigned char> out;
  AppendOggPage(&out, 0x02, 0, 0, {id.bytes()});
  AppendOggPage(&out, 0x00, 0, 1, {comment.bytes(), setup.bytes()});
  AppendOggPage(&out, 0x04, static_cast<std::uint64_t>(blocks - 1) * 128, 2, audio);
  return out;
}

}  // namespace audio_test
