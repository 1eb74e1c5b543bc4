/*
 * Plays single clips and the round's music through the audio manager, and stays silent when there
 * is none.
 */
#include "round/AudioManager.h"
#include "round/GameManager.h"

namespace qm {

void GameManager::PlaySound(const ClipPtr& clip) const {
  if (clip && audioManager) audioManager->PlaySound(clip);
}

void GameManager::PlayRoundMusic(bool inverted) const {
  if (!audioManager) return;
  if (inverted)
    audioManager->PlayInvertMusic();
  else
    audioManager->PlayGameMusic();
}

}  // namespace qm
