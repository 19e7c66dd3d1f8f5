/*
 * Puts the sound module behind the SoundOutput interface and behind openMusicTrack. The output
 * object asks the loader for the module once and passes calls on to what the module made; with
 * nothing made, queries and start() answer false and play() drops its samples. Music tracks skip
 * that object and ask the loader on each call.
 */
#include "platform/SoundOutput.h"

#include "platform/ModuleApi.h"
#include "platform/MusicTrack.h"

#include <utility>

namespace zv {

namespace {

// The application's output: made by the sound module at the first call,
// silent when the module cannot be loaded.
class ModuleSoundOutput final : public SoundOutput {
public:
    explicit ModuleSoundOutput(ModuleLoader& loader) : loader_(loader) {}

    // The second output() call returns the pointer kept by the first, so the module is not loaded
    // twice.
    bool available() const override { return output() && output()->available(); }
    bool isRunning() const override { return output() && output()->isRunning(); }
    bool start() override { return output() && output()->start(); }
    void play(int voice, SoundSamples samples, float volume) override {
        if (SoundOutput* made = output()) made->play(voice, std::move(samples), volume);
    }

private:
    // Const because available() and isRunning() may be the calls that trigger the load, hence the
    // mutable members. A failed attempt is remembered and not repeated.
    SoundOutput* output() const {
        if (!tried_) {
            tried_ = true;
            if (const auto* module = loadModule<SoundModule>(loader_)) output_ = module->makeOutput();
        }
        return output_.get();
    }

    ModuleLoader& loader_;
    mutable bool tried_ = false;
    mutable std::unique_ptr<SoundOutput> output_;
};

}  // namespace

SoundOutput& SoundOutput::shared() {
    static SoundOutput* output = fromModule(ModuleLoader::shared()).release();  // lives for the process
    return *output;
}

std::unique_ptr<SoundOutput> SoundOutput::fromModule(ModuleLoader& loader) {
    return std::make_unique<ModuleSoundOutput>(loader);
}

std::unique_ptr<MusicTrack> openMusicTrack(ModuleLoader& loader, const QString& path, std::function<void()> finished,
                                           std::function<void()> failed) {
    const auto* module = loadModule<SoundModule>(loader);
    // Neither callback is called in this case; the null result is the caller's only sign of
    // failure.
    if (!module) return nullptr;
    return module->openTrack(path, std::move(finished), std::move(failed));
}

std::unique_ptr<MusicTrack> openMusicTrack(const QString& path, std::function<void()> finished,
                                           std::function<void()> failed) {
    return openMusicTrack(ModuleLoader::shared(), path, std::move(finished), std::move(failed));
}

}  // namespace zv
