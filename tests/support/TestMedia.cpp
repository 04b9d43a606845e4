/*
 * Makes small media files by running GStreamer pipeline descriptions. In each one, a test source
 * named "src" is limited to a number of buffers and feeds an encoder and a filesink named "out",
 * and the pipeline runs until the end of the stream. Sound buffers hold 441 samples at 44100 Hz,
 * so seconds times 100 gives the buffer count; pictures run at 25 frames a second, so seconds
 * times 25. MIDI and text files are written byte by byte with QFile. Every file goes in the
 * object's own temporary folder.
 */
#include "support/TestMedia.h"

#include <QFile>
#include <gst/gst.h>
#include <stdexcept>

namespace corvane::test {

namespace {

// 441 samples a buffer: 100 buffers a second.
const char* const kSine = "audiotestsrc name=src samplesperbuffer=441 ! audio/x-raw,rate=44100,channels=2 ! ";
// The solid-colour pattern is the part that avi() and mpg() rewrite by text replacement.
const char* const kPicture = "videotestsrc name=src pattern=solid-color ! "
                             "video/x-raw,width=160,height=120,framerate=25/1,format=I420 ! ";

void run(GstElement* pipeline)
{
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // Waits at most 60 seconds for an end of stream or an error; the filter drops all other
    // messages. A timeout returns null, which counts as a failure.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                     GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    // The pipeline goes to NULL on both outcomes, before any throw, so the filesink closes its
    // file.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    if (!ok)
        throw std::runtime_error("could not make a test media file");
}

} // namespace

TestMedia::TestMedia()
{
    // The check lets many TestMedia objects in one process initialise GStreamer only once.
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
}

QString TestMedia::make(const QString& name, const QByteArray& description, int buffers)
{
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.constData(), &error);
    // gst_parse_launch can return a pipeline and still set an error for a problem it can recover
    // from; that is treated as a failure too.
    if (!pipeline || error)
        throw std::runtime_error(error ? error->message : "bad pipeline");
    const QString file = path(name);
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", QFile::encodeName(file).constData(), nullptr);
    gst_object_unref(out);
    GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    // The source sends end of stream after this many buffers, which is what run() waits for.
    // wav("x", 3.0) asks for 300 buffers of 441 samples, 132300 samples or 3 s.
    g_object_set(src, "num-buffers", buffers, nullptr);
    gst_object_unref(src);
    run(pipeline);
    gst_object_unref(pipeline);
    return file;
}

QString TestMedia::wav(const QString& name, double seconds)
{
    return make(name, QByteArray(kSine) + "wavenc ! filesink name=out", int(seconds * 100));
}

QString TestMedia::mp3(const QString& name, double seconds)
{
    return make(name, QByteArray(kSine) + "lamemp3enc ! xingmux ! filesink name=out", int(seconds * 100));
}

QString TestMedia::bareMp3(const QString& name, double seconds, bool variableBitrate)
{
    // Either a quality target, which gives a varying bitrate, or a constant 128 kbit/s.
    const QByteArray encoder = variableBitrate ? "lamemp3enc target=quality quality=4"
                                               : "lamemp3enc target=bitrate bitrate=128 cbr=true";
    return make(name, kSine + encoder + " ! filesink name=out", int(seconds * 100));
}

QString TestMedia::ogg(const QString& name, double seconds)
{
    // audioconvert lets the raw samples be converted to whatever format the encoder accepts.
    return make(name, QByteArray(kSine) + "audioconvert ! vorbisenc ! oggmux ! filesink name=out",
                int(seconds * 100));
}

QString TestMedia::wma(const QString& name, double seconds)
{
    return make(name, QByteArray(kSine) + "audioconvert ! avenc_wmav2 ! asfmux ! filesink name=out",
                int(seconds * 100));
}

QString TestMedia::avi(const QString& name, double seconds, quint32 rgb)
{
    // The colour is ORed with 0xff000000 so its alpha byte is full and the picture is opaque. The
    // default 0xff0000 becomes 0xffff0000, written into the description in decimal as 4294901760.
    const QByteArray description = QByteArray(kPicture).replace(
        "solid-color", "solid-color foreground-color=" + QByteArray::number(0xff000000u | rgb));
    // At 25 frames a second, the default of 2.0 seconds gives 50 frames.
    return make(name, description + "jpegenc ! avimux ! filesink name=out", int(seconds * 25));
}

QString TestMedia::wmv(const QString& name, double seconds)
{
    return make(name, QByteArray(kPicture) + "avenc_wmv2 ! asfmux ! filesink name=out", int(seconds * 25));
}

QString TestMedia::mpg(const QString& name, double seconds)
{
    // The MPEG-2 file uses a 176 x 144 picture instead of 160 x 120, by replacing text in the
    // description.
    return make(name, QByteArray(kPicture).replace("160,height=120", "176,height=144") +
                          "mpeg2enc format=0 ! mpegpsmux ! filesink name=out",
                int(seconds * 25));
}

QString TestMedia::still(const QString& name, const QByteArray& encoder)
{
    // A single buffer gives a single picture; videoconvert turns the I420 frames into whatever the
    // encoder takes.
    return make(name, QByteArray(kPicture) + "videoconvert ! " + encoder + " ! filesink name=out", 1);
}

QString TestMedia::midi(const QString& name)
{
    // -1 never equals a note index, so no break is written.
    return midiFile(name, 4, -1);
}

QString TestMedia::brokenMidi(const QString& name)
{
    // With breakAfter 6, the break comes before the note with index 6, after six whole notes.
    return midiFile(name, 8, 6);
}

QString TestMedia::midiFile(const QString& name, int notes, int breakAfter)
{
    // One track: quarter notes at the default 120 beats a minute.
    QByteArray track;
    track += QByteArray("\x00\xC0\x00", 3);
    for (int i = 0; i < notes; ++i) {
        if (i == breakAfter)
            track += QByteArray("\x00\xFF\x05\x7F", 4); // a lyric of 127 bytes, in fewer
        // Each note is one step higher than the one before it.
        const char note = char(60 + i);
        track += QByteArray("\x00\x90", 2) + note + char(100);
        track += QByteArray("\x83\x60\x80", 3) + note + char(0); // 480 ticks later
    }
    track += QByteArray("\x00\xFF\x2F\x00", 4);
    QByteArray data("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    const quint32 n = quint32(track.size());
    // The track length follows "MTrk" as four bytes, the most significant first: a 300-byte track
    // gives 00 00 01 2C.
    data += "MTrk" + QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n) + track;
    QFile file(path(name));
    // A short write counts as a failure, the same as a file that will not open.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw std::runtime_error("could not write a MIDI file");
    return file.fileName();
}

QString TestMedia::text(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("could not write a text file");
    // 200 copies of one line make a file with enough text to be read as a document and not as
    // media.
    for (int i = 0; i < 200; ++i)
        file.write("This is a shopping list, not a song. Eggs, milk, bread.\n");
    return file.fileName();
}

} // namespace corvane::test
