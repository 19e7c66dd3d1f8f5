// The sound module: the application's sound output and music player on Qt
// Multimedia, loaded by the program when sound is first used (Modules.h).

#include "platform/ModuleApi.h"
#include "platform/MusicTrack.h"
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zv {

namespace {

// The sink pulls from this device; it mixes on demand and converts the mono
// floats to the device's sample format and channel count. It never runs dry:
// silence is a stream of zeros.
class MixerDevice final : public QIODevice {
public:
    // Holds the mixer by reference, so the mixer must outlive this device. The format is copied
    // and must be the one the sink was made with.
    MixerDevice(VoiceMixer& mixer, const QAudioFormat& format) : mixer_(mixer), format_(format) {}

    bool isSequential() const override { return true; }
    // Reports 100 ms of sound on top of the base count, so the device never looks empty to the
    // sink. At 48000 Hz, mono float, that is 4800 frames or 19200 bytes.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + format_.bytesForDuration(100000); }

protected:
    // Fills whole frames and returns the bytes written. With 4-byte frames a request for 1022
    // bytes gives 255 frames, 1020 bytes; the sink asks for the rest in a later pull.
    qint64 readData(char* data, qint64 maxSize) override {
        const int frameBytes = format_.bytesPerFrame();
        // An invalid format has a frame size of zero, which would otherwise divide by zero below.
        if (frameBytes <= 0 || maxSize < frameBytes) return 0;
        const auto frames = static_cast<std::size_t>(maxSize / frameBytes);
        // The buffer is kept between pulls, so a request no larger than an earlier one needs no
        // new memory.
        scratch_.resize(frames);
        mixer_.mix(scratch_.data(), frames);
        const int channels = std::max(1, format_.channelCount());
        char* out = data;
        for (float value : scratch_) {
            for (int c = 0; c < channels; ++c) out = write(out, value);
        }
        return static_cast<qint64>(frames) * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Writes one sample and returns the position after it, so the caller needs no sample size.
    // memcpy is used because the sink's buffer need not be aligned for the sample type.
    char* write(char* out, float value) const {
        switch (format_.sampleFormat()) {
        case QAudioFormat::UInt8: {
            // Unsigned samples rest at 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
            const auto v = static_cast<std::uint8_t>(std::lround(value * 127.0f) + 128);
            std::memcpy(out, &v, sizeof v);
            return out + sizeof v;
        }
        case QAudioFormat::Int16: {
            // The scale is the same on both sides of zero: 1 gives 32767, -1 gives -32767 and 0.5
            // gives 16384.
            const auto v = static_cast<std::int16_t>(std::lround(value * 32767.0f));
            std::memcpy(out, &v, sizeof v);
            return out + sizeof v;
        }
        case QAudioFormat::Int32: {
            // Computed in double, because a float cannot hold 2147483647 and would round it up to
            // a value that does not fit 32 bits.
            const auto v = static_cast<std::int32_t>(std::llround(static_cast<double>(value) * 2147483647.0));
            std::memcpy(out, &v, sizeof v);
            return out + sizeof v;
        }
        default: {
            std::memcpy(out, &value, sizeof value);
            return out + sizeof value;
        }
        }
    }

    VoiceMixer& mixer_;
    QAudioFormat format_;
    std::vector<float> scratch_;
};

class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    bool available() const override { return available_; }
    bool isRunning() const override;
    bool start() override;
    void play(int voice, SoundSamples samples, float volume) override;

private:
    bool available_ = false;
    QAudioFormat format_;
    // The sink reads the source and the source reads the mixer. Members are destroyed from last to
    // first, so this order takes each reader down before what it reads.
    std::unique_ptr<VoiceMixer> mixer_;
    std::unique_ptr<QIODevice> source_;
    std::unique_ptr<QAudioSink> sink_;
};

// Without an output device the constructor stops early: the three pointers stay null and
// available_ stays false, which start and play check first.
QtSoundOutput::QtSoundOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    format_.setSampleRate(kSampleRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format_)) {
        // The preferred format may be incomplete; the lines below fill in whatever it leaves open,
        // so that frame size and rate are usable.
        format_ = device.preferredFormat();
        if (format_.sampleFormat() == QAudioFormat::Unknown) format_.setSampleFormat(QAudioFormat::Int16);
        if (format_.sampleRate() <= 0) format_.setSampleRate(kSampleRate);
        if (format_.channelCount() <= 0) format_.setChannelCount(2);
    }
    // Made only once the format is settled, since the voices must be mixed at the rate the device
    // really plays.
    mixer_ = std::make_unique<VoiceMixer>(format_.sampleRate());
    source_ = std::make_unique<MixerDevice>(*mixer_, format_);
    // The sink can pull only from a device that is already open for reading.
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format_);
    sink_->setBufferSize(format_.bytesForDuration(60000));  // 60 ms: cues must feel immediate
    available_ = true;
}

QtSoundOutput::~QtSoundOutput() {
    if (sink_) sink_->stop();
}

// An idle sink counts as running: it is started and merely has nothing to play at this moment.
bool QtSoundOutput::isRunning() const {
    if (!available_ || !sink_) return false;
    const auto state = sink_->state();
    return sink_->error() == QAudio::NoError && (state == QAudio::ActiveState || state == QAudio::IdleState);
}

// May be called repeatedly. A suspended sink is resumed; one that is stopped or in error is reset
// and started again on the same source. The result is read from the sink afterwards, so a failed
// start gives false.
bool QtSoundOutput::start() {
    if (!available_) return false;
    if (isRunning()) return true;
    if (sink_->state() == QAudio::SuspendedState) {
        sink_->resume();
    } else {
        sink_->stop();
        sink_->start(source_.get());
    }
    return isRunning();
}

// Hands the voice to the mixer and does not start the sink; the samples are heard once the sink
// pulls.
void QtSoundOutput::play(int voice, SoundSamples samples, float volume) {
    if (!available_) return;
    mixer_->play(voice, std::move(samples), volume);
}

// A track on QMediaPlayer, played through its own QAudioOutput. It reports
// once: finished at the end of the media, failed on an error or on media
// the player cannot use.
class QtMusicTrack final : public MusicTrack {
public:
    QtMusicTrack(const QString& path, std::function<void()> finished, std::function<void()> failed)
        : finished_(std::move(finished)), failed_(std::move(failed)) {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) report(finished_);
                             if (status == QMediaPlayer::InvalidMedia) report(failed_);
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error error) {
                             if (error != QMediaPlayer::NoError) report(failed_);
                         });
        // Set after both signals are connected, so a failure while loading is reported too. A
        // resource path such as ":/a.ogg" becomes "qrc:/a.ogg"; other paths are local files.
        player_.setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                            : QUrl::fromLocalFile(path));
    }
    ~QtMusicTrack() override { player_.stop(); }

    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    float volume() const override { return output_.volume(); }
    void setVolume(float volume) override { output_.setVolume(volume); }

private:
    // The first outcome wins. Bad media can raise both an error and the invalid status, and the
    // second is ignored. The flag is set before the call, so an outcome that leads back here does
    // nothing.
    void report(const std::function<void()>& outcome) {
        if (reported_) return;
        reported_ = true;
        if (outcome) outcome();
    }

    std::function<void()> finished_;
    std::function<void()> failed_;
    bool reported_ = false;
    // Declared before the player, so the player is destroyed first and never plays into an output
    // that is gone.
    QAudioOutput output_;
    QMediaPlayer player_;
};

std::unique_ptr<SoundOutput> makeOutput() { return std::make_unique<QtSoundOutput>(); }

// Null means there is no device or no such file, and neither callback is then called. A file that
// exists but cannot be played gives a track that reports failed.
std::unique_ptr<MusicTrack> openTrack(const QString& path, std::function<void()> finished,
                                      std::function<void()> failed) {
    if (QMediaDevices::defaultAudioOutput().isNull() || !QFile::exists(path)) return nullptr;
    return std::make_unique<QtMusicTrack>(path, std::move(finished), std::move(failed));
}

const SoundModule table{moduleHeader<SoundModule>(), &makeOutput, &openTrack};

}  // namespace

}  // namespace zv

ZVC_MODULE_EXPORT const zv::ModuleHeader* zvc_module() { return &zv::table.header; }
