#pragma once

#include <QByteArray>

// A progressive JPEG that asks the decoder for much work in few bytes: a grey picture of
// 1736 x 1208 pixels (32767 blocks) whose first scan sets every block to mid-grey and whose
// other scans each pass over all blocks with one end-of-band run of two bytes. Every scan
// costs the decoder a pass over the whole picture; 3000 of them take a few kilobytes.

namespace testing {

inline QByteArray manyScanJpeg(int scans) {
    auto segment = [](unsigned char marker, const QByteArray& body) {
        const int length = int(body.size()) + 2;
        return QByteArray("\xFF", 1) + char(marker) + char(length >> 8) + char(length & 0xFF) +
               body;
    };
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    // Progressive frame: 8 bits, 1208 rows, 1736 columns, one component sampled 1x1.
    jpeg += segment(0xC2, QByteArray("\x08\x04\xB8\x06\xC8\x01\x01\x11\x00", 9));
    QByteArray oneCode(16, '\0');
    oneCode[0] = 1; // one code of one bit
    // DC table: the code stands for a difference of 0. AC table: for an end-of-band run
    // of 2^14 blocks plus the 14 bits that follow.
    jpeg += segment(0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\x00'));
    jpeg += segment(0xC4, QByteArray(1, '\x10') + oneCode + QByteArray(1, '\xE0'));
    // The DC scan: one bit for each of the 32767 blocks.
    jpeg += segment(0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6));
    jpeg += QByteArray(4096, '\0');
    for (int scan = 1; scan < scans; ++scan) {
        // Coefficients 1 to 63 of every block: the code and 14 one bits make a run of 32767
        // blocks; a one bit pads the byte, and the 0xFF byte takes its stuffed zero.
        jpeg += segment(0xDA, QByteArray("\x01\x01\x00\x01\x3F\x00", 6));
        jpeg += QByteArray("\x7F\xFF\x00", 3);
    }
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

} // namespace testing
