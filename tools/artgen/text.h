// Text as a Shape, so that it takes fills, outlines, shadows and bevels like any other shape.
// Glyphs are rasterised by stb_truetype four times finer than the picture and turned into a
// distance field; ASCII only (the logos need no more).
#pragma once

#include <memory>
#include <string>

#include "tools/artgen/shape.h"

namespace artgen {

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  // False when the file cannot be read or is not a TrueType font.
  bool Load(const std::string& path);
  bool loaded() const { return loaded_; }

  // The pen advance of the text at `size` pixels per em, `tracking` pixels added between letters.
  float Advance(const std::string& text, float size, float tracking = 0.0f) const;
  // The text with its ink box centred at (cx, cy). With padding p the distance stays true up to p
  // pixels outside the ink (enough for the widest outline or shadow drawn with it).
  Shape Centred(const std::string& text, float size, float cx, float cy, float tracking = 0.0f,
                float padding = 16.0f) const;
  // The text with its pen starting at x on the baseline y.
  Shape At(const std::string& text, float size, float x, float baseline, float tracking = 0.0f,
           float padding = 16.0f) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool loaded_ = false;
};

}  // namespace artgen
