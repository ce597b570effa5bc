/*
 * Lets the default audio output pull mixed samples as it needs them. The sink reads from the
 * stream, and the stream has the mixer fill the given buffer in place. Without an output device no
 * stream is made.
 */
#include "platform/desktop/DesktopSound.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace {

/// Short enough for a tap to sound at once, long enough to ride out a slow frame.
constexpr qint32 bufferMicroseconds = 90'000;

QAudioFormat ClipFormat() {
    QAudioFormat format;
    format.setSampleRate(AudioClip::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

class DesktopSound::Stream : public QIODevice {
public:
    explicit Stream(SoundMixer& mixer) : m_mixer(mixer) {
        open(ReadOnly | Unbuffered);
        m_sink.setBufferSize(ClipFormat().bytesForDuration(bufferMicroseconds));
        m_sink.start(this);
    }
    // The sink must stop pulling before the stream it reads from is torn down.
    ~Stream() override { m_sink.stop(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return ClipFormat().bytesForDuration(bufferMicroseconds); }

private:
    qint64 readData(char* data, qint64 size) override {
        // A trailing odd byte is left out: a request for 7 bytes yields 3 samples and returns 6.
        const std::span samples(reinterpret_cast<int16_t*>(data), size / sizeof(int16_t));
        m_mixer.Mix(samples);
        return static_cast<qint64>(samples.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    SoundMixer& m_mixer;
    QAudioSink m_sink{ClipFormat()};
};

DesktopSound::DesktopSound() {
    if (!QMediaDevices::defaultAudioOutput().isNull()) m_stream = std::make_unique<Stream>(*this);
}

DesktopSound::~DesktopSound() = default;
