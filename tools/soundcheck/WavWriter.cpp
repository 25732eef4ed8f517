/*
 * Writes a 44-byte header field by field and then the samples, through two helpers that put the
 * low byte first whatever the host's byte order.
 */
#include "WavWriter.h"

#include <cstdint>
#include <fstream>

namespace {

// 44100 is 0xAC44 and goes out as 44 AC 00 00.
void put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                          static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

bool WavWriter::write(const std::string& path, const pf::SoundData& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<std::uint16_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
    // header, then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 44100 Hz stereo gives 176400.
    put32(out, rate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (std::int16_t s : sound.samples) put16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}
