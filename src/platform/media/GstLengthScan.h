#pragma once

#include <QByteArray>
#include <gst/gst.h>

namespace corvane::platform {

struct ScannedLength {
    GstClockTime length = GST_CLOCK_TIME_NONE; // none: nothing could be read
    bool exact = false; // every frame was counted, not just the first part
};

// How long a file plays, found by reading it through its parsers (no
// decoding, no sound, no waiting for a clock): for streams that do not say
// how long they are until they have played a while, like an MP3 without a
// Xing or Info header. Reading stops after timeoutMs; the length is then
// estimated from the part read, in proportion to the file's size.
ScannedLength scanLength(const QByteArray& uri, int timeoutMs);

} // namespace corvane::platform
