#include "game/foundation/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Dice.h"

namespace game {

void SoundManager::OnButtonClick()
{
    Vibro();
    Play(audioClipsRefsSO.buttonClicked, 1/volumeMultiplier);
}

void SoundManager::OnPlantPlaced()
{
    Play(audioClipsRefsSO.objectRemoved, 0.5F);
}

void SoundManager::OnTyping()
{
    Play(audioClipsRefsSO.typing, 0.1F);
}

void SoundManager::OnDing()
{
    Play(audioClipsRefsSO.ding, 0.25F);
}

void SoundManager::OnBoxOpen()
{
    Play(audioClipsRefsSO.boxOpen, 1);
}

void SoundManager::OnBoxTakeItem()
{
    Play(audioClipsRefsSO.boxTakeItem, 0.25F);
}

void SoundManager::OnBoxDisappear()
{
    Play(audioClipsRefsSO.boxDisappear, 1);
}

void SoundManager::OnRecievePoints()
{
    Vibro();
    Play(audioClipsRefsSO.recievePoints, 0.5F);
}

void SoundManager::OnCoinsNotEnough()
{
    Play(audioClipsRefsSO.coinsNotEnough, 0.25F);
}

void SoundManager::OnCardDraw()
{
    Vibro();
    Play(audioClipsRefsSO.cardDraw, 0.25F);
}

void SoundManager::OnDiaryPageFlip()
{
    Play(audioClipsRefsSO.diaryPages, 0.1F);
}

void SoundManager::OnObjectTurnOn()
{
    Play(audioClipsRefsSO.objectTurnOn, 0.15F);
}

void SoundManager::OnObjectTurnOff()
{
    Play(audioClipsRefsSO.objectTurnOff, 0.15F);
}

void SoundManager::Vibro() {}

void SoundManager::OnCreate()
{
    Instance = this;
    source = entity().GetOrAdd<engine::AudioSource>();
}

void SoundManager::Play(const AudioClipsRefsSO::Clips& clips, float factor)
{
    if (!clips.empty())
        source->PlayOneShot(engine::Dice::Get().Pick(clips), volume * factor * volumeMultiplier);
}

} // namespace game
