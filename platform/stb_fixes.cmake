# Writes the stb decoders that platform/stb_decoders.cpp compiles: Debian's stb_image.h and
# stb_vorbis.h with the faults below mended. Each mend names the exact text it replaces, so a
# newer header that no longer has it stops the configure step instead of going unmended.

# Writes text to path only when it differs, so that a configure run alone rebuilds nothing.
function(qelt_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# Replaces the text find in the variable named text_var; the text must be there.
function(qelt_mend text_var find replace)
  string(FIND "${${text_var}}" "${find}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stb: the text to mend is not there:\n${find}")
  endif()
  string(REPLACE "${find}" "${replace}" mended "${${text_var}}")
  set(${text_var} "${mended}" PARENT_SCOPE)
endfunction()

function(qelt_mend_stb include_dir out_dir)
  # A JPEG Huffman table of more than 256 codes wrote past the table's code lengths.
  file(READ ${include_dir}/stb_image.h image)
  qelt_mend(image
    "      for (j=0; j < count[i]; ++j)\n         h->size[k++] = (stbi_uc) (i+1);"
    "      for (j=0; j < count[i]; ++j) {\n         if (k >= 256) return stbi__err(\"bad size list\",\"Corrupt JPEG\");\n         h->size[k++] = (stbi_uc) (i+1);\n      }")
  # A PNG chunk that claims more than the file holds: skipping it moved the read position past
  # the end of the bytes, and a data chunk grew its buffer to the claim (up to 1 GiB) before
  # finding out. An empty first data chunk copied into no buffer.
  qelt_mend(image
    "      }\n   }\n   s->img_buffer += n;\n}"
    "      }\n   }\n   if (n > (int) (s->img_buffer_end - s->img_buffer)) {\n      s->img_buffer = s->img_buffer_end;\n      return;\n   }\n   s->img_buffer += n;\n}")
  qelt_mend(image
    "            if (ioff + c.length > idata_limit) {"
    "            if (!s->io.read && c.length > (stbi__uint32) (s->img_buffer_end - s->img_buffer)) return stbi__err(\"outofdata\",\"Corrupt PNG\");\n            if (c.length == 0) break;\n            if (ioff + c.length > idata_limit) {")
  # A Huffman code that names no symbol of its table, or another symbol's code, stopped the
  # program on an assertion (or, without assertions, read outside the table): it is corrupt data.
  qelt_mend(image
    "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n   STBI_ASSERT((((j->code_buffer) >> (32 - h->size[c])) & stbi__bmask[h->size[c]]) == h->code[c]);"
    "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n   if (c < 0 || c >= 256) return -1;\n   if ((((j->code_buffer) >> (32 - h->size[c])) & stbi__bmask[h->size[c]]) != h->code[c]) return -1;")
  # A code that names no symbol takes 16 bits that may not be there; the count of bits held went
  # below zero and the next byte was shifted by 32 or more.
  qelt_mend(image
    "      j->code_buffer |= b << (24 - j->code_bits);"
    "      if (j->code_bits < 0) j->code_bits = 0;\n      j->code_buffer |= b << (24 - j->code_bits);")
  qelt_write_if_changed(${out_dir}/stb_image.h "${image}")
  # Temporary blocks of the set-up were lost when the set-up failed: they are kept in a list
  # that closing the decoder empties, but for a codebook's code words, which it frees itself.
  file(READ ${include_dir}/stb_vorbis.h vorbis)
  qelt_mend(vorbis
    "   int setup_offset;\n   int temp_offset;\n"
    "   int setup_offset;\n   int temp_offset;\n   void *temp_blocks[8];\n   int temp_block_count;\n")
  qelt_mend(vorbis
    "      return (char *) f->alloc.alloc_buffer + f->temp_offset;\n   }\n   return malloc(sz);\n}"
    "      return (char *) f->alloc.alloc_buffer + f->temp_offset;\n   }\n   if (f->temp_block_count == 8) return NULL;\n   return f->temp_blocks[f->temp_block_count++] = malloc(sz);\n}")
  qelt_mend(vorbis
    "      f->temp_offset += (sz+7)&~7;\n      return;\n   }\n   free(p);\n}"
    "      f->temp_offset += (sz+7)&~7;\n      return;\n   }\n   for (int i = 0; i < f->temp_block_count; ++i)\n      if (f->temp_blocks[i] == p) f->temp_blocks[i] = f->temp_blocks[--f->temp_block_count];\n   free(p);\n}")
  qelt_mend(vorbis
    "static void vorbis_deinit(stb_vorbis *p)\n{\n   int i,j;\n"
    "static void vorbis_deinit(stb_vorbis *p)\n{\n   int i,j;\n   while (p->temp_block_count > 0) {\n      void *block = p->temp_blocks[--p->temp_block_count];\n      int owned = 0;\n      for (i=0; p->codebooks && i < p->codebook_count; ++i)\n         if (p->codebooks[i].codewords == block) owned = 1;\n      if (!owned) free(block);\n   }\n")
  # A codebook's (entries, dimensions) could take a power far beyond int to int.
  qelt_mend(vorbis
    "   if ((int) floor(pow((float) r+1, dim)) <= entries)"
    "   if (floor(pow((float) r+1, dim)) <= entries)")
  qelt_mend(vorbis
    "   if ((int) floor(pow((float) r, dim)) > entries)"
    "   if (floor(pow((float) r, dim)) > entries)")
  # A sample far outside -1..1 overflowed int on its way to being clamped to 16 bits.
  qelt_mend(vorbis
    "#define FAST_SCALED_FLOAT_TO_INT(temp,x,s) (temp.f = (x) + MAGIC(s), temp.i - ADDEND(s))"
    "#define FAST_SCALED_FLOAT_TO_INT(temp,x,s) (temp.f = (x) + MAGIC(s), (int) ((unsigned int) temp.i - (unsigned int) ADDEND(s)))")
  qelt_mend(vorbis
    "if ((unsigned int) (v + 32768) > 65535)"
    "if ((unsigned int) v + 32768u > 65535u)")
  qelt_write_if_changed(${out_dir}/stb_vorbis.h "${vorbis}")
endfunction()
