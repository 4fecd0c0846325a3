/*
 * Repairs a player's record after it has been read. The root members that the file lacked are
 * filled from a new game's record first, then the counts, settings and level lists are brought
 * into range, for the story and for each add-on entry. Last comes a check that a level still has a
 * way to continue, which relies on the scene name being filled in by then. The steps share one
 * list of log lines, which goes back to the caller.
 */
#include "game/foundation/save/MendProgress.h"

#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/save/ProgressFields.h"
#include "game/foundation/startup/WindowModes.h"
#include "game/foundation/translation/Languages.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

// Copies the keys because OrderedMap hands out only const iterators. Callers walk the copy and
// reach each value for writing through operator[], which adds nothing since the keys exist
// already.
template <typename Value>
std::vector<std::string> KeysOf(const OrderedMap<std::string, Value>& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

class Mender {
public:
    explicit Mender(std::vector<std::string>& changes) : changes(changes) {}

    void AtLeastZero(int& count, std::string_view name)
    {
        if (count < 0)
            Change(count, 0, name);
    }

    // Accepts 0 to count - 1. With a count of 3, a 2 stays, while 3 and -1 both become 0, the
    // first choice.
    void Within(int& choice, int count, std::string_view name)
    {
        if (choice < 0 || choice >= count)
            Change(choice, 0, name);
    }

    void Volume(float& volume, float fallback, std::string_view name)
    {
        // NaN compares false with both bounds and would pass the range test, so it has to be
        // caught first. An infinite volume takes the fallback too, while 1.5 becomes 1 and -0.2
        // becomes 0.
        if (!std::isfinite(volume))
            Change(volume, fallback, name);
        else if (volume < 0 || volume > 1)
            Change(volume, std::clamp(volume, 0.0F, 1.0F), name);
    }

    /// Each level once, in the order first listed.
    void Levels(std::vector<int>& levels, std::string_view name)
    {
        // Lives outside the predicate and is captured by reference, since an algorithm may copy
        // its predicate. If levels 0 to 3 exist, {2, 0, 2, 7} becomes {2, 0}: the second 2 fails
        // to insert and 7 is out of range.
        std::set<int> seen;
        const auto size = levels.size();
        std::erase_if(
            levels, [&seen](int level) { return level < 0 || level >= Levels::kCount || !seen.insert(level).second; });
        if (levels.size() != size)
            changes.push_back(std::string(name) + ": dropped what names no level, or one twice");
    }

    // `name` is a prefix, empty for the story and ending in a dot for an add-on entry, so that a
    // logged name reads as a path into the record.
    void Level(LevelProgress& level, std::string_view name)
    {
        AtLeastZero(level.Score, std::string(name) + "Score");
        AtLeastZero(level.MaxScore, std::string(name) + "MaxScore");
        AtLeastZero(level.PlantButtonCounter, std::string(name) + "PlantButtonCounter");
        AtLeastZero(level.BalanceScoreCounter, std::string(name) + "BalanceScoreCounter");
        for (InfoForObjectsOnLevel& offered : level.infoForObjects)
            AtLeastZero(offered.quantity, std::string(name) + "infoForObjects.quantity");
        for (const std::string& box : KeysOf(level.BoxesOnLevel))
            AtLeastZero(level.BoxesOnLevel[box], std::string(name) + "BoxesOnLevel." + box);
    }

    /// Nothing to place, nothing to choose and nothing placed: the level could not go on.
    void WayOn(LevelProgress& level, const LevelProgress& start, std::string_view name)
    {
        // Any one of the three is enough to go on with, so such a level is left as it is.
        if (!level.infoForPlants.empty() || !level.PlantsOnButton_new.empty() || level.PlantButtonCounter > 0)
            return;
        // The panel's plants, its counter and its button are taken from the same start, so that
        // they agree with one another.
        level.PlantsOnButton_new = start.PlantsOnButton_new;
        level.PlantButtonCounter = start.PlantButtonCounter;
        level.IsSpawnButtonVisible = start.IsSpawnButtonVisible;
        changes.push_back(std::string(name) +
                          ": the level had no plant to place and no choice, and starts its panel again");
    }

private:
    // Both values must have the same type T. The line is built before the assignment because it
    // quotes the old value: Coins at -5 gives "Coins: -5 became 0".
    template <typename T>
    void Change(T& value, T mended, std::string_view name)
    {
        changes.push_back(std::string(name) + ": " + std::to_string(value) + " became " + std::to_string(mended));
        value = mended;
    }

    std::vector<std::string>& changes;
};

// Goes by what the file lacked, not by what the record holds now, so a missing member that
// UpgradeProgress has touched since is overwritten as well.
void TakeMissing(PlayerProgress& progress, const PlayerProgress& fresh, const std::vector<std::string>& missing,
                 std::vector<std::string>& changes)
{
    saved::VisitFields(progress, [&](std::string_view name, auto& field) {
        if (std::ranges::find(missing, name) == missing.end())
            return;
        // A field's type is known only inside the callback, so the fresh record is walked for each
        // missing name. The type test keeps the assignment compilable for every pair of fields,
        // and the name then picks one among those of equal type, such as Coins and TutorialStep.
        saved::VisitFields(fresh, [&](std::string_view freshName, const auto& freshField) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>,
                                         std::remove_cvref_t<decltype(freshField)>>)
                if (freshName == name)
                    field = freshField;
        });
    });
    if (missing.empty())
        return;
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    changes.push_back("as in a new game, for want of " + names);
}

} // namespace

std::vector<std::string> MendProgress(PlayerProgress& progress, const std::vector<std::string>& missing)
{
    std::vector<std::string> changes;
    const PlayerProgress fresh = NewProgress();
    // Comes before the checks, so that they see the filled-in values. A missing currentLevel, for
    // one, becomes the first scene here, which the choice of a starting panel below depends on.
    TakeMissing(progress, fresh, missing, changes);

    Mender mend(changes);
    mend.Level(progress, "");
    for (const std::string& scene : KeysOf(progress.DLCProgress))
        mend.Level(progress.DLCProgress[scene], "DLCProgress." + scene + ".");
    mend.AtLeastZero(progress.TutorialStep, "TutorialStep");
    mend.AtLeastZero(progress.Coins, "Coins");
    mend.AtLeastZero(progress.LevelStartCoins, "LevelStartCoins");
    mend.AtLeastZero(progress.ACH_ExtractCoins, "ACH_ExtractCoins");
    mend.AtLeastZero(progress.ACH_Cat, "ACH_Cat");
    mend.AtLeastZero(progress.ACH_Dog, "ACH_Dog");
    mend.AtLeastZero(progress.ACH_ItemsCount, "ACH_ItemsCount");
    mend.Within(progress.Language, static_cast<int>(kLanguages.size()), "Language");
    mend.Within(progress.WindowMode, kWindowModeCount, "WindowMode");
    mend.Volume(progress.MusicVolume, fresh.MusicVolume, "MusicVolume");
    mend.Volume(progress.SoundVolume, fresh.SoundVolume, "SoundVolume");
    mend.Levels(progress.OpenedLevels, "OpenedLevels");
    mend.Levels(progress.CreativeModeNewLevels, "CreativeModeNewLevels");
    mend.Levels(progress.ACH_TaskDoneList, "ACH_TaskDoneList");

    // The first room starts with plants on the panel, every other level with a choice.
    const bool firstRoom = progress.currentLevel == Levels::Scene(0);
    // The conditional makes a temporary, which lives until the call returns. WayOn copies what it
    // needs and keeps no reference to it.
    mend.WayOn(progress, firstRoom ? static_cast<const LevelProgress&>(fresh) : DLC_Progress(), "the story level");
    for (const std::string& scene : KeysOf(progress.DLCProgress))
        mend.WayOn(progress.DLCProgress[scene], DLC_Progress(), "DLCProgress." + scene);
    return changes;
}

} // namespace game
