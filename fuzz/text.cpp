#include "checks.h"
#include "tools/textboard/textfile.h"

#include <QByteArray>

#include <cstdint>

// The TextBoard's reading of a file's bytes. An accepted text, written back in the format it
// was opened with (or the one a save would choose), reads back as the same text.

using namespace geo::textboard;
using fuzzcheck::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const OpenedText opened = decodeText(bytes);
    if (opened.status != OpenStatus::Opened) return 0;
    const TextFormat format = saveFormat(opened.text, opened.format);
    const QByteArray written = encodeText(opened.text, format);
    const OpenedText again = decodeText(written);
    check(again.status == OpenStatus::Opened, "saved text opens again", opened.text.left(80));
    check(again.text == opened.text, "saved text reads back the same", opened.text.left(80));
    return 0;
}
