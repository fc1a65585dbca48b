/*
 * Finds a RIFF WAVE image's playing time by walking the chunks after the 12-byte RIFF header. It
 * takes the byte rate from the "fmt " chunk and divides the "data" chunk's size by it.
 */
#include "wav_header.h"

#include <QtEndian>

namespace kirra {

namespace {

// The caller must ensure that four bytes exist at the offset.
quint32 le32(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

}  // namespace

int wavLengthMs(QByteArrayView wav) {
    constexpr qsizetype kChunkHeader = 8;
    constexpr qsizetype kByteRateAt = 8;  // inside the "fmt " chunk's body
    // The header is "RIFF", a four-byte size that is not checked, then "WAVE".
    if (wav.size() < 12 || wav.first(4) != "RIFF" || wav.sliced(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + kChunkHeader <= wav.size()) {
        const QByteArrayView id = wav.sliced(at, 4);
        const quint32 size = le32(wav, at + 4);
        if (id == "fmt ") {
            // The byte rate lies 8 bytes into a fmt body of at least 16 bytes, and that body must
            // lie inside the image.
            if (size < 16 || at + kChunkHeader + 16 > wav.size()) return -1;
            byteRate = le32(wav, at + kChunkHeader + kByteRateAt);
        } else if (id == "data") {
            // A data chunk met before any fmt chunk, or a zero byte rate, gives -1 rather than a
            // division by zero.
            if (byteRate == 0) return -1;
            // The product is taken in 64 bits, and adding half the rate rounds to nearest: a size
            // of 1000 at rate 3000 gives (1000000 + 1500) / 3000 = 333.
            return int((quint64(size) * 1000 + byteRate / 2) / byteRate);
        }
        // An odd size is padded by one byte, e.g. a 5-byte chunk advances 8 + 5 + 1 = 14.
        at += kChunkHeader + size + (size & 1);  // chunks are padded to an even length
    }
    return -1;
}

}  // namespace kirra
