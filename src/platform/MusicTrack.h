#pragma once
// One music track opened for playing on the default output device. The
// player lives in the sound module (Modules.h), loaded when the first track
// is opened.

#include <QString>

#include <functional>
#include <memory>

namespace zv {

class MusicTrack {
public:
    virtual ~MusicTrack() = default;
    virtual bool isPlaying() const = 0;
    // Starts, or resumes where it was paused.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;  // 0 … 1
};

// Opens the track at `path` (a file, or ":/…" in the resources) on the
// default output device. `finished` runs when it has played to its end,
// `failed` when it turns out that it cannot be played (at most one of them,
// once). Nothing when there is no output device, the file does not exist or
// the sound module cannot be loaded.
std::unique_ptr<MusicTrack> openMusicTrack(const QString& path, std::function<void()> finished,
                                           std::function<void()> failed);
// The same through the sound module of `loader`.
class ModuleLoader;
std::unique_ptr<MusicTrack> openMusicTrack(ModuleLoader& loader, const QString& path, std::function<void()> finished,
                                           std::function<void()> failed);

}  // namespace zv
