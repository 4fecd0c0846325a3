/*
 * Plays through the choice of new plants, the plant panel and the journal in a running game. The
 * Collecting tests click as a player would and follow what is dealt, bought and saved across
 * restarts. The Choices and Journal tests each set up a host of their own, for special drawing or
 * progress or to call a single part directly.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/journal/JournalPlantSkinUI.h"
#include "game/progression/journal/JournalPlantUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/Prices.h"
#include "support/SimulatedPlayer.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Key;
using support::Named;

class Collecting : public testing::Test {
protected:
    void Click(const Entity& target)
    {
        ASSERT_TRUE(player.Click(target)) << target.name;
        host.Wait(1);
    }

    // Doesn't assert that the window opened, since one test presses N with no choice left and
    // expects it to stay shut.
    void OpenChoice()
    {
        host.input.MoveMouse({900, 600});
        host.input.Press(Key::N);
        host.Wait(3);
    }

    // Copies the ids in the order of the cards, so that a deal can be compared with a later one
    // after its cards are gone.
    static std::vector<std::string> DealtSkins()
    {
        std::vector<std::string> skins;
        for (const Ref<NextPlantUI>& card : ChooseNextPlantWindowUI::Instance->Cards())
            skins.push_back(card->GetVariantGUID());
        return skins;
    }

    std::size_t PlantsOnPanel() const { return host.Root().FindInChildren<BuildingButtonsUI>()->Buttons().size(); }

    // Runs after each test of this fixture, so an error logged anywhere along the way fails it.
    void TearDown() override { EXPECT_THAT(host.log.errors, testing::IsEmpty()); }

    support::GameHost host{{.scene = Levels::Scene(1)}};
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
};

TEST_F(Collecting, AChoiceWaitsThroughLeavingAndQuittingAndIsSpentOnTwoCards)
{
    OpenChoice();
    const std::vector<std::string> dealt = DealtSkins();
    host.input.Press(Key::Escape);
    host.Wait(1);
    OpenChoice();
    EXPECT_EQ(DealtSkins(), dealt);

    host.QuitAndRestart();
    // After a restart the main menu is up and has to go before N can open the choice.
    MainMenuUI::Instance->Hide();
    OpenChoice();
    const auto& cards = ChooseNextPlantWindowUI::Instance->Cards();
    ASSERT_GE(cards.size(), 3U);
    // Each restored card must show a look that belongs to its own plant.
    for (const Ref<NextPlantUI>& card : cards)
        EXPECT_THAT(card->GetSO().variantsList, testing::Contains(testing::Field(&Variant::GUID, card->GetGUID())));

    // The first two cards of a deal are free, the third never is.
    host.Progress().Coins = 20;
    // A free card still costs the price of the look it shows, so both looks are paid for. A total
    // of 7 would leave 13 of the 20 coins.
    const int price =
        support::ListedPrice(cards[0]->GetVariantGUID()) + support::ListedPrice(cards[2]->GetVariantGUID());
    ASSERT_GT(price, 0);
    Click(cards[0]->entity());
    // One card isn't a complete choice; the button comes only with the second.
    EXPECT_FALSE(Named("Confirm").IsActive());
    Click(cards[2]->entity());
    Click(Named("Confirm"));
    EXPECT_EQ(PlantsOnPanel(), 2U);
    EXPECT_EQ(host.Progress().Coins, 20 - price);

    host.QuitAndRestart();
    MainMenuUI::Instance->Hide();
    OpenChoice();
    // The choice was spent and that was saved, so N opens nothing, while the two plants are still
    // on the panel.
    EXPECT_FALSE(Named("PlantChoice").IsActive());
    EXPECT_EQ(PlantsOnPanel(), 2U);
}

TEST_F(Collecting, TheFirstClickOnThePanelRightAfterAChoiceTakesThePlant)
{
    OpenChoice();
    const auto& cards = ChooseNextPlantWindowUI::Instance->Cards();
    ASSERT_GE(cards.size(), 2U);
    Click(cards[0]->entity());
    Click(cards[1]->entity());
    // Clicks through player directly, because the fixture's Click would wait a second and miss the
    // moment under test.
    ASSERT_TRUE(player.Click(Named("Confirm")));
    // In the very next frame, while the new buttons still pop in.
    const auto& buttons = host.Root().FindInChildren<BuildingButtonsUI>()->Buttons();
    ASSERT_FALSE(buttons.empty());
    // Aims at the middle of the button with the bare pointer, and a single frame has to be enough
    // to take the plant.
    player.pointer.ClickAt(buttons.back()->entity().Get<engine::Rect>().ScreenCenter());
    host.Step();
    EXPECT_TRUE(MovementSystem::Instance->isMoving);
}

TEST_F(Collecting, ASkinIsBoughtInTheJournalOnlyWithEnoughCoins)
{
    Click(Named("JournalButton"));
    const JournalPlantUI& entry = *JournalUI::Instance->entity().FindInChildren<JournalPlantUI>();
    const JournalPlantSkinUI& rare = *entry.skinsPerPlantList.back();
    // One coin short first, then the exact price. At a price of 5, 4 coins stay 4 and the price
    // stays on show, which the second round checks as it starts; 5 coins then become 0.
    for (const int coins : {rare.GetPrice() - 1, rare.GetPrice()}) {
        EXPECT_TRUE(rare.priceImage->IsActive());
        host.Progress().Coins = coins;
        Click(rare.entity());
        Click(entry.buyButton->entity());
        EXPECT_EQ(host.Progress().Coins, coins < rare.GetPrice() ? coins : 0);
    }
    EXPECT_FALSE(rare.priceImage->IsActive());
}

TEST(Choices, ACardShowsAllTheLooksOfAPlantThatHasTheMost)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    const auto most =
        std::ranges::max_element(Assets::Plants(), {}, [](const ObjectSO& plant) { return plant.variantsList.size(); });
    // Guards the test itself: with fewer looks, a card that fits them would prove little.
    ASSERT_GE(most->variantsList.size(), 5U);
    NextPlantUI& card = NextPlantUI::Create(*ChooseNextPlantWindowUI::Instance->nextPlantTemplate, *most, 0, 0);
    host.Wait(1);
    // A range of zero means there is nothing to scroll to, so all the looks fit on the card.
    EXPECT_EQ(card.scrollRect->Range(), 0) << "the last look is cut off at the side";
}

TEST(Choices, ACardOfANewDealShowsOnlyOnceThePicturesOfItsLooksAreMade)
{
    // Drawing is on because the pictures have to be really made for their readiness to mean
    // anything.
    support::GameHost host({.scene = Levels::Scene(1), .drawing = support::Drawing::On});
    host.Progress().Coins = 20;
    host.input.MoveMouse({900, 600});
    host.input.Press(Key::N);
    host.Wait(3);
    host.Draw();
    // Raised directly, with no frame in between, so that the loop below watches the new deal from
    // its first frame.
    Named("Reroll").Get<engine::Button>().OnClick.Raise();

    const auto& cards = ChooseNextPlantWindowUI::Instance->Cards();
    ASSERT_GE(cards.size(), 3U);
    const auto shown = [](const NextPlantUI& card) { return card.entity().Get<engine::Opacity>().alpha > 0; };
    // As in the window, a frame makes only the pictures that it has time for.
    engine::Renderer::Get().SetLive(true);
    // Stops once every card shows, or after 90 frames.
    for (int frame = 0; frame < 90 && !std::ranges::all_of(cards, [&](const auto& card) { return shown(*card); });
         ++frame) {
        // Checked in each frame between the step and the drawing: a card is either still
        // transparent or has all its pictures ready.
        host.Step();
        for (const Ref<NextPlantUI>& card : cards)
            for (const engine::Picture* picture : card->entity().FindAllInChildren<engine::Picture>())
                EXPECT_TRUE(!shown(*card) || picture->sprite.IsReady())
                    << card->GetSO().objectNameLocalization << " shows before its picture, in frame " << frame;
        host.Draw();
    }
    // Cards that stayed hidden would pass every check in the loop, so they must also have appeared
    // in the end.
    EXPECT_TRUE(std::ranges::all_of(cards, [&](const auto& card) { return shown(*card); }));
}

TEST(Choices, ThoseLeftAtTheEndOfALevelJoinTheNextLevelsOwn)
{
    support::GameHost host({.scene = Levels::Scene(0)});
    // Granted by the score's count after the last drop, so not saved yet.
    const int left = host.Progress().PlantButtonCounter + 2;
    ProgressManager::Instance->PlusPlantButtonCounter();
    ProgressManager::Instance->PlusPlantButtonCounter();
    Named("Summary").Get<NextLevelWindowUI>().LoadNextScene();
    host.WaitForRoom();
    ASSERT_EQ(host.SceneName(), Levels::Scene(1));
    // The next level adds one of its own. Starting from 1, two grants make 3 and the save must
    // hold 4.
    EXPECT_EQ(host.Saved().PlantButtonCounter, left + 1);
}

TEST(Journal, EscapeOnTheClosedBookStillSaysItIsHidden)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    int hidden = 0;
    // Counts the calls, as the event has to be raised once and not twice.
    JournalUI::Instance->OnHide.Subscribe(&host.Root(), [&hidden] { ++hidden; });
    host.input.Press(Key::Escape);
    host.Wait(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(JournalUI::Instance->entity().IsActive());
}

TEST(Journal, TheButtonPulsesUntilItIsClickedAndStopsWhereItStands)
{
    PlayerProgress progress = support::QuietProgress();
    // Starts the pulse; the click on the button at the end must clear it.
    progress.IsShowJournal = true;
    support::GameHost host({.scene = Levels::Scene(1), .progress = progress});
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
    const Entity& button = Named("JournalButton");
    // The change of scale over a stretch of time. Anything but zero means that the button is still
    // pulsing.
    const auto scaleIn = [&host, &button](float seconds) {
        const float before = button.LocalScale().x;
        host.Wait(seconds);
        return button.LocalScale().x - before;
    };
    host.input.Press(Key::J);
    host.Wait(1);
    ASSERT_TRUE(JournalUI::Instance->entity().IsActive());
    host.input.Press(Key::Escape);
    EXPECT_NE(scaleIn(0.3F), 0) << "opening the book another way leaves the pulse going";

    ASSERT_TRUE(player.Click(button));
    // The scale at the moment of the click, wherever the pulse had got to. The button has to keep
    // it and not spring back to its resting size.
    const float stopped = button.LocalScale().x;
    EXPECT_EQ(scaleIn(1), 0);
    EXPECT_EQ(button.LocalScale().x, stopped);
    EXPECT_FALSE(host.Progress().IsShowJournal);
}

} // namespace

} // namespace game
