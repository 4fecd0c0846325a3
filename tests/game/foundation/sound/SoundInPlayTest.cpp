/*
 * Plays the game's events one by one and checks that each is heard as the right clip at the right
 * volume, then checks that the sliders and mutes of the settings window change what is heard and
 * survive a restart. Each row of kEvents names a clip, its loudness, the room it needs and a
 * function that brings it about. OptionsFor turns the row's Setting into the options of the host,
 * and the row's function drives the SoundInPlay fixture. The recorder is emptied just before that
 * function runs, so sounds of the room's opening can't pass for the event's own.
 */
#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/sound/MusicManager.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/decoration/PlantsPopUp.h"
#include "game/scenes/things/Pets.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/SettingsUI.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/ScoreRoom.h"
#include "support/SimulatedPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using engine::Key;
using support::Named;

constexpr float kSoundVolume = 0.6F;
constexpr float kMultiplier = 1.5F;

/// The small room, with a cat and a dog in it.
void BuildRoomWithPets(Entity& root)
{
    // Has to come first, since the map is found as the parent of the vase that stands in this
    // room.
    support::BuildPlayRoom(root);
    Entity& map = *Named("Vase").Parent();
    AddPet(map, {"Cat", engine::Models::Get("cat"), {-4, 0, 2}}, 0);
    AddPet(map, {"Dog", engine::Models::Get("dog_beagle"), {4, 0, 2}}, 0);
}

/// The small room, with two things that its decoration hides and pops in again at the press of a key.
void BuildRoomWithPopUps(Entity& root)
{
    support::BuildPlayRoom(root);
    Entity& popUps = Named("Vase").Parent()->AddChild("PopUps");
    popUps.Add<PlantsPopUp>();
    popUps.AddChild("First");
    popUps.AddChild("Second");
}

/// A bare floor under the score bar, whose first threshold is one point.
void BuildRoomWithALowThreshold(Entity& root)
{
    // Static, so that the room is made at the first call and outlives each scene built from it.
    static support::ScoreRoom room({0, 1}, 100);
    room.Builder()(root);
}

struct Setting {
    std::string scene = Levels::Scene(1);
    // Left null by the rows that play in the level's real room; OptionsFor passes it on as it is.
    std::function<void(Entity&)> room = support::BuildPlayRoom;
    /// The first conversation of the room is still owed.
    bool talks = false;
};

// Declared ahead because the two need each other: Heard holds a function that takes the fixture,
// and the fixture has Heard as its parameter.
class SoundInPlay;

struct Heard {
    const char* clip;
    /// Of the sound volume and its multiplier.
    float factor;
    // True demands at least one more rumble than before. False leaves rumbling unchecked; it
    // doesn't demand stillness.
    bool rumbles;
    Setting setting;
    // Runs inside the test body after the recorder is emptied. A fatal assertion in it returns
    // from this function only, so the test body checks for one afterwards.
    std::function<void(SoundInPlay&)> play;
    /// Where one clip serves two events.
    const char* event = nullptr;
};

// Gives the test its name, which GoogleTest wants unique within the suite. The clip objectRemoved
// has two rows, so the second goes by plantPoppedIn.
std::string EventName(const Heard& heard)
{
    return heard.event ? heard.event : heard.clip;
}

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's bytes.
void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << EventName(heard);
}

} // namespace
} // namespace game

namespace support {

// Stands in support, the namespace of SoundRecorder, because the lookup by argument searches
// there. A failed match then lists the sounds played with their volumes.
void PrintTo(const SoundRecorder::Sound& sound, std::ostream* out)
{
    *out << sound.name << " at " << sound.volume;
}

} // namespace support

namespace game {
namespace {

// What the row needs is mostly set after StartAfresh, so that its reset can't undo it.
support::GameOptions OptionsFor(const Setting& setting)
{
    PlayerProgress progress = support::QuietProgress();
    progress.currentLevel = setting.scene;
    progress.StartAfresh();
    // A new game's first two plants wait on the panel.
    progress.PlantsOnButton_new = support::QuietProgress().PlantsOnButton_new;
    progress.SoundVolume = kSoundVolume;
    // One choice of plants is waiting, for the rows that open it with N.
    progress.PlantButtonCounter = 1;
    if (setting.talks)
        progress.DialogsStart[Levels::DialogueKey(setting.scene, 0)] = true;
    return {.scene = setting.scene, .progress = progress, .room = setting.room};
}

// The members are public because the functions in kEvents use them from outside the class.
class SoundInPlay : public testing::TestWithParam<Heard> {
public:
    void Click(const Entity& target)
    {
        ASSERT_TRUE(player.Click(target)) << target.name;
        host.Wait(1);
    }

    void PickUp(const char* thing) { ASSERT_TRUE(player.PickUp(Named(thing))) << thing; }

    /// Somewhere on the open floor of the small room.
    void SetDownInTheOpen()
    {
        // Tries the places in order and stops at the first that takes the thing. Fits is asked
        // before anything is carried. The boxDisappear row calls this again and again, and what it
        // set down earlier may block the first places.
        for (const Vec3& place : {Vec3(-2, 0, 0), Vec3(3, 0, -3), Vec3(-5, 0, -4), Vec3(2, 0, 3)})
            if (player.Fits(place) && player.CarryTo(place) && player.SetDown())
                return;
        FAIL() << "nowhere to set it down";
    }

    /// The first plant of the panel, on the first free spot of the floor; only the points' own pulses count after.
    void PlacePlant()
    {
        // Needs a plant on the panel, which OptionsFor provides.
        const auto& buttons = host.Root().FindInChildren<BuildingButtonsUI>()->Buttons();
        ASSERT_FALSE(buttons.empty());
        ASSERT_TRUE(player.Click(buttons.front()->entity()));
        ASSERT_TRUE(MovementSystem::Instance->IsMoving());
        // Tries a grid of 9 by 9 spots, two apart, from one corner of the floor to the other.
        for (float x = -8; x <= 8; x += 2)
            for (float z = -8; z <= 8; z += 2)
                if (player.Fits({x, 0, z}) && player.CarryTo({x, 0, z}) && player.SetDown()) {
                    // Replaces the count that the test body took before the row began, so the
                    // pulses of picking up and setting down don't satisfy the check.
                    rumblesBefore = host.platform.rumbles;
                    return;
                }
        FAIL() << "no room for a plant";
    }

    void OpenChoice()
    {
        host.input.MoveMouse({900, 600});
        host.input.Press(Key::N);
        host.Wait(3);
        ASSERT_TRUE(Named("PlantChoice").IsActive());
    }

    // Built from the row's parameter before the test body runs, and declared before player, which
    // is constructed from it.
    support::GameHost host{OptionsFor(GetParam().setting)};
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
    int rumblesBefore = 0;
};

// Defined above the table because objects of one file are initialised in order, and kEvents copies
// this one.
const Setting kRealRoom{.room = nullptr};

const Heard kEvents[] = {
    {"objectRemoved", 0.5F, false, {}, [](SoundInPlay& play) { play.PickUp("Vase"); }},
    {"objectRemoved",
     0.5F,
     false,
     {.room = BuildRoomWithPopUps},
     [](SoundInPlay& play) {
         for (const Key key : {Key::O, Key::P})
             play.host.input.Press(key);
         play.host.Wait(1);
         // One sound for each key, so a single sound for the two would fail.
         EXPECT_EQ(play.host.sounds.Count("objectRemoved"), 2);
     },
     "plantPoppedIn"},
    {"objectPlaced",
     0.5F,
     false,
     {},
     [](SoundInPlay& play) {
         play.PickUp("Vase");
         // Forgets the sounds of the pick-up, so that only those of setting the vase down are
         // searched.
         play.host.sounds.played.clear();
         play.SetDownInTheOpen();
     }},
    {"canNotPlaceObject",
     0.5F,
     false,
     {},
     [](SoundInPlay& play) {
         play.PickUp("Vase");
         // Right in front of the lamp the vase can't be set down, and the refusal must not sound
         // like a placing as well.
         ASSERT_TRUE(play.player.CarryTo(JustBefore(Named("Lamp"))));
         ASSERT_FALSE(play.player.SetDown());
         EXPECT_EQ(play.host.sounds.Count("objectPlaced"), 0);
     }},
    {"objectTurnOn",
     0.15F,
     false,
     {},
     [](SoundInPlay& play) {
         play.PickUp("Humidifier");
         ASSERT_TRUE(play.player.Switch());
     }},
    {"objectTurnOff",
     0.15F,
     false,
     {},
     [](SoundInPlay& play) {
         play.PickUp("Humidifier");
         ASSERT_TRUE(play.player.Switch());
         // The first switch turned the thing on; with that forgotten, the second must give the off
         // sound and no further on sound.
         play.host.sounds.played.clear();
         ASSERT_TRUE(play.player.Switch());
         EXPECT_EQ(play.host.sounds.Count("objectTurnOn"), 0);
     }},
    {"boxOpen", 1, false, {}, [](SoundInPlay& play) { ASSERT_TRUE(play.player.TakeFrom(Named("Box"))); }},
    {"boxTakeItem", 0.25F, false, {}, [](SoundInPlay& play) { ASSERT_TRUE(play.player.TakeFrom(Named("Box"))); }},
    {"boxDisappear",
     1,
     false,
     {},
     [](SoundInPlay& play) {
         const Entity& box = Named("Box");
         // Empties the box one thing at a time. Each has to be set down before the next can be
         // taken, and while things remain the box must not sound as if it were gone.
         while (!box.Get<BoxOnLevel>().boxIsFinished) {
             EXPECT_EQ(play.host.sounds.Count("boxDisappear"), 0);
             ASSERT_TRUE(play.player.TakeFrom(box));
             ASSERT_NO_FATAL_FAILURE(play.SetDownInTheOpen());
         }
         // Leaves time for the disappearing after the last thing is out.
         play.host.Wait(2);
     }},
    {"buttonClicked",
     1 / kMultiplier,
     true,
     {},
     [](SoundInPlay& play) {
         play.host.input.Press(Key::Escape);
         play.host.Wait(1);
     }},
    {"catMeow", 0.2F, false, {.room = BuildRoomWithPets}, [](SoundInPlay& play) { play.Click(Named("Cat")); }},
    {"dogBark", 0.2F, false, {.room = BuildRoomWithPets}, [](SoundInPlay& play) { play.Click(Named("Dog")); }},
    {"recievePoints", 0.5F, true, kRealRoom,
     [](SoundInPlay& play) {
         ASSERT_NO_FATAL_FAILURE(play.PlacePlant());
         play.host.Wait(4);
     }},
    {"cardDraw", 0.25F, true, kRealRoom, [](SoundInPlay& play) { play.OpenChoice(); }},
    {"coinsNotEnough", 0.25F, false, kRealRoom,
     [](SoundInPlay& play) {
         ASSERT_NO_FATAL_FAILURE(play.OpenChoice());
         // Taken away only once the choice is open, so that the reroll is refused for lack of
         // coins.
         play.host.Progress().Coins = 0;
         play.Click(ChooseNextPlantWindowUI::Instance->rerollButton->entity());
     }},
    {"diaryPages", 0.1F, false, kRealRoom,
     [](SoundInPlay& play) {
         // The book has to be open before there is a page to turn.
         play.Click(Named("JournalButton"));
         play.Click(Named("NextPage"));
     }},
    {"taskCompleted", 0.25F, false, kRealRoom, [](SoundInPlay& play) { play.Click(Named("JournalButton")); }},
    {"typing", 0.1F, false, {.room = nullptr, .talks = true}, [](SoundInPlay& play) { play.host.Wait(2); }},
    {"ding",
     0.25F,
     false,
     {.scene = Levels::Scene(0), .room = BuildRoomWithALowThreshold},
     [](SoundInPlay& play) {
         ASSERT_NO_FATAL_FAILURE(play.PlacePlant());
         play.host.Wait(4);
     }},
};

INSTANTIATE_TEST_SUITE_P(Sound, SoundInPlay, testing::ValuesIn(kEvents),
                         [](const testing::TestParamInfo<Heard>& info) { return EventName(info.param); });

TEST_P(SoundInPlay, EachGameEventIsHeardAtItsVolume)
{
    const Heard& event = GetParam();
    // Lets the room's opening sounds play out before the recorder is emptied.
    host.Wait(1);
    host.sounds.played.clear();
    rumblesBefore = host.platform.rumbles;
    ASSERT_NO_FATAL_FAILURE(event.play(*this));
    // Rooms without the settings window keep the sound at full volume.
    const float volume = (SettingsUI::Instance ? kSoundVolume : 1) * event.factor * kMultiplier;
    // Other sounds may play along; one with both this name and this volume is enough.
    EXPECT_THAT(host.sounds.played,
                testing::Contains(testing::AllOf(
                    testing::Field(&support::SoundRecorder::Sound::name, event.clip),
                    testing::Field(&support::SoundRecorder::Sound::volume, testing::FloatNear(volume, 1e-4F)))));
    if (event.rumbles) {
        EXPECT_GT(host.platform.rumbles, rumblesBefore);
    }
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
}

class SoundSettings : public testing::Test {
protected:
    void Click(const Entity& target)
    {
        ASSERT_TRUE(player.Click(target)) << target.name;
        host.Wait(1);
    }

    /// With the mouse, at that share of its length.
    void Slide(engine::Slider& slider, float share)
    {
        // A click at the share of the way across, at half height: on a slider from x 100 to 300, a
        // share of 0.25 clicks at 150.
        const engine::Area area = slider.entity().Get<engine::Rect>().ScreenArea();
        host.input.Click({glm::mix(area.min.x, area.max.x, share), area.Center().y});
        host.Wait(1);
        // The value may land slightly off the point clicked, so the checks that follow allow the
        // same 0.05.
        ASSERT_NEAR(slider.Value(), share, 0.05F);
    }

    void OpenSettings()
    {
        // Starts from the room with the menu closed; Escape opens the menu that holds the
        // settings.
        Escape();
        ASSERT_NO_FATAL_FAILURE(Click(Named("Menu.Settings")));
    }

    void Escape()
    {
        host.input.Press(Key::Escape);
        host.Wait(1);
    }

    /// Out of the settings and the menu: the loudness of the click as the menu opens again, and closes.
    float Clicked()
    {
        // Expects the settings to be open. Two presses leave the settings and the menu, the third
        // makes the click that is measured, and the fourth closes the menu again. A caller
        // therefore has to open the settings anew afterwards.
        Escape();
        Escape();
        host.sounds.played.clear();
        Escape();
        // Gives -1 unless exactly one click was heard, which no expected volume matches.
        const float volume = host.sounds.Count("buttonClicked") == 1 ? host.sounds.played.back().volume : -1;
        Escape();
        return volume;
    }

    // Listens for the track of level 1. A muted track gives 0 and one that isn't playing gives -1,
    // so the mute checks can't pass on missing music.
    float Music() const { return host.sounds.Heard(MusicManager::Playlist().at(1).name).value_or(-1); }

    support::GameHost host{{.scene = Levels::Scene(1)}};
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
};

TEST_F(SoundSettings, TheMutesAndSlidersReachWhatIsHeardAndOutliveARestart)
{
    // Good only until the restart, after which the window is fetched again through Instance.
    const SettingsUI& settings = *SettingsUI::Instance;
    ASSERT_FLOAT_EQ(Music(), 0.3F);
    OpenSettings();
    Slide(*settings.musicSlider, 0.25F);
    EXPECT_NEAR(Music(), 0.25F, 0.05F);
    Slide(*settings.soundSlider, 0.75F);
    EXPECT_NEAR(Clicked(), 0.75F, 0.05F);

    OpenSettings();
    Click(settings.musicButton->entity());
    EXPECT_EQ(Music(), 0);
    // The two mutes are separate: with the music off, the click keeps its loudness.
    EXPECT_NEAR(Clicked(), 0.75F, 0.05F);
    OpenSettings();
    Click(settings.soundButton->entity());
    EXPECT_EQ(Clicked(), 0);

    host.QuitAndRestart();
    if (MainMenuUI::Instance->entity().IsActive())
        MainMenuUI::Instance->Hide();
    // The mute itself was saved. The volume was saved apart from it, as unmuting below brings back
    // 0.25 and not the initial 0.3.
    EXPECT_EQ(Music(), 0);
    OpenSettings();
    Click(SettingsUI::Instance->musicButton->entity());
    EXPECT_NEAR(Music(), 0.25F, 0.05F);
    Click(SettingsUI::Instance->soundButton->entity());
    EXPECT_NEAR(Clicked(), 0.75F, 0.05F);
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
}

} // namespace
} // namespace game
