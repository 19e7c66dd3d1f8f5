#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zv {

// ---- VoiceMixer ----

VoiceMixer::VoiceMixer(int outputRate)
    : step_(outputRate > 0 ? static_cast<double>(SoundOutput::kSampleRate) / outputRate : 1.0) {}

void VoiceMixer::play(int voice, SoundSamples samples, float volume) {
    if (voice < 0 || voice >= SoundOutput::kVoiceCount || !samples || samples->empty()) return;
    std::lock_guard lock(mutex_);
    voices_[static_cast<std::size_t>(voice)] = Voice{std::move(samples), 0.0, std::clamp(volume, 0.0f, 1.0f)};
}

void VoiceMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice.samples) continue;
        const auto& data = *voice.samples;
        const std::size_t count = data.size();
        for (std::size_t i = 0; i < frames; ++i) {
            const auto index = static_cast<std::size_t>(voice.position);
            if (index >= count) break;
            const double frac = voice.position - static_cast<double>(index);
            const float a = data[index];
            const float b = index + 1 < count ? data[index + 1] : 0.0f;
            out[i] += voice.volume * static_cast<float>(a + (b - a) * frac);
            voice.position += step_;
        }
        if (static_cast<std::size_t>(voice.position) >= count) voice.samples.reset();
    }
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int VoiceMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples != nullptr; }));
}

// ---- QtSoundOutput ----

namespace {

// The sink pulls from this device; it mixes on demand and converts the mono
// floats to the device's sample format and channel count. It never runs dry:
// silence is a stream of zeros.
class MixerDevice final : public QIODevice {
public:
    MixerDevice(VoiceMixer& mixer, const QAudioFormat& format) : mixer_(mixer), format_(format) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + format_.bytesForDuration(100000); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const int frameBytes = format_.bytesPerFrame();
        if (frameBytes <= 0 || maxSize < frameBytes) return 0;
        const auto frames = static_cast<std::size_t>(maxSize / frameBytes);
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
    char* write(char* out, float value) const {
        switch (format_.sampleFormat()) {
        case QAudioFormat::UInt8: {
            const auto v = static_cast<std::uint8_t>(std::lround(value * 127.0f) + 128);
            std::memcpy(out, &v, sizeof v);
            return out + sizeof v;
        }
        case QAudioFormat::Int16: {
            const auto v = static_cast<std::int16_t>(std::lround(value * 32767.0f));
            std::memcpy(out, &v, sizeof v);
            return out + sizeof v;
        }
        case QAudioFormat::Int32: {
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

}  // namespace

QtSoundOutput::QtSoundOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    format_.setSampleRate(kSampleRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format_)) {
        format_ = device.preferredFormat();
        if (format_.sampleFormat() == QAudioFormat::Unknown) format_.setSampleFormat(QAudioFormat::Int16);
        if (format_.sampleRate() <= 0) format_.setSampleRate(kSampleRate);
        if (format_.channelCount() <= 0) format_.setChannelCount(2);
    }
    mixer_ = std::make_unique<VoiceMixer>(format_.sampleRate());
    source_ = std::make_unique<MixerDevice>(*mixer_, format_);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format_);
    sink_->setBufferSize(format_.bytesForDuration(60000));  // 60 ms: cues must feel immediate
    available_ = true;
}

QtSoundOutput::~QtSoundOutput() {
    if (sink_) sink_->stop();
}

bool QtSoundOutput::isRunning() const {
    if (!available_ || !sink_) return false;
    const auto state = sink_->state();
    return sink_->error() == QAudio::NoError && (state == QAudio::ActiveState || state == QAudio::IdleState);
}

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

void QtSoundOutput::play(int voice, SoundSamples samples, float volume) {
    if (!available_) return;
    mixer_->play(voice, std::move(samples), volume);
}

SoundOutput& SoundOutput::shared() {
    static QtSoundOutput* output = new QtSoundOutput();  // lives for the process
    return *output;
}

}  // namespace zv
