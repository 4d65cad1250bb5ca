/*
 * Plays music and effects through the engine's audio, telling them apart by number, and keeps the
 * current track, effect handles and volumes in xSound. Music volume goes through applyMusicLevel,
 * which joins the player's setting with the fade level and calls the engine only on a change.
 */
#include "runtime/sound.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "runtime/files.h"
#include "runtime/game.h"
#include "runtime/save.h"
#include "runtime/tables/loader.h"

namespace {

constexpr int kFirstEffect = 50;
constexpr int kFirstDownloadedEffect = 300;
constexpr float kFullLevel = 100;

engine::Audio& audio() { return engine::director().audio(); }

std::string soundFile(int id) {
    const bool packaged = id >= kFirstEffect && id < kFirstDownloadedEffect;
    return packaged ? format("snd_%d.wav", id) : nativePath(format("snd_%d.ch3", id));
}

void playEffect(int id) {
    xSound.lastEffect = id;
    audio().setEffectsVolume(xSound.effectVolume / kFullLevel);
    const int handle = audio().playEffect(soundFile(id));
    // An id beyond the table still plays, but its handle is not kept, so stopSndEff cannot stop
    // it.
    if (int* slot = elementAt(xSound.effectHandles, id)) *slot = handle;
}

bool resourcesComplete() { return !xResourceData.empty() && xSaveGame.resourceVersion >= xResourceData.size(); }

void playMusic(int id) {
    // Worked out before xSound.music takes the new id, after which the two would be equal.
    const bool again = id == xSound.music;
    if (!resourcesComplete() || (again && isMusicPlaying())) return;
    xSound.music = id;
    stopSnd();
    audio().playMusic(soundFile(id), !again && id == toInt(Sound::ClubMusic));
}

void applyMusicLevel(float level) {
    // Both parts run from 0 to 100: a volume of 80 at level 50 gives 0.4.
    const float volume = xSound.musicVolume / kFullLevel * level / kFullLevel;
    if (volume == xSound.appliedVolume) return;
    xSound.appliedVolume = volume;
    audio().setMusicVolume(volume);
}

}  // namespace

void playSnd(int id) {
    if (id >= kFirstEffect) {
        playEffect(id);
    } else {
        playMusic(id);
    }
}

void stopSnd() {
    if (isMusicPlaying()) audio().stopMusic();
}

void stopSndEff(int id) {
    if (id != 0 && inRange(id, xSound.effectHandles)) audio().stopEffect(xSound.effectHandles[id]);
}

bool isMusicPlaying() { return audio().isMusicPlaying(); }

void setSndVolumes(int music, int effects) {
    xSound.musicVolume = music;
    xSound.effectVolume = effects;
    // Takes over the engine's real volume, so that the comparison in applyMusicLevel starts from
    // what is in force.
    xSound.appliedVolume = audio().musicVolume();
    applyMusicLevel(kFullLevel);
}

void setSndFadeOut(bool out, int target, float step) {
    xSound.fadingOut = out;
    if (target != -1) xSound.fadeTarget = target;
    if (step != -1) xSound.fadeStep = step;
}

void prcSndFade() {
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        const float moved = xSound.fadeLevel + (xSound.fadingOut ? -xSound.fadeStep : xSound.fadeStep);
        // Fading out stops at the target, fading in at 100: with a step of 5 and a target of 20, a
        // level of 22 goes to 20, not 17.
        xSound.fadeLevel = std::min(std::max<float>(moved, xSound.fadeTarget), kFullLevel);
    }
    applyMusicLevel(xSound.fadeLevel);
}
