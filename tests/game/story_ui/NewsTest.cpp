#include "engine/core/Content.h"
#include "game/story_ui/news/FileBasedNewsStore.h"
#include "game/story_ui/news/NewsMarkup.h"
#include "game/story_ui/news/QuillmereApiNewsStore.h"
#include "game/story_ui/news/SteamNewsStore.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace game {

namespace {

using support::LoopbackServer;

const std::string kShippedTitle = "Welcome to Verdalia";
const std::string kPublisherPath = "/api/collections/get/VerdaliaNews";
const std::string kStorePath = "/ISteamNews/GetNewsForApp/v2/?appid=7&count=999";

std::string Post(const std::string& picture, const std::string& excerpt = "<em>Hello</em>")
{
    return R"({"entries": [{"pinned": false}, {"pinned": true, "tags": ["steam"]}, {"pinned": true, "tags": ["STEAM"],
        "title": "Spring", "title_German": "Frühling", "excerpt": ")" +
           excerpt + R"(", "image": {"path": ")" + picture + R"("}}]})";
}

TEST(NewsMarkup, BothMarkupsBecomeRichText)
{
    EXPECT_EQ(RichTextFromStoreMarkup("[img]a.png[/img][h3]Hi[/h3]\r\n[list][*][b]x[/b][url=y]z[/url][]\n"),
              "<b><size=25>Hi</size></b>\n\n<b>x</b>z[]\n\n");
    EXPECT_EQ(RichTextFromHtml("<ul><li><a href=\"u\">a</a></li></ul>\r\n\r\nb<br>c [gone] \n"),
              "<style=\"List\"><style=DefaultLink\"><link=\"u\">a</link></style></style>\nbc");
    EXPECT_EQ(RichTextFromHtml("\xff[" + std::string(1 << 20, 'a') + "]\xc3"), "\xff\xc3");
}

class NewsTest : public testing::Test {
protected:
    template <typename Store>
    void Request(const std::string& language = "")
    {
        store = std::make_unique<Store>(NewsSettings{.storeHost = server.Host(),
                                                     .storePictureHost = server.Host(),
                                                     .storeAppId = "7",
                                                     .storePostId = "2",
                                                     .publisherHost = server.Host(),
                                                     .fileDomain = engine::Content::Root(),
                                                     .limits = limits});
        delivered.clear();
        host.log.infos.clear();
        store->Initalize([this](const GenericNews& news) { delivered.push_back(news); });
        store->GetNews(language);
    }

    /// The server runs in real time, so frames are played until something has come of the request.
    void Finish()
    {
        while (delivered.empty() && host.log.infos.empty())
            host.Step();
    }

    support::TestHost host;
    LoopbackServer server;
    engine::DownloadLimits limits{.bytes = 1 << 18};
    std::unique_ptr<INewsStore> store;
    std::vector<GenericNews> delivered;
};

TEST_F(NewsTest, ThePublishersPinnedPostArrivesWithItsPicture)
{
    server.Answer(kPublisherPath, LoopbackServer::Ok(Post("a/b.jpg")));
    server.Answer("/storage/uploads/a/b.jpg", LoopbackServer::Ok(engine::Content::Read("News/NewsImage.jpg")));
    Request<QuillmereApiNewsStore>("German");
    Finish();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].title, "Frühling");
    EXPECT_EQ(delivered[0].content, "<i>Hello</i>");
    EXPECT_TRUE(delivered[0].newsSprite);
}

TEST_F(NewsTest, TheStoresPostTakesItsLastPictureAndOnlyFromTheWeb)
{
    const auto answer = [this](const std::string& contents) {
        server.Answer(kStorePath,
                      LoopbackServer::Ok(
                          R"({"appnews": {"newsitems": [{"gid": "1"}, {"gid": "2", "title": "Two", "contents": ")" +
                          contents + R"("}]}})"));
        Request<SteamNewsStore>();
        Finish();
    };
    server.Answer("/steamcommunity/public/images/clans/b", LoopbackServer::Ok("not a picture"));
    answer("[img]a[/img][img]{STEAM_CLAN_IMAGE}/b[/img][b]x[/b]~~~[img]c[/img]");
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].content, "<b>x</b>");

    answer("[img]file://" + engine::Content::Root() + "/News/NewsImage.jpg[/img]~~~");
    EXPECT_TRUE(delivered.empty());

    answer("no marker");
    EXPECT_EQ(delivered.at(0).title, kShippedTitle);
    EXPECT_THAT(host.log.errors, testing::ElementsAre("Cant find '~~~'"));
}

TEST_F(NewsTest, EveryBadAnswerFallsBackOnTheShippedPost)
{
    limits.time = std::chrono::milliseconds(500);
    const std::optional<std::string> stall;
    for (const auto& answer : std::initializer_list<std::optional<std::string>>{
             "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n",
             "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
             "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{", "", LoopbackServer::Ok("<html>"),
             LoopbackServer::Ok(R"({"entries": [{"pinned": true}]})"),
             LoopbackServer::Ok(Post("a", std::string(limits.bytes, 'a'))), stall}) {
        server.Answer(kPublisherPath, answer);
        Request<QuillmereApiNewsStore>();
        Finish();
        ASSERT_EQ(delivered.size(), 1);
        EXPECT_EQ(delivered[0].title, kShippedTitle);
    }
}

TEST_F(NewsTest, AStalledDownloadLetsFramesRunAndGoesWithItsSource)
{
    server.Answer(kPublisherPath, std::nullopt);
    Request<QuillmereApiNewsStore>();
    host.Step(50);
    store.reset();
    host.Step(2);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(NewsTest, TheLocalPicturesNameCannotLeaveTheFolder)
{
    const support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/News");
    std::filesystem::copy(engine::Content::Root() + "/News/NewsImage.jpg", folder.Path() + "/secret.jpg");
    for (const char* path : {"../secret.jpg", "..", "x/../../secret.jpg"}) {
        std::ofstream(folder.Path() + "/News/News.json") << Post(path);
        FileBasedNewsStore local(folder.Path());
        local.Initalize([this](const GenericNews& news) { delivered = {news}; });
        local.GetNews();
        EXPECT_EQ(delivered.at(0).title, "Spring");
        EXPECT_FALSE(delivered.at(0).newsSprite);
    }
}

} // namespace

} // namespace game
