/*
 * Builds the window that sums up a level before the player leaves it: the act's picture, three
 * figures, a question and two answers. NextLevelWindowUI gets the labels of the figures, which
 * show a dash until they are filled in, and the next level button. The wording depends on whether
 * the level is the last of the story, the add-on or another one.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowButtonHover.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/scenes/interface/HudParts.h"
#include "game/tasks/levels/LevelTasks.h"

namespace game {
namespace {

using engine::Widget;

/// Returns the label of its figure.
Widget AddFigure(Widget row, const char* icon, const char* captionKey)
{
    // BuildSummaryWindow climbs from the label to this tile, so the nesting of tile, column and
    // label must not change without it.
    const Widget tile = row.AddPanel("inset").Size(236, 124).Row(14, engine::Align::Center).Padding(16, 0);
    tile.AddIcon(icon, 64);
    const Widget words = tile.AddColumn(0, engine::Align::Center, engine::Align::Start);
    const Widget figure = words.AddText("–", "number").FontSize(42).OneLine().MaxWidth(126);
    words.AddText(Tr(captionKey), "muted").OneLine().MaxWidth(126);
    return figure;
}

} // namespace

NextLevelWindowUI& BuildSummaryWindow(Widget canvas, NextLevelButtonUI& nextLevelButton)
{
    // The level is read once, from the scene that is current at this moment, and settles the
    // picture, the tasks and the texts.
    const int level = Levels::ActOf(engine::Scene::Get().Name());
    const bool isLast = level == Levels::kLastStory;
    const engine::ModalWindow window = canvas.AddWindow("Summary", Tr("Summary.Title"), 880);
    window.close.Hidden();
    auto& summary = window.root.Add<NextLevelWindowUI>();
    summary.nextLevelButtonUI = nextLevelButton;

    window.body.AddPicture(engine::Sprite::Art("art/acts/" + std::to_string(level) + ".svg"), 460, 322);
    const Widget figures = window.body.AddRow(18);
    summary.scoreText = AddFigure(figures, "leaf", "Summary.Score");
    summary.plantsText = AddFigure(figures, "pot", "Summary.Plants");
    summary.tasksText = AddFigure(figures, "trophy", "Summary.Tasks");
    // The label's parent is the column of words and the parent of that is the tile. Switching off
    // the tile takes the icon and the caption away along with the figure, so a level without tasks
    // shows two figures.
    Entity& tasksTile = *summary.tasksText->entity().Parent()->Parent();
    tasksTile.SetActive(!TasksOfLevel(level).tasks.empty());

    const char* question = isLast                    ? "Summary.AskFinish"
                           : level == Levels::kAddOn ? "Summary.AskReturn"
                                                     : "Summary.AskNext";
    window.body.AddText(Tr(question)).MaxWidth(740).Centered();
    const Widget answers = window.body.AddRow(24);
    summary.noButton = answers.AddButton(Tr("Summary.Stay"), "secondary");
    // The add-on has its own question but shares this answer with the ordinary levels; only the
    // last level says "Finish".
    summary.yesButton = answers.AddButton(Tr(isLast ? "Summary.Finish" : "Summary.Go"), "primary", "tick");
    summary.yesButton->entity().Add<NextLevelWindowButtonHover>();
    // Subscribed in the last level alone, so in the others a click on yes does not reach
    // GameFinished from here.
    if (isLast)
        summary.yesButton->OnClick.Subscribe(&summary, &NextLevelWindowUI::GameFinished);
    return summary;
}

} // namespace game
