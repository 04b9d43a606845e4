#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// Media files made on the spot with GStreamer in a temporary folder that
// goes with the object. Sound is a stereo 440 Hz sine at 44.1 kHz.
class TestMedia {
public:
    TestMedia();

    QString path(const QString& name) const { return dir_.filePath(name); }

    QString wav(const QString& name, double seconds = 3.0);
    QString mp3(const QString& name, double seconds = 3.0); // with a Xing header
    // MPEG frames only, as some encoders write them: no Xing or Info header
    // tells the length. 128 kbit/s throughout, or a variable bitrate.
    QString bareMp3(const QString& name, double seconds, bool variableBitrate);
    QString ogg(const QString& name, double seconds = 3.0); // Vorbis
    QString wma(const QString& name, double seconds = 3.0);
    QString midi(const QString& name);                       // four notes, 2 s
    // Eight notes, the track broken after the sixth (an event longer than
    // what is left of it): it opens, plays, and fails at 3 s (about 2 s
    // into playback, as the parser runs ahead of what is heard).
    QString brokenMidi(const QString& name);
    // Pictures of one colour (0xRRGGBB), 160 x 120 at 25 frames a second.
    QString avi(const QString& name, double seconds = 2.0, quint32 rgb = 0xff0000); // MJPEG
    QString wmv(const QString& name, double seconds = 2.0);
    QString mpg(const QString& name, double seconds = 2.0); // MPEG-2 program stream
    // One picture, 160 x 120, made by a GStreamer encoder ("jpegenc",
    // "pngenc"), whatever the name's extension says.
    QString still(const QString& name, const QByteArray& encoder);
    QString text(const QString& name);                      // not media at all

private:
    // Runs a pipeline description whose last element is a filesink named
    // "out" writing the file; the source named "src" gets num-buffers.
    QString make(const QString& name, const QByteArray& description, int buffers);
    QString midiFile(const QString& name, int notes, int breakAfter);

    QTemporaryDir dir_;
};

} // namespace corvane::test
