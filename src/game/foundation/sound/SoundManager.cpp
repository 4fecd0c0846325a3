/*
 * Plays a random variant of a sound effect at a loudness made up of the current volume, the
 * effect's own factor and a shared multiplier. Other code calls the public methods directly, while
 * OnStart subscribes to the events of the carrier, the task script and the pets. Both ways end in
 * Play, which needs the audio source that OnCreate fetches.
 */
#include "game/foundation/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Dice.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "game/foundation/services/ITaskService.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"

namespace game {
namespace {

constexpr float kRumbleStrength = 0.25F;
constexpr float kRumbleSeconds = 0.04F;

} // namespace

void SoundManager::OnButtonClick()
{
    Vibro();
    // The one effect that is not multiplied.
    Play(audioClipsRefsSO.buttonClicked, 1 / volumeMultiplier);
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

// Does not look at the volume, so the gamepad still rumbles while the sounds are muted.
void SoundManager::Vibro()
{
    engine::Platform::Get().Rumble(kRumbleStrength, kRumbleSeconds);
}

void SoundManager::OnCreate()
{
    Instance = this;
    source = entity().GetOrAdd<engine::AudioSource>();
}

void SoundManager::OnStart()
{
    if (const auto carrier = MovementSystem::Instance) {
        PlayOn(carrier->OnStopGrabbing, audioClipsRefsSO.objectPlaced, 0.5F);
        PlayOn(carrier->OnStartGrabbing, audioClipsRefsSO.objectRemoved, 0.5F);
        PlayOn(carrier->OnCannotPlacedObject, audioClipsRefsSO.canNotPlaceObject, 0.5F);
    }
    // The task script is looked up once, here. One that is set in the service later would finish
    // its tasks without a sound.
    if (const auto tasks = AllServices::Single<ITaskService>(); tasks && tasks->GetCurrentTask())
        PlayOn(tasks->GetCurrentTask()->TaskFinished, audioClipsRefsSO.taskCompleted, 0.25F);
    // Inactive pets are included so that one that is activated later is heard as well. A pet added
    // to the scene after this is not subscribed to.
    for (auto* pet : engine::Scene::Get().Root().FindAllInChildren<AnimalAIClick>(engine::Search::IncludeInactive)) {
        PlayOn(pet->OnCatInteracted, audioClipsRefsSO.catMeow, 0.2F);
        PlayOn(pet->OnDogInteracted, audioClipsRefsSO.dogBark, 0.2F);
    }
}

// Ties an event to an effect for as long as the subscription lasts.
void SoundManager::PlayOn(Event<>& event, const AudioClipsRefsSO::Clips& clips, float factor)
{
    // The list is captured by reference, so it must outlive the subscription. Those passed in
    // OnStart belong to the static object behind AudioClipsRefsSO::Load.
    event.Subscribe(this, [this, &clips, factor] { Play(clips, factor); });
}

void SoundManager::Play(const AudioClipsRefsSO::Clips& clips, float factor)
{
    // At full volume a factor of 0.5 plays at 1 * 0.5 * 1.5 = 0.75. Muting sets the volume to 0,
    // which makes the whole product 0.
    if (!clips.empty())
        source->PlayOneShot(engine::Dice::Get().Pick(clips), volume * factor * volumeMultiplier);
}

} // namespace game
