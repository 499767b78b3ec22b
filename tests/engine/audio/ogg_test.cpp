/*
 * Encodes a sine with libvorbis in memory, decodes it through AudioClip and compares length, rate
 * and channels with what went in. The same bytes cut in half then check how the decoder treats a
 * broken stream.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Encodes `frames` of a stereo sine at `rate` into an Ogg Vorbis stream in memory.
std::vector<uint8_t> EncodeOgg(int rate, int frames) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  EXPECT_EQ(vorbis_encode_init_vbr(&vi, 2, rate, 0.4f), 0);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The serial number only tells streams in one file apart, so with a single stream its value does
  // not matter.
  ogg_stream_init(&os, 7);
  std::vector<uint8_t> out;
  ogg_page og;
  ogg_packet op;
  auto put = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  ogg_packet h, hc, hcode;
  // A decoder needs the three headers first and in this order. They are flushed so that the audio
  // starts on a page of its own.
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  while (ogg_stream_flush(&os, &og)) put(og);
  float** buf = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) buf[0][i] = buf[1][i] = 0.5f * std::sin(2 * 3.14159265 * 440 * i / rate);
  vorbis_analysis_wrote(&vd, frames);
  // Writing zero samples marks the end of the input. The encoder then releases its last blocks and
  // records the true end position, which lets the decoded length be exactly 11025 frames and not a
  // multiple of the block size.
  vorbis_analysis_wrote(&vd, 0);
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      while (ogg_stream_pageout(&os, &og)) put(og);
    }
  }
  while (ogg_stream_flush(&os, &og)) put(og);
  // The info is cleared last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

TEST(AudioClip, OggVorbisDecodesToTheEncodedLength) {
  auto bytes = EncodeOgg(22050, 11025);
  std::string error;
  auto clip = AudioClip::FromMemory(bytes, "sine", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Frames(), 11025);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  float peak = 0;
  for (float v : clip->Data()) peak = std::max(peak, std::abs(v));
  // Vorbis is lossy, so the 0.5 sine is only required to come back clearly audible.
  EXPECT_GT(peak, 0.3f);

  bytes.resize(bytes.size() / 2);  // a cut stream keeps what decodes, or fails; it never crashes
  auto cut = AudioClip::FromMemory(bytes, "cut", &error);
  if (cut) {
    EXPECT_LT(cut->Frames(), 11025);
  }
}

}  // namespace
}  // namespace engine
