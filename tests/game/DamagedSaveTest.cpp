#include "engine/files/FileSystem.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/ProgressJson.h"
#include "support/GameHost.h"
#include "support/RandomHands.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using support::GameHost;

/// A game in a real room, whose save has something in every list.
class DamagedSave : public testing::TestWithParam<std::string> {
protected:
    static support::GameOptions Played()
    {
        const std::string skin = Assets::PlantOf(PlantName::Pilea).variantsList[0].GUID;
        PlayerProgress progress = support::QuietProgress();
        progress.infoForPlants = {{.hasVariant = true, .itemGUID = skin},
                                  {.worldPositionX = 2, .hasVariant = true, .itemGUID = skin}};
        for (int level = 0; level < Levels::kCount; ++level)
            if (Levels::CreativeScene(level) == GetParam())
                progress.CreativeModeProgresses[GetParam()].infoForPlants = progress.infoForPlants;
            else
                progress.CreativeModeProgresses[Levels::CreativeScene(level)] = {};
        return {.scene = GetParam(), .progress = progress};
    }

    /// The file is either taken as it is, or named in the log and kept aside. Either way the game can be played.
    void StartFrom(const std::string& text)
    {
        host.log.errors.clear();
        files.Replace(host.SavePath(), text);
        host.KillAndRestart();
        if (!host.log.errors.empty()) {
            EXPECT_THAT(host.log.errors, testing::ElementsAre(testing::HasSubstr(host.SavePath())));
            EXPECT_EQ(files.Read(host.SavePath() + ".damaged-" + std::to_string(++setAside)), text);
            host.log.errors.clear();
        }
        support::RandomHands hands(host, text.size());
        for (int event = 0; event < 40; ++event)
            hands.Act();
        hands.LetGo();
        host.platform.OnCloseRequested.Raise();
        EXPECT_NO_THROW(host.Saved());
        EXPECT_THAT(host.log.errors, testing::IsEmpty());
    }

    engine::FileSystem files;
    GameHost host{Played()};
    const std::string whole = files.Read(host.SavePath());
    int setAside = 0;
};

/// Gives the value to every member that is a number of the one kind: whole, or with a decimal point.
std::string WithNumbers(std::string text, bool whole, const std::string& value)
{
    for (std::size_t at = text.find("\":"); at != std::string::npos; at = text.find("\":", at)) {
        at += 2;
        const std::string number = text.substr(at, text.find_first_not_of("-+.0123456789eE", at) - at);
        if (!number.empty() && (number.find('.') == std::string::npos) == whole)
            text.replace(at, number.size(), value);
    }
    return text;
}

TEST_P(DamagedSave, WithAbsurdNumbersBreaksNothing)
{
    for (const std::string value : {"2147483647", "-2147483648", "9999"}) {
        SCOPED_TRACE(value);
        StartFrom(WithNumbers(whole, true, value));
    }
    for (const std::string value : {"3e38", "-1e9", "1e999"}) {
        SCOPED_TRACE(value);
        StartFrom(WithNumbers(whole, false, value));
    }
}

TEST_P(DamagedSave, CutShortOrWithChangedBytesBreaksNothing)
{
    std::mt19937 random(1);
    StartFrom(whole.substr(0, random() % whole.size()));
    // Letters and digits, so that the file still parses: its names, GUIDs and numbers are what is wrong.
    for (const unsigned oneIn : {400U, 60U}) {
        SCOPED_TRACE(oneIn);
        std::string text = whole;
        for (std::size_t at = 1; at < text.size(); ++at)
            if (std::isupper(text[at]) != 0 && random() % oneIn == 0)
                text[at] = 'x';
            else if (std::isdigit(text[at]) != 0 && random() % oneIn < 10)
                text[at] = static_cast<char>('1' + random() % 9);
        StartFrom(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DamagedSave, testing::Values("Level_8_New", "Level_2_CreativeMode"),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace game
