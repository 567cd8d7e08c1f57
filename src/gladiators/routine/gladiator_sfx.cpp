/*
 * Each call plays one clip picked at random from its list on the gladiator's own source, punches
 * and efforts far more quietly than hurts.
 */
#include "gladiators/routine/gladiator_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace lanista {

void GladiatorSfx::Play(const SoundPtr& clip, float volume) { mySource->PlayOneShot(clip, volume); }

void GladiatorSfx::GladiatorHurt() { Play(Random().Pick(gladiatorHurts), 1); }

void GladiatorSfx::PunchSfx() { Play(Random().Pick(punchs), 0.2F); }

void GladiatorSfx::EffortSfx() { Play(Random().Pick(efforts), 0.1F); }

}  // namespace lanista
