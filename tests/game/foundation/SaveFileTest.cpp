/*
 * Checks how progress gets into the save file and back, down to the single steps of a write. The
 * fixture gives each test its own folder and a FailingFiles, which Options hands to the game. A
 * test usually puts a text at the path, starts a GameHost, which loads it during construction, and
 * then looks at the file, the folder and the log. The file system object is shared with the
 * running game, so a test can make a step fail or hook into it at any time.
 */
#include "engine/core/Json.h"
#include "engine/core/Refusal.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/story_ui/widgets/SaveNoticeUI.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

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
    /// The error of every read, if any.
    std::optional<std::errc> readError;
    // Names the step to fail; left empty it fails none, as no step has an empty name.
    std::string failingStep;
    std::vector<std::string> steps;
    /// What a kill before each step would have left at the save's path.
    std::function<void()> beforeStep = [] {};

    std::string Read(const std::string& path) override
    {
        if (readError)
            throw std::system_error(std::make_error_code(*readError), "cannot read " + path);
        return FileSystem::Read(path);
    }

private:
    void Write(const std::string& path, std::string_view text) override
    {
        // Half the text reaches the file before the step is announced, so a failure or a look at
        // that moment finds a torn file. The whole text follows only if the step passes.
        FileSystem::Write(path, text.substr(0, text.size() / 2));
        Step("write");
        FileSystem::Write(path, text);
    }
    void Sync(const std::string& path) override { Step(path.ends_with(".tmp") ? "sync file" : "sync folder"); }
    void Rename(const std::string& from, const std::string& to) override
    {
        // A source ending in .tmp is a finished write taking its place; any other is a damaged
        // save being moved away. The step comes before the real rename, so when it fails both
        // files stay as they were.
        Step(from.ends_with(".tmp") ? "rename" : "set aside");
        FileSystem::Rename(from, to);
    }

    void Step(const std::string& step)
    {
        // Runs before the step is recorded, so a hook sees how many were announced earlier: 0 at
        // the first, 1 at the second.
        beforeStep();
        steps.push_back(step);
        if (step == failingStep)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
};

class SaveFile : public testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // host starts; binary mode keeps its bytes exact.
    void Put(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    /// What the folder holds, by name.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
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
    // Both ends are compared character by character, which fixes the order of the members and the
    // short form of numbers: the float 0.3 is written as 0.3, without the further digits of its
    // binary value.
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
    // These values are easily changed on the way: 1/3 needs all the digits of a float, and the
    // string has a quote, a backslash, control characters and letters outside ASCII. The maps
    // nearby are filled out of key order, so that sorting them would show in the text.
    progress.movableItems = {{"1.5-23", 1e20F, 16777216, 1 / 3.0F, 90, true, true, true, 3, "a\"b\\c\n\x01 ёж"}};
    progress.PlantsOnButton = {{7, "z"}, {-2, "a"}};
    progress.userCollection = {{"z", "1"}, {"a", "2"}};
    progress.TasksOnLevel = {true, false, true};
    progress.DLCProgress["Level_DLC_Korvesa"].BoxesOnLevel = {{"b", 2}, {"a", 1}};
    Put(ProgressToJson(progress));

    const GameHost host(Options());
    EXPECT_TRUE(host.Progress() == progress);
    // Floats count -0.0 and 0.0 as equal, so a lost sign could pass the comparison above, and only
    // the text would reveal it.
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
        // The rename is what makes the new text the save. If it or an earlier step fails, the file
        // keeps the new game's 3 coins; if only the folder's sync fails, the 50 are already in
        // place. That case has to stay last, or the others would start from 50.
        EXPECT_EQ(host.Saved().Coins, step == "sync folder" ? 50 : 3) << step;
        EXPECT_THAT(host.log.errors, ElementsAre(StartsWith("Unable to save data safely due to: "))) << step;
        EXPECT_THAT(Names(), ElementsAre("player-progress.json")) << step;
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
    // In turn: empty, cut short, a wrong type, no object, a number out of range, a key that is no
    // integer, nesting deep enough to exhaust a recursive reader, two forms of comment, which JSON
    // lacks, and a byte order mark.
    const std::vector<std::string> damaged{"",
                                           R"({"Coins":9)",
                                           R"({"Coins":"9"})",
                                           "[]",
                                           R"({"Score":1e99})",
                                           R"({"PlantsOnButton":{"x":"y"}})",
                                           std::string(100000, '['),
                                           R"({"Coins":9} // a note)",
                                           R"({/* a note */"Coins":9})",
                                           "\xEF\xBB\xBF{\"Coins\":9}"};
    for (const std::string& text : damaged) {
        Put(text);
        const GameHost host(Options());
        EXPECT_THAT(host.log.errors, ElementsAre(StartsWith("Failed to load data due to: ")));
        EXPECT_TRUE(host.Saved() == NewProgress());
    }
    // Each round takes the next number, so the copies run from .damaged-1 to .damaged-10, and all
    // of them must still hold their own text at the end.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Text(".damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(SaveFile, AFileThatCannotBeReadIsLeftAsItIsAndTheGameSaysSo)
{
    Put(ProgressToJson(NewProgress()));
    const std::string before = Text();
    for (const std::errc error : {std::errc::permission_denied, std::errc::too_many_files_open, std::errc::io_error}) {
        files->readError = error;
        // A failed read says nothing about the content, which may be a good save. So the start is
        // refused, with the reason and the path, whereas damage leads to a copy set aside and a
        // new game.
        EXPECT_THAT([&] { GameHost{Options()}; },
                    testing::ThrowsMessage<engine::Refusal>(testing::AllOf(
                        testing::HasSubstr(std::make_error_code(error).message()), testing::HasSubstr(path))));
        EXPECT_EQ(Text(), before);
        EXPECT_THAT(Names(), ElementsAre("player-progress.json"));
    }
}

TEST_F(SaveFile, OnlyARegularFileIsReadAndNoneAtLength)
{
    files->readError.reset();
    // What is no file is not the game's to set aside, and none of them may hold the start up.
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_THROW(GameHost{Options()}, engine::Refusal);
    std::filesystem::remove(path);
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(GameHost{Options()}, engine::Refusal);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_THROW(GameHost{Options()}, engine::Refusal);
    std::filesystem::remove(path);

    // A file far larger than any save is damaged, and is set aside unread.
    Put("{}");
    std::filesystem::resize_file(path, engine::FileSystem::kLargestFile + 1);
    const GameHost host(Options());
    EXPECT_THAT(host.log.errors, ElementsAre(testing::HasSubstr("so large")));
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged-1"), engine::FileSystem::kLargestFile + 1);
    EXPECT_TRUE(host.Saved() == NewProgress());
}

TEST_F(SaveFile, WritingFollowsLinksAndSharesNoTemporaryFile)
{
    // A copy that stopped midway leaves its temporary file, and a folder by the name that one used.
    support::TemporaryFolder elsewhere;
    const std::string target = elsewhere.Path() + "/kept.json";
    // The target does not exist yet, so the game starts anew, and its first save has to create the
    // file at the far end and leave the link in place.
    std::filesystem::create_symlink(target, path);
    std::filesystem::create_directory(path + ".tmp");
    std::ofstream(path + ".a1b2c3.tmp") << "half a";
    std::ofstream(target + ".a1b2c3.tmp") << "half a";
    const GameHost host(Options());
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(engine::FileSystem().Read(target) == ProgressToJson(host.Progress()));
    EXPECT_FALSE(std::filesystem::exists(target + ".a1b2c3.tmp"));

    // Another writer in the middle of this one's save.
    files->beforeStep = [&, other = true]() mutable {
        // Fires once, when only the write has been announced: this save's temporary file is
        // complete but not yet renamed. The other writer uses a plain FileSystem, so it neither
        // adds steps nor calls this hook again. The interrupted save renames last, and its 41
        // coins win.
        if (files->steps.size() == 1 && std::exchange(other, false))
            engine::FileSystem().Replace(path, "the other's");
    };
    // The start has left its own steps here; without clearing them the count would not be 1 when
    // the hook looks.
    files->steps.clear();
    host.Progress().Coins = 41;
    Save();
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
    EXPECT_EQ(host.Saved().Coins, 41);
}

TEST_F(SaveFile, AReadableFileIsMendedToWhatAGameCanReach)
{
    struct Case {
        std::string text;
        std::function<void(PlayerProgress&)> expected;
    };
    const std::vector<Case> cases{
        {"{}", [](PlayerProgress&) {}},
        {R"({"Coins":-5,"LevelStartCoins":-1,"Score":-9,"Language":99,"WindowMode":-1,"MusicVolume":7,)"
         R"("SoundVolume":-1,"OpenedLevels":[-1,3,3,40],"TutorialStep":-2})",
         [](PlayerProgress& progress) {
             // Volume 7 becomes 1 and -1 becomes 0, and of the levels -1, 3, 3 and 40 a single 3
             // remains. Score, Language, WindowMode and TutorialStep are not set here because they
             // end at the new game's 0.
             progress.Coins = progress.LevelStartCoins = 0;
             progress.MusicVolume = 1;
             progress.SoundVolume = 0;
             progress.OpenedLevels = {3};
         }},
        // Stuck in the first room: nothing to place, no choice and no coins.
        {R"({"currentLevel":"Level_0_New","PlantsOnButton_new":[],"PlantButtonCounter":0,)"
         R"("IsSpawnButtonVisible":false,"Coins":0})",
         [](PlayerProgress& progress) { progress.Coins = 0; }},
        // A later level has its choice back.
        {R"({"currentLevel":"Level_5_New","PlantsOnButton_new":[],"PlantButtonCounter":0,)"
         R"("IsSpawnButtonVisible":false})",
         [](PlayerProgress& progress) {
             // The empty list stays empty here, unlike in the first room, where the new game's two
             // entries return; one choice and a visible button are enough to play on.
             progress.currentLevel = "Level_5_New";
             progress.PlantsOnButton_new.clear();
             progress.PlantButtonCounter = 1;
         }},
    };
    for (const Case& mended : cases) {
        SCOPED_TRACE(mended.text);
        Put(mended.text);
        const GameHost host(Options());
        EXPECT_THAT(host.log.errors, testing::IsEmpty());
        PlayerProgress expected = NewProgress();
        mended.expected(expected);
        EXPECT_EQ(ProgressToJson(host.Progress()), ProgressToJson(expected));
    }
}

TEST_F(SaveFile, ThePlayerIsToldOnceOfADamagedFileAndOfEachRunOfFailedSaves)
{
    Put("{broken");
    GameHost host(Options());
    const auto& notice = *engine::Scene::Get().World().FindInChildren<SaveNoticeUI>(engine::Search::IncludeInactive);
    const auto shown = [&notice] { return notice.card->entity().IsActive() ? notice.text->Key() : ""; };
    // The new game opens with its title, which waits for the player; the notice waits with it.
    host.Wait(notice.seconds + 1);
    EXPECT_EQ(shown(), "Notice.SaveSetAside");
    host.WaitForCurtain();
    EXPECT_EQ(shown(), "Notice.SaveSetAside");
    host.Wait(notice.seconds + 1);
    EXPECT_EQ(shown(), "");

    files->failingStep = "write";
    Save();
    host.Step();
    EXPECT_EQ(shown(), "Notice.SaveFailed");
    host.Wait(notice.seconds + 1);
    Save();
    host.Step();
    EXPECT_EQ(shown(), "") << "told again while the saves still fail";

    // One save that succeeds ends the run of failures, so the next failure is told again,
    // whichever step it happens in.
    files->failingStep.clear();
    Save();
    files->failingStep = "rename";
    Save();
    host.Step();
    EXPECT_EQ(shown(), "Notice.SaveFailed");
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedIsNotOverwritten)
{
    Put("{broken");
    files->failingStep = "set aside";
    const GameHost host(Options());
    // The start would otherwise have put a new game here; with the move refused, this file is
    // still the only copy of what the player had.
    EXPECT_EQ(Text(), "{broken");

    files->failingStep.clear();
    // The save tries the move again and writes the new game only after it has worked.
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
    // A null flag becomes false and keeps its place, whereas the two plant entries come back as a
    // single default one.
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
    // Only the version differs from played. This save already has the add-on's records, so its
    // score of 120, the conversation no longer due and the list without 11 must all stay; the file
    // above lacked them and gained 11.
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
    // Throws while the level is being built. The error has to reach the caller with the level's
    // name in front, and the unchanged text shows that nothing is saved before the room stands.
    options.room = [](engine::Entity&) { throw std::runtime_error("no sofa"); };
    EXPECT_THAT([&] { GameHost{options}; },
                testing::ThrowsMessage<std::runtime_error>("Unable to load \"Level_4_New\": no sofa"));
    EXPECT_EQ(Text(), text);
}

} // namespace

} // namespace game
