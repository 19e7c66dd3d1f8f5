#pragma once
// Every user preference of the application: computer-player strength and
// pace, table and card looks, the avatar, the turn clock, recording, sound,
// music, haptics, the player's names and the interface language.
//
// One shared instance, main thread only. Each preference is a property that
// QML can bind both ways; every assignment publishes the change (when the
// value differs) and then writes all twenty preferences at once.

#include "core/Cosmetics.h"
#include "core/Difficulty.h"
#include "platform/AppLanguage.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zv {

class Preferences;

class SettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(int difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool coachOn READ coachOn WRITE setCoachOn NOTIFY coachOnChanged)
    Q_PROPERTY(bool largeCards READ largeCards WRITE setLargeCards NOTIFY largeCardsChanged)
    Q_PROPERTY(QString feltStyle READ feltStyle WRITE setFeltStyle NOTIFY feltStyleChanged)
    Q_PROPERTY(QString cardBack READ cardBack WRITE setCardBack NOTIFY cardBackChanged)
    Q_PROPERTY(bool fourColor READ fourColor WRITE setFourColor NOTIFY fourColorChanged)
    Q_PROPERTY(QString avatarFrame READ avatarFrame WRITE setAvatarFrame NOTIFY avatarFrameChanged)
    Q_PROPERTY(QString avatarSymbol READ avatarSymbol WRITE setAvatarSymbol NOTIFY avatarSymbolChanged)
    Q_PROPERTY(int avatarHue READ avatarHue WRITE setAvatarHue NOTIFY avatarHueChanged)
    Q_PROPERTY(bool useGamePhoto READ useGamePhoto WRITE setUseGamePhoto NOTIFY useGamePhotoChanged)
    Q_PROPERTY(int soloClock READ soloClock WRITE setSoloClock NOTIFY soloClockChanged)
    Q_PROPERTY(bool recordGames READ recordGames WRITE setRecordGames NOTIFY recordGamesChanged)
    Q_PROPERTY(bool showDealer READ showDealer WRITE setShowDealer NOTIFY showDealerChanged)
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundOnChanged)
    Q_PROPERTY(bool musicOn READ musicOn WRITE setMusicOn NOTIFY musicOnChanged)
    Q_PROPERTY(bool hapticsOn READ hapticsOn WRITE setHapticsOn NOTIFY hapticsOnChanged)
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName NOTIFY playerNameChanged)
    Q_PROPERTY(QString appLanguage READ appLanguage WRITE setAppLanguage NOTIFY appLanguageChanged)
    Q_PROPERTY(QString multiplayerName READ multiplayerName WRITE setMultiplayerName NOTIFY multiplayerNameChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString multiplayerDisplayName READ multiplayerDisplayName NOTIFY multiplayerDisplayNameChanged)

public:
    // The pace of the computer players; each game derives its own pauses from it.
    enum class Speed { slow = 0, normal = 1, fast = 2 };
    Q_ENUM(Speed)

    // "Slow", "Normal", "Fast", localised.
    static QString label(Speed speed);
    // The speed of raw value 0, 1 or 2; nothing for any other integer.
    static std::optional<Speed> speedFromRaw(qint64 raw);

    // The preference keys, in the order they are read and written.
    static constexpr std::array<const char*, 20> kKeys{
        "zvc.difficulty", "zvc.speed",  "zvc.coach",      "zvc.largeCards",  "zvc.felt",
        "zvc.cardBack",   "zvc.fourColor", "zvc.frame",   "zvc.avatarSymbol", "zvc.avatarHue",
        "zvc.gamePhoto",  "zvc.soloClock", "zvc.recordGames", "zvc.dealer",   "zvc.sound",
        "zvc.music",      "zvc.haptics",  "zvc.name",     "zvc.language",    "zvc.mpName"};

    // The process-wide store, read from the standard preferences on first use.
    static SettingsStore& shared();

    // Reads the twenty preferences from `preferences` (kept by reference;
    // it must outlive the store), then applies the language read.
    explicit SettingsStore(Preferences& preferences, QObject* parent = nullptr);
    ~SettingsStore() override;

    // What runs after musicOn is saved (the music service installs it);
    // with none installed nothing happens. An empty function removes it.
    static void setMusicHook(std::function<void(bool)> hook);

    // ---- QML-facing accessors (enumerations as raw values) ----
    int difficulty() const { return difficultyRaw(difficulty_); }
    int speed() const { return static_cast<int>(speed_); }
    bool coachOn() const { return coachOn_; }
    bool largeCards() const { return largeCards_; }
    QString feltStyle() const;
    QString cardBack() const;
    bool fourColor() const { return fourColor_; }
    QString avatarFrame() const;
    QString avatarSymbol() const { return avatarSymbol_.value_or(QString()); }  // empty: none
    int avatarHue() const { return avatarHue_; }
    bool useGamePhoto() const { return useGamePhoto_; }
    int soloClock() const { return soloClock_; }
    bool recordGames() const { return recordGames_; }
    bool showDealer() const { return showDealer_; }
    bool soundOn() const { return soundOn_; }
    bool musicOn() const { return musicOn_; }
    bool hapticsOn() const { return hapticsOn_; }
    QString playerName() const { return playerName_; }
    QString appLanguage() const;
    QString multiplayerName() const { return multiplayerName_; }

    // A raw value outside its enumeration is ignored (the store keeps its value).
    void setDifficulty(int raw);
    void setSpeed(int raw);
    void setCoachOn(bool on);
    void setLargeCards(bool on);
    void setFeltStyle(const QString& raw);
    void setCardBack(const QString& raw);
    void setFourColor(bool on);
    void setAvatarFrame(const QString& raw);
    void setAvatarSymbol(const QString& symbol);  // empty: none
    void setAvatarHue(int hue);
    void setUseGamePhoto(bool on);
    void setSoloClock(int seconds);
    void setRecordGames(bool on);
    void setShowDealer(bool on);
    void setSoundOn(bool on);
    void setMusicOn(bool on);
    void setHapticsOn(bool on);
    void setPlayerName(const QString& name);
    void setAppLanguage(const QString& raw);
    void setMultiplayerName(const QString& name);

    // ---- Typed accessors for C++ ----
    Difficulty difficultyValue() const { return difficulty_; }
    Speed speedValue() const { return speed_; }
    FeltStyle feltStyleValue() const { return feltStyle_; }
    CardBackStyle cardBackValue() const { return cardBack_; }
    AvatarFrame avatarFrameValue() const { return avatarFrame_; }
    std::optional<QString> avatarSymbolValue() const { return avatarSymbol_; }
    AppLanguage appLanguageValue() const { return appLanguage_; }

    void setDifficultyValue(Difficulty difficulty);
    void setSpeedValue(Speed speed);
    void setFeltStyleValue(FeltStyle felt);
    void setCardBackValue(CardBackStyle back);
    void setAvatarFrameValue(AvatarFrame frame);
    void setAvatarSymbolValue(std::optional<QString> symbol);
    void setAppLanguageValue(AppLanguage language);

    // The local player's shown name: playerName trimmed; an empty name or
    // "You" itself gives the localised "You".
    QString displayName() const;
    // multiplayerName trimmed; empty gives "Player" (never localised).
    QString multiplayerDisplayName() const;

    // Writes all twenty preferences. Every assignment runs it.
    void save();

signals:
    void difficultyChanged();
    void speedChanged();
    void coachOnChanged();
    void largeCardsChanged();
    void feltStyleChanged();
    void cardBackChanged();
    void fourColorChanged();
    void avatarFrameChanged();
    void avatarSymbolChanged();
    void avatarHueChanged();
    void useGamePhotoChanged();
    void soloClockChanged();
    void recordGamesChanged();
    void showDealerChanged();
    void soundOnChanged();
    void musicOnChanged();
    void hapticsOnChanged();
    void playerNameChanged();
    void appLanguageChanged();
    void multiplayerNameChanged();
    void displayNameChanged();
    void multiplayerDisplayNameChanged();

private:
    template <typename T>
    void assign(T& field, T value, void (SettingsStore::*changed)());

    Preferences& d_;

    Difficulty difficulty_ = Difficulty::normal;
    Speed speed_ = Speed::normal;
    bool coachOn_ = true;
    bool largeCards_ = false;
    FeltStyle feltStyle_ = FeltStyle::jade;
    CardBackStyle cardBack_ = CardBackStyle::lacquer;
    bool fourColor_ = false;
    AvatarFrame avatarFrame_ = AvatarFrame::none;
    std::optional<QString> avatarSymbol_;
    int avatarHue_ = 0;
    bool useGamePhoto_ = false;
    int soloClock_ = 30;
    bool recordGames_ = false;
    bool showDealer_ = true;
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool hapticsOn_ = true;
    QString playerName_ = QStringLiteral("You");
    AppLanguage appLanguage_ = AppLanguage::system;
    QString multiplayerName_;
};

}  // namespace zv
