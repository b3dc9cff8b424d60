/*
 * Works out how long MP3 data plays by walking it frame by frame. It skips a leading ID3v2 tag,
 * reads each frame header for its length, samples and sample rate, and sums the seconds. A header
 * that does not parse, or a frame that runs past the data, makes the whole answer nullopt.
 */
#include "platform/audio_player/mp3_duration.h"

#include <array>
#include <cstdint>

namespace kestrix::platform {
namespace {

// Kilobits per second of layer III by bitrate index, for MPEG-1 and for MPEG-2 and 2.5.
constexpr std::array<int, 15> kMpeg1Bitrates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kMpeg2Bitrates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> kMpeg1SampleRates{44100, 48000, 32000};

struct Frame {
  qsizetype length = 0;
  int samples = 0;
  int sampleRate = 0;
};

quint8 byteAt(const QByteArray& data, qsizetype at) { return static_cast<quint8>(data.at(at)); }

// The layer III frame whose header starts at `at`; nullopt for anything else.
std::optional<Frame> frameAt(const QByteArray& data, qsizetype at) {
  if (at + 4 > data.size()) return std::nullopt;
  const std::uint32_t header = (std::uint32_t{byteAt(data, at)} << 24) | (std::uint32_t{byteAt(data, at + 1)} << 16) |
                               (std::uint32_t{byteAt(data, at + 2)} << 8) | byteAt(data, at + 3);
  // The top eleven bits must all be set, or there is no frame header at this position.
  if ((header >> 21) != 0x7FF) return std::nullopt;
  const unsigned version = (header >> 19) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const unsigned layer = (header >> 17) & 3;    // 1: layer III
  const unsigned bitrateIndex = (header >> 12) & 15;
  const unsigned rateIndex = (header >> 10) & 3;
  // Bitrate index 15 and rate index 3 would read past their tables. Bitrate index 0 would give a
  // frame nearly no length.
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
  const bool mpeg1 = version == 3;
  const int bitrate = (mpeg1 ? kMpeg1Bitrates : kMpeg2Bitrates)[bitrateIndex] * 1000;
  const int sampleRate = kMpeg1SampleRates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
  const int padding = static_cast<int>((header >> 9) & 1);
  const int samples = mpeg1 ? 1152 : 576;
  // MPEG-1 at 128 kbps and 44100 Hz: 1152 / 8 = 144, and 144 * 128000 / 44100 = 417 after integer
  // division, plus the padding bit.
  return Frame{samples / 8 * bitrate / sampleRate + padding, samples, sampleRate};
}

// The size of the ID3v2 tag at the start of `data`, 0 without one.
qsizetype id3v2Size(const QByteArray& data) {
  if (data.size() < 10 || !data.startsWith("ID3")) return 0;
  qsizetype size = 0;
  // Each size byte adds only its low seven bits: 00 00 02 01 gives (2 << 7) | 1 = 257, a 267-byte
  // tag.
  for (int i = 6; i < 10; ++i) size = (size << 7) | (byteAt(data, i) & 0x7F);
  const bool footer = (byteAt(data, 5) & 0x10) != 0;
  return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::optional<std::chrono::milliseconds> mp3Duration(const QByteArray& mp3) {
  qsizetype at = id3v2Size(mp3);
  double seconds = 0.0;
  int frames = 0;
  while (at < mp3.size()) {
    // Exactly 128 bytes left that begin with "TAG" end the audio; anywhere else those bytes must
    // parse as frames.
    if (mp3.size() - at == 128 && mp3.mid(at, 3) == "TAG") break;
    const auto frame = frameAt(mp3, at);
    if (!frame || at + frame->length > mp3.size()) return std::nullopt;
    seconds += static_cast<double>(frame->samples) / frame->sampleRate;
    at += frame->length;
    ++frames;
  }
  if (frames == 0) return std::nullopt;
  // Rounded to the nearest millisecond; one MPEG-1 frame at 44100 Hz adds 1152 / 44100 s, about
  // 26.12 ms.
  return std::chrono::milliseconds(static_cast<qint64>(seconds * 1000.0 + 0.5));
}

}  // namespace kestrix::platform
