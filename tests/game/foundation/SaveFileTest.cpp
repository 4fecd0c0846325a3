#include "engine/core/Json.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using support::GameHost;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

void EmptyRoom(engine::Entity&) {}

/// Fails at one step of its choice, leaving half a file behind if that step is the write.
class FailingFiles final : public engine::FileSystem {
public:
    std::string failingStep;
    std::vector<std::string> steps;
    /// What a kill before each step would have left at the save's path.
    std::function<void()> beforeStep = [] {};

private:
    void Write(const std::string& path, std::string_view text) override
    {
        FileSystem::Write(path, text.substr(0, text.size() / 2));
        Step("write");
        FileSystem::Write(path, text);
    }
    void Sync(const std::string& path) override { Step(path.ends_with(".tmp") ? "sync file" : "sync folder"); }
    void Rename(const std::string& from, const std::string& to) override
    {
        Step(from.ends_with(".tmp") ? "rename" : "set aside");
        FileSystem::Rename(from, to);
    }

    void Step(const std::string& step)
    {
        beforeStep();
        steps.push_back(step);
        if (step == failingStep)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
};

class SaveFile : public testing::Test {
protected:
    void Put(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Text(const std::string& suffix = "") const { return engine::FileSystem().Read(path + suffix); }
    support::GameOptions Options() const { return {.room = EmptyRoom, .saveFolder = folder.Path(), .files = files}; }
    static void Save() { AllServices::Single<ISaveLoadService>()->SaveProgress(); }

    support::TemporaryFolder folder;
    std::string path = folder.Path() + "/player-progress.json";
    std::shared_ptr<FailingFiles> files = std::make_shared<FailingFiles>();
};

TEST_F(SaveFile, ANewGameIsWrittenInTheStoredForm)
{
    const GameHost host(Options());
    EXPECT_THAT(
        Text(),
        StartsWith(R"({"version":"0.70","CreativeMode":false,"IsTutorial":true,"TutorialStep":0,"IsFirstLaunch":true,)"
                   R"("IsFirstLaunchCreativeMode":true,"currentLevel":"Level_0_New","infoForPlants":[],)"
                   R"("infoForObjects":[],"movableItems":[],"RemovedTrash":[],"PlantsOnButton_new":)"
                   R"(["67c36571-be82-4f35-a57a-fb5ff3b22739","1c95b5c6-3c01-43d4-98f2-cf5cabf67a87"],)"
                   R"("PlantsOnButton":{},"Score":0,"MaxScore":0,"PlantButtonCounter":0,"BalanceScoreCounter":0,)"
                   R"("userCollection":{},"userFirstPlantCollection":[],"userSkinsCollection":[],"Language":0,)"
                   R"("WindowMode":0,"MuteMusic":false,"MuteSound":false,"MusicVolume":0.3,"SoundVolume":0.9,)"
                   R"("IsShowJournal":false,"IsSpawnButtonVisible":true,"TasksOnLevel":[],"Coins":3,)"
                   R"("LevelStartCoins":3,"OpenedLevels":[],"BoxesOnLevel":{},"CreativeModeProgresses":)"
                   R"({"Level_0_CreativeMode":{"infoForPlants":[],"movableItems":[)"));
    EXPECT_THAT(
        Text(),
        testing::EndsWith(
            R"("Level_DLC_Korvesa2":true},"CreativeModeNewLevels":[0,1,2,3,4,5,6,7,8,9,10,11],)"
            R"("showNewCreativeModeLevel":false,"ACH_ExtractCoins":0,"ACH_Cat":0,"ACH_Dog":0,"ACH_ItemsCount":0,)"
            R"("ACH_TaskDoneList":[],"AchievementList":[],"ShowCurtain":true,"DLCProgress":{"Level_DLC_Korvesa":)"
            R"({"infoForPlants":[],"infoForObjects":[],"movableItems":[],"RemovedTrash":[],"PlantsOnButton_new":[],)"
            R"("Score":0,"MaxScore":0,"PlantButtonCounter":1,"BalanceScoreCounter":0,"IsSpawnButtonVisible":true,)"
            R"("TasksOnLevel":[],"BoxesOnLevel":{}}}})"));
    EXPECT_EQ(host.Saved().DialogsStart.size(), 36U);
    for (const auto& [key, due] : host.Progress().DialogsStart)
        EXPECT_EQ(due, key != "Level_7_New2") << key;
}

TEST_F(SaveFile, SurvivesLoadAndSaveUnchanged)
{
    PlayerProgress progress = NewProgress();
    progress.infoForPlants = {{1.1F, -0.0F, 1e-7F, 359.99997F, 4, {3, 3}, true, 2, 17, 1, 2, 5, "skin"}};
    progress.infoForObjects = {{1, true, 2, true}};
    progress.movableItems = {{"1.5-23", 1e20F, 16777216, 1 / 3.0F, 90, true, true, true, 3, "a\"b\\c\n\x01 ёж"}};
    progress.PlantsOnButton = {{7, "z"}, {-2, "a"}};
    progress.userCollection = {{"z", "1"}, {"a", "2"}};
    progress.TasksOnLevel = {true, false, true};
    progress.DLCProgress["Level_DLC_Korvesa"].BoxesOnLevel = {{"b", 2}, {"a", 1}};
    Put(ProgressToJson(progress));

    const GameHost host(Options());
    EXPECT_TRUE(host.Progress() == progress);
    EXPECT_EQ(Text(), ProgressToJson(progress));
}

TEST_F(SaveFile, IsWholeWhicheverStepFailsOrIsCutShort)
{
    GameHost host(Options());
    EXPECT_THAT(files->steps, ElementsAre("write", "sync file", "rename", "sync folder"));
    files->beforeStep = [&] { EXPECT_NO_THROW(host.Saved()); };
    for (const std::string step : {"write", "sync file", "rename", "sync folder"}) {
        files->failingStep = step;
        host.log.errors.clear();
        host.Progress().Coins = 50;
        Save();
        EXPECT_EQ(host.Saved().Coins, step == "sync folder" ? 50 : 3) << step;
        EXPECT_THAT(host.log.errors, ElementsAre(StartsWith("Unable to save data safely due to: "))) << step;
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << step;
    }
}

TEST_F(SaveFile, PlayGoesOnWithoutAFolderToWriteTo)
{
    Put("a file where the folder should be");
    GameHost host({.room = EmptyRoom, .saveFolder = path + "/folder"});
    host.WaitForCurtain();
    EXPECT_THAT(host.log.errors, ElementsAre(StartsWith("Unable to save data safely due to: ")));
}

TEST_F(SaveFile, ADamagedFileIsKeptAsideAndANewGameStarts)
{
    const std::vector<std::string> damaged{"",
                                           R"({"Coins":9)",
                                           R"({"Coins":"9"})",
                                           "[]",
                                           R"({"Score":1e99})",
                                           R"({"PlantsOnButton":{"x":"y"}})",
                                           std::string(100000, '[')};
    for (const std::string& text : damaged) {
        Put(text);
        const GameHost host(Options());
        EXPECT_THAT(host.log.errors, ElementsAre(StartsWith("Failed to load data due to: ")));
        EXPECT_TRUE(host.Saved() == NewProgress());
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Text(".damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedIsNotOverwritten)
{
    Put("{broken");
    files->failingStep = "set aside";
    const GameHost host(Options());
    EXPECT_EQ(Text(), "{broken");

    files->failingStep.clear();
    Save();
    EXPECT_EQ(Text(".damaged-1"), "{broken");
    EXPECT_EQ(host.Saved().Coins, 3);
}

TEST_F(SaveFile, MissingNullAndUnknownMembersAreNoDamage)
{
    Put(R"({"version":"0.70","Coins":8,"Extra":1,"DLCProgress":null,"WindowMode":99,"TasksOnLevel":[null,true],)"
        R"("infoForPlants":[null,{"score":null}],"CreativeModeProgresses":{"Level_2_CreativeMode":null}})");
    const GameHost host(Options());
    const PlayerProgress& progress = host.Progress();
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
    EXPECT_EQ(progress.Coins, 8);
    EXPECT_THAT(progress.TasksOnLevel, ElementsAre(false, true));
    EXPECT_THAT(progress.infoForPlants, ElementsAre(InfoForPlantConstructor()));
    EXPECT_TRUE(progress.DLCProgress.Contains("Level_DLC_Korvesa"));
    EXPECT_EQ(progress.CreativeModeProgresses.size(), 12U);
    EXPECT_FALSE(ProgressFromJson("null", "save"));
}

TEST_F(SaveFile, AnOlderVersionGainsOnlyWhatItLacks)
{
    Put(R"({"version":"0.60","currentLevel":"Level_4_New","CreativeModeNewLevels":[3]})");
    {
        const GameHost host(Options());
        const PlayerProgress saved = host.Saved();
        EXPECT_EQ(saved.version, "0.70");
        EXPECT_TRUE(saved.DialogsStart.ValueOr("Level_DLC_Korvesa2", false));
        EXPECT_THAT(saved.CreativeModeNewLevels, ElementsAre(3, 11));
    }

    PlayerProgress played = NewProgress();
    played.DLCProgress["Level_DLC_Korvesa"].Score = 120;
    played.DialogsStart["Level_DLC_Korvesa0"] = false;
    played.CreativeModeProgresses["Level_DLC_Korvesa_CreativeMode"].infoForPlants.emplace_back();
    played.CreativeModeNewLevels = {3};
    PlayerProgress older = played;
    older.version = "0.69";
    Put(ProgressToJson(older));
    EXPECT_TRUE(GameHost(Options()).Saved() == played);
}

TEST_F(SaveFile, OnlyAStoryLevelCanBeTheSavedOne)
{
    for (const std::string level : {"../../etc/passwd", "Menu", "Level_11_New", "Level_2_CreativeMode"}) {
        Put(R"({"version":"0.70","currentLevel":")" + level + "\"}");
        const GameHost host(Options());
        EXPECT_EQ(host.SceneName(), "Level_0_New");
        EXPECT_THAT(host.log.warnings, Contains(testing::HasSubstr(level)));
    }
}

TEST_F(SaveFile, ALevelThatFailsToLoadSaysSoAndLeavesItAlone)
{
    const std::string text = R"({"version":"0.70","currentLevel":"Level_4_New"})";
    Put(text);
    support::GameOptions options = Options();
    options.room = [](engine::Entity&) { throw std::runtime_error("no sofa"); };
    EXPECT_THAT([&] { GameHost{options}; },
                testing::ThrowsMessage<std::runtime_error>("Unable to load \"Level_4_New\": no sofa"));
    EXPECT_EQ(Text(), text);
}

} // namespace

} // namespace game
