#pragma once

#include <QByteArrayView>

namespace kirra {

// Playing time of a RIFF WAVE image in milliseconds, rounded, from the byte rate of its "fmt "
// chunk and the size of its "data" chunk; -1 when the bytes are no such image.
int wavLengthMs(QByteArrayView wav);

}  // namespace kirra
