#include "game/story_ui/tutorial/ClearOfTheWork.h"

#include "engine/core/Bounds.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/ClearView.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

/// Seconds between looks at what the card covers: it need not follow a moving view frame by frame, and it should not
/// hop about while the view moves.
constexpr float kLookEvery = 0.25F;
/// Pixels of plants and things that another place must leave clear beyond what this one does before the card goes
/// there.
constexpr float kClearlyLess = 150;
/// How many times a pixel of the thing in the hand, or of its badge, counts against a pixel of a plant standing still:
/// the player is looking at it. Pixels round it are kept free too.
constexpr float kInHand = 8;
constexpr float kAroundTheHand = 12;
/// How many times more a pixel of a badge's score counts than one of the rest of it: a score hidden is news lost.
constexpr float kScore = 8;
/// How many times a pixel of another card counts.
constexpr float kOverACard = 4;
/// How many times a pixel of the carried plant's needs card counts: the player reads it to choose a place, and it stays
/// where it stood as the plant was taken, so a card that moves never stands over it, wherever else it must go. So too
/// a pixel of a button of the interface, or of the gap round it: a card there would hide it and take its presses.
constexpr float kOverTheNeeds = 1000;
/// A top narrower than this one way or the other is a sill, a board, a table or a bed, where the thing in the hand may
/// go next; a floor, wider, lies under everything, and the card must cover some of it somewhere.
constexpr float kNarrowestFloor = 6;
/// How much a pixel of the room over such a top counts: the player may look for a place elsewhere, but a plant's score
/// can be read only where it is.
constexpr float kOverATop = 0.25F;
/// So high over a top stands what is set down on it: the room that the player aims into.
constexpr float kStandingHeight = 1.5F;
/// Reference units between a card and one that it stands under.
constexpr float kUnderACard = 16;
/// Reference units between a card and a button of the interface beside it.
constexpr float kBesideAButton = 6;
/// The pointer's rays reach no top further off than this.
constexpr float kFarthestTop = 100;

} // namespace

void ClearOfTheWork::OnStart()
{
    if (!places.empty())
        StandAt(0);
}

void ClearOfTheWork::OnLateUpdate()
{
    sinceLooked += engine::Time::Delta();
    const bool shown = Card().IsActive();
    const bool cameIntoView = !std::exchange(wasShown, shown) && shown;
    if (places.size() < 2 || !shown || !engine::Camera::Main || !PlantsOnSceneCollection::Instance)
        return;
    // Over the needs card, as it comes in with a plant taken, it gives way at once. Otherwise it holds still while
    // something is carried, as the needs card does, fading where that goes under it: the handles keep off the
    // interface, and a card that moved would move them under the pointer.
    const bool overTheNeeds = !staysWhileShown && CoveredOfTheNeeds() > 0;
    const bool holdsStill = staysWhileShown || (MovementSystem::Instance && MovementSystem::Instance->Carried());
    if ((sinceLooked < kLookEvery && !cameIntoView && !overTheNeeds) || (holdsStill && !cameIntoView && !overTheNeeds))
        return;
    sinceLooked = 0;
    const std::size_t was = standing;
    const float here = Covered();
    if (here <= 0)
        return;
    std::size_t best = was;
    // Where it has only just come into view, no place is the one it is seen in yet.
    float least = cameIntoView ? here : here - kClearlyLess;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (place == was)
            continue;
        StandAt(place);
        if (const float covered = Covered(); covered < least) {
            least = covered;
            best = place;
        }
    }
    StandAt(best);
}

float ClearOfTheWork::Covered()
{
    const engine::View view = engine::Camera::Main->GetView();
    const Entity* needs = PlantNeeds::Instance ? PlantNeeds::Instance->panel.Get() : nullptr;
    // The needs card counts as tall as it may grow while the plant is carried on.
    const std::optional<engine::Area> tallest = needs == &Card() ? PlantNeeds::Instance->ShownArea() : std::nullopt;
    const engine::Area card = tallest ? *tallest : entity().Get<engine::Rect>().ScreenArea();
    float covered = 0;
    if (const MovementSystem* carrying = MovementSystem::Instance.Get(); carrying && carrying->Carried()) {
        engine::Area inHand = carrying->SeenArea().Grown(kAroundTheHand);
        if (const Plant* plant = carrying->GetMovingPlant())
            if (const auto* badge = plant->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing())
                inHand = {glm::min(inHand.min, badge->OnScreen(view).min),
                          glm::max(inHand.max, badge->OnScreen(view).max)};
        covered += kInHand * card.Within(inHand).Extent() +
                   kOverATop * CoveredOfTheTops(card, view, carrying->Carried()->entity());
    }
    // Two cards over each other hide what each says. The needs card counts where it comes to rest, as it slides in. A
    // card that stays, over one that would give way to it, counts what that one would cover where it went.
    if (const auto* canvas = entity().FindInParents<engine::Canvas>()) {
        for (const ClearView* other : canvas->entity().FindAllInChildren<ClearView>())
            if (&other->entity() != &Card() && &other->entity() != needs)
                covered += kOverACard * card.Within(other->entity().Get<engine::Rect>().ScreenArea()).Extent();
        covered += kOverTheNeeds * CoveredOfTheButtons(card, *canvas);
    }
    if (staysWhileShown)
        covered += CoveredGivingWay(card);
    if (needs != &Card())
        covered += kOverTheNeeds * CoveredOfTheNeeds();
    // Hung down off the screen under the other cards, it hides what it says.
    covered += kOverACard * (card.Extent() - card.Within({Vec2(0), Vec2(engine::Screen::Size())}).Extent());
    for (const Ref<Plant>& plant : PlantsOnSceneCollection::Instance->collection) {
        // Those of a floor not shown are hidden.
        if (!plant || !plant->entity().IsActive())
            continue;
        covered += card.Within(BodyOnScreen(*plant, view)).Extent();
        if (const auto* badge = plant->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing()) {
            // A badge stands at its place and cannot move out from under the card: one whose score is hidden, even in
            // part, says nothing, and costs as if all of it were its score.
            const engine::Area tag = badge->OnScreen(view);
            covered +=
                card.Within(badge->ScoreOnScreen()).IsEmpty() ? card.Within(tag).Extent() : kScore * tag.Extent();
        }
    }
    if (const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask())
        for (const Ref<Entity>& thing : tasks->ThingsAskedFor())
            if (thing && thing->IsActive())
                covered += card.Within(BodyOnScreen(*thing, view, Vec3(0))).Extent();
    return covered;
}

float ClearOfTheWork::CoveredOfTheTops(const engine::Area& card, const engine::View& view, const Entity& carried)
{
    float covered = 0;
    for (const engine::Collider* top :
         engine::Physics::Get().Near(engine::Bounds::Around(view.position, Vec3(kFarthestTop)), Layers::kSurface)) {
        engine::Bounds room = top->WorldBounds();
        const Vec3 size = room.Size();
        if (std::min(size.x, size.z) >= kNarrowestFloor || top->entity().IsWithin(carried))
            continue;
        room.min.y = room.max.y;
        room.max.y += kStandingHeight;
        covered += card.Within(BoxOnScreen(room, view)).Extent();
    }
    return covered;
}

float ClearOfTheWork::CoveredOfTheButtons(const engine::Area& card, const engine::Canvas& canvas) const
{
    const float gap = kBesideAButton * engine::Canvas::PixelsPerUnit();
    float covered = 0;
    for (const engine::Button* button : canvas.entity().FindAllInChildren<engine::Button>())
        if (!button->entity().IsWithin(Card()))
            covered += card.Within(button->entity().Get<engine::Rect>().ScreenArea().Grown(gap)).Extent();
    return covered;
}

float ClearOfTheWork::CoveredGivingWay(const engine::Area& card) const
{
    // The cards that give way may stand on a canvas of their own, over or under this one.
    const Entity* scene = &entity();
    while (scene->Parent())
        scene = scene->Parent();
    float covered = 0;
    for (ClearOfTheWork* other : scene->FindAllInChildren<ClearOfTheWork>())
        if (other != this && !other->staysWhileShown &&
            !card.Within(other->Card().Get<engine::Rect>().ScreenArea()).IsEmpty())
            covered += other->CoveredElsewhere();
    return covered;
}

float ClearOfTheWork::CoveredElsewhere()
{
    if (places.size() < 2 || !Card().IsActive())
        return 0;
    const std::size_t was = standing;
    float least = std::numeric_limits<float>::max();
    for (std::size_t place = 0; place < places.size(); ++place)
        if (place != was) {
            StandAt(place);
            least = std::min(least, Covered());
        }
    StandAt(was);
    return least;
}

float ClearOfTheWork::CoveredOfTheNeeds() const
{
    const std::optional<engine::Area> needs = PlantNeeds::Instance ? PlantNeeds::Instance->ShownArea() : std::nullopt;
    return needs ? entity().Get<engine::Rect>().ScreenArea().Within(*needs).Extent() : 0;
}

void ClearOfTheWork::StandAt(std::size_t place)
{
    standing = place;
    const Place& at = places[place];
    const engine::Widget card(entity());
    card.At(at.anchor, at.offset.x, at.offset.y);
    if (at.underTheCards)
        if (const float down = DownUnderTheCards(); down > 0)
            card.At(at.anchor, at.offset.x, at.offset.y - down / engine::Canvas::PixelsPerUnit());
}

float ClearOfTheWork::DownUnderTheCards() const
{
    const engine::Area card = entity().Get<engine::Rect>().ScreenArea();
    const float gap = kUnderACard * engine::Canvas::PixelsPerUnit();
    float top = card.max.y;
    if (const auto* canvas = entity().FindInParents<engine::Canvas>())
        for (const ClearView* other : canvas->entity().FindAllInChildren<ClearView>())
            if (const engine::Area area = other->entity().Get<engine::Rect>().ScreenArea();
                &other->entity() != &Card() && !card.Within(area).IsEmpty())
                top = std::min(top, area.min.y - gap);
    return card.max.y - top;
}

} // namespace game
