/*
 * Checks how news posts are fetched, turned into rich text and shown, and that addresses or file
 * names inside a post cannot lead outside the web or the news folder. Tests of the remote stores
 * script answers on a loopback server, call Request to build a store pointed at it, and usually
 * call Finish to play frames until a post or an info log line appears. Posts collect in the
 * fixture's delivered list. The address table is shared by the picture test and the panel test, so
 * a new row is tried both as a download and as a link.
 */
#include "engine/core/Content.h"
#include "engine/text/Pattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/story_ui/news/FileBasedNewsStore.h"
#include "game/story_ui/news/NewsMarkup.h"
#include "game/story_ui/news/QuillmereApiNewsStore.h"
#include "game/story_ui/news/SteamNewsStore.h"
#include "game/story_ui/news/UIDisplayNews.h"
#include "support/GameHost.h"
#include "support/ImageBomb.h"
#include "support/LoopbackServer.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace game {

namespace {

using support::LoopbackServer;

// Title of the post that the tests expect when a remote answer cannot be used.
const std::string kShippedTitle = "Welcome to Verdalia";
const std::string kPublisherPath = "/api/collections/get/VerdaliaNews";
// The appid here has to match the storeAppId given in Request, since the server's answer is
// registered under this exact path.
const std::string kStorePath = "/ISteamNews/GetNewsForApp/v2/?appid=7&count=999";

// The store has to pass over two decoys to reach "Spring": an entry that is not pinned, and a
// pinned one whose tag is "steam" in lower case. Both arguments go into the JSON unescaped, so
// they must not contain quotes, backslashes or control characters.
std::string Post(const std::string& picture, const std::string& excerpt = "<em>Hello</em>")
{
    return R"({"entries": [{"pinned": false}, {"pinned": true, "tags": ["steam"]}, {"pinned": true, "tags": ["STEAM"],
        "title": "Spring", "title_German": "Frühling", "excerpt": ")" +
           excerpt + R"(", "image": {"path": ")" + picture + R"("}}]})";
}

/// Addresses that a post may carry, and whether the game may open or fetch them. "{host}" stands for a server.
struct Address {
    std::string text;
    bool web;
};

// Rows marked true have an http or https scheme in any letter case, two slashes and a host. The
// others vary one thing at a time, such as a missing slash, an empty host, a longer scheme name,
// or a space or control character somewhere in the address.
const std::vector<Address> kAddresses{
    {"https://{host}/p", true},
    {"http://{host}/p", true},
    {"HTTP://{host}/p", true},
    {"Https://{host}/p?a=b#c", true},
    {"javascript:alert(1)", false},
    {"JavaScript://{host}/%0aalert(1)", false},
    {"file:///etc/passwd", false},
    {"FILE://{host}/etc/passwd", false},
    {"data:text/html,<b>x</b>", false},
    {"{host}/p", false},
    {"//{host}/p", false},
    {"/p", false},
    {"../p", false},
    {"p.jpg", false},
    {"http:{host}/p", false},
    {"http:/{host}/p", false},
    {"https:///etc/passwd", false},
    {"http://", false},
    {"httpx://{host}/p", false},
    {"https-other://{host}/p", false},
    {"https://{host}/p --help", false},
    {" https://{host}/p", false},
    {"https://{host}/p\n", false},
    {"https://{host}/\tp", false},
    {"https://{host}/\x7fp", false},
    {"", false},
};

std::string At(const Address& address, const std::string& host)
{
    return engine::ReplaceAll(address.text, "{host}", host);
}

/// As a JSON string's inside.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char character : text)
        if (static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\')
            escaped += "\\u00" + std::string{"0123456789abcdef"[character >> 4], "0123456789abcdef"[character & 15]};
        else
            escaped += character;
    return escaped;
}

TEST(NewsMarkup, BothMarkupsBecomeRichText)
{
    // The picture goes with its address, the link keeps its text but loses its target, and the
    // empty brackets stay. Each line break comes out as two newlines, whether or not it had a
    // carriage return.
    EXPECT_EQ(RichTextFromStoreMarkup("[img]a.png[/img][h3]Hi[/h3]\r\n[list][*][b]x[/b][url=y]z[/url][]\n"),
              "<b><size=25>Hi</size></b>\n\n<b>x</b>z[]\n\n");
    EXPECT_EQ(RichTextFromHtml("<ul><li><a href=\"u\">a</a></li></ul>\r\n\r\nb<br>c [gone] \n"),
              "<style=\"List\"><style=DefaultLink\"><link=\"u\">a</link></style></style>\nbc");
    // A bracketed run of about a million letters must be removed without trouble, and bytes that
    // are not valid UTF-8 must pass through unchanged.
    EXPECT_EQ(RichTextFromHtml("\xff[" + std::string(1 << 20, 'a') + "]\xc3"), "\xff\xc3");
}

class NewsTest : public testing::Test {
protected:
    // Replaces any earlier store before clearing delivered, so results from the previous request
    // are not counted. The server and limits are read here, so a test changes them before calling
    // this. Info lines are cleared because Finish waits on them, while warnings and errors pile up
    // through the test.
    template <typename Store>
    void Request(const std::string& language = "")
    {
        store = std::make_unique<Store>(NewsSettings{.storeHost = server->Host(),
                                                     .storePictureHost = server->Host(),
                                                     .storeAppId = "7",
                                                     .storePostId = "2",
                                                     .publisherHost = server->Host(),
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
        // The loop has no other exit condition, so a request that fails without delivering a post
        // must at least log an info line.
        while (delivered.empty() && host.log.infos.empty())
            host.Step();
    }

    /// A game fetches an address once, so an address that is to answer otherwise needs a server of its own.
    void NewServer() { server = std::make_unique<LoopbackServer>(); }

    // Members are destroyed in reverse order, so the store goes before the server and the host
    // that it works with.
    support::TestHost host;
    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
    // 1 << 18 is 262144 bytes, which has to leave room for the sample picture as well as for the
    // posts.
    engine::DownloadLimits limits{.bytes = 1 << 18};
    std::unique_ptr<INewsStore> store;
    std::vector<GenericNews> delivered;
};

TEST_F(NewsTest, ThePublishersPinnedPostArrivesWithItsPicture)
{
    server->Answer(kPublisherPath, LoopbackServer::Ok(Post("a/b.jpg")));
    // The post names its picture as "a/b.jpg", and the store is expected to look for it below
    // /storage/uploads/.
    server->Answer("/storage/uploads/a/b.jpg", LoopbackServer::Ok(engine::Content::Read("News/NewsImage.jpg")));
    Request<QuillmereApiNewsStore>("German");
    Finish();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].title, "Frühling");
    EXPECT_EQ(delivered[0].content, "<i>Hello</i>");
    EXPECT_TRUE(delivered[0].newsSprite);
}

TEST_F(NewsTest, APostIsFetchedOnceHoweverOftenItIsAskedForButAFailureIsAskedAgain)
{
    // The failed answer must not be remembered, or the good one registered next for the same path
    // would not be asked for.
    server->Answer(kPublisherPath, "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n");
    Request<QuillmereApiNewsStore>();
    Finish();
    EXPECT_EQ(delivered.at(0).title, kShippedTitle);

    server->Answer(kPublisherPath, LoopbackServer::Ok(Post("a/b.jpg")));
    server->Answer("/storage/uploads/a/b.jpg", LoopbackServer::Ok(engine::Content::Read("News/NewsImage.jpg")));
    // As in each new room, and once more in another language.
    for (const char* language : {"German", "German", "French"}) {
        Request<QuillmereApiNewsStore>(language);
        Finish();
        ASSERT_EQ(delivered.size(), 1);
        // The post has no French title, so French gets the plain one. The language is chosen anew
        // from the remembered post on each request.
        EXPECT_EQ(delivered[0].title, language == std::string("German") ? "Frühling" : "Spring");
        EXPECT_TRUE(delivered[0].newsSprite);
    }
    // One request for the failed post, one for the good post and one for its picture. The second
    // and third rounds add none.
    EXPECT_EQ(server->Requests(), 3);
}

TEST_F(NewsTest, APictureThatClaimsTooManyPixelsIsLeftOutAndThePostComesAtOnce)
{
    server->Answer(kPublisherPath, LoopbackServer::Ok(Post("big.jpg")));
    // 20000 by 20000 is 400 million pixels, so the picture has to be refused on its claimed size,
    // quickly and with a warning, while the post itself still arrives.
    server->Answer("/storage/uploads/big.jpg",
                   LoopbackServer::Ok(support::ImageBomb(engine::Content::Read("News/NewsImage.jpg"), 20000, 20000)));
    const auto start = std::chrono::steady_clock::now();
    Request<QuillmereApiNewsStore>();
    Finish();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].title, "Spring");
    EXPECT_FALSE(delivered[0].newsSprite);
    EXPECT_THAT(host.log.warnings, testing::ElementsAre(testing::HasSubstr("20000×20000")));
}

TEST_F(NewsTest, TheStoresPostTakesItsLastPictureAndOnlyFromTheWeb)
{
    const auto answer = [this](const std::string& contents) {
        NewServer();
        server->Answer("/steamcommunity/public/images/clans/b", LoopbackServer::Ok("not a picture"));
        server->Answer(kStorePath,
                       LoopbackServer::Ok(
                           R"({"appnews": {"newsitems": [{"gid": "1"}, {"gid": "2", "title": "Two", "contents": ")" +
                           contents + R"("}]}})"));
        Request<SteamNewsStore>();
        Finish();
    };
    // The picture wanted is b, the last one before the ~~~ marker, with the placeholder replaced
    // by the clan image path. Choosing a or c would give an address without a scheme, which is
    // refused and delivers nothing. The bytes served for b are no picture, yet the text is still
    // delivered.
    answer("[img]a[/img][img]{STEAM_CLAN_IMAGE}/b[/img][b]x[/b]~~~[img]c[/img]");
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].content, "<b>x</b>");

    // The file exists, so it is the scheme that stops it. Nothing is delivered, not even the
    // shipped post, and Finish returns on the logged refusal.
    answer("[img]file://" + engine::Content::Root() + "/News/NewsImage.jpg[/img]~~~");
    EXPECT_TRUE(delivered.empty());

    answer("no marker");
    EXPECT_EQ(delivered.at(0).title, kShippedTitle);
    // Errors are not cleared between requests, so this also shows that the two earlier answers
    // logged none.
    EXPECT_THAT(host.log.errors, testing::ElementsAre("Cant find '~~~'"));
}

TEST_F(NewsTest, EveryBadAnswerFallsBackOnTheShippedPost)
{
    // Shortens the wait for the last case, where the server stays silent and only the time limit
    // can end the request.
    limits.time = std::chrono::milliseconds(500);
    const std::optional<std::string> stall;
    for (const auto& answer : std::initializer_list<std::optional<std::string>>{
             "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n",
             "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
             "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{", "", LoopbackServer::Ok("<html>"),
             LoopbackServer::Ok(R"({"entries": [{"pinned": true}]})"),
             LoopbackServer::Ok(Post("a", std::string(limits.bytes, 'a'))), stall}) {
        NewServer();
        server->Answer(kPublisherPath, answer);
        Request<QuillmereApiNewsStore>();
        Finish();
        ASSERT_EQ(delivered.size(), 1);
        EXPECT_EQ(delivered[0].title, kShippedTitle);
    }
}

TEST_F(NewsTest, AStalledDownloadLetsFramesRunAndGoesWithItsSource)
{
    server->Answer(kPublisherPath, std::nullopt);
    Request<QuillmereApiNewsStore>();
    host.Step(50);
    // Destroys the store while its request is still pending. The frames played afterwards would
    // show a callback that outlived it.
    store.reset();
    host.Step(2);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(NewsTest, TheLocalPicturesNameCannotLeaveTheFolder)
{
    const support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/News");
    // The picture is real and lies one level above News, so a name that climbed out of the folder
    // would load it and give the post a sprite.
    std::filesystem::copy(engine::Content::Root() + "/News/NewsImage.jpg", folder.Path() + "/secret.jpg");
    for (const char* path : {"../secret.jpg", "..", "x/../../secret.jpg"}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the store reads it.
        std::ofstream(folder.Path() + "/News/News.json") << Post(path);
        FileBasedNewsStore local(folder.Path());
        local.Initalize([this](const GenericNews& news) { delivered = {news}; });
        // The local store delivers before this call returns, so no frames need to be played.
        local.GetNews();
        EXPECT_EQ(delivered.at(0).title, "Spring");
        EXPECT_FALSE(delivered.at(0).newsSprite);
    }
}

TEST_F(NewsTest, APictureIsFetchedOnlyFromAWebAddress)
{
    const std::string refusal = "Not an http or https address";
    for (const Address& address : kAddresses) {
        NewServer();
        server->Answer("/p", LoopbackServer::Ok(engine::Content::Read("News/NewsImage.jpg")));
        const std::string picture = At(address, server->Host().substr(std::string("http://").size()));
        SCOPED_TRACE(picture);
        server->Answer(kStorePath, LoopbackServer::Ok(R"({"appnews": {"newsitems": [{"gid": "2", "contents": "[img])" +
                                                      Escaped(picture) + R"([/img]~~~"}]}})"));
        Request<SteamNewsStore>();
        Finish();
        EXPECT_EQ(std::ranges::count(host.log.infos, refusal), address.web ? 0 : 1);
        // The loopback server speaks plain HTTP, so the two https rows pass the address check but
        // their download fails. That leaves the "http" and "HTTP" rows as the ones that deliver a
        // post.
        EXPECT_EQ(!delivered.empty(), address.web && !picture.starts_with("https") && !picture.starts_with("Https"));
    }
}

TEST(NewsPanel, OpensOnlyWebAddressesFromItsLinksAndItsButton)
{
    support::GameHost host({.scene = "Level_1_New"});
    support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
    host.input.Press(engine::Key::Escape);
    host.Wait(1);
    UIDisplayNews& panel = support::Named("News").Get<UIDisplayNews>();
    std::vector<std::string> expected;
    for (const Address& row : kAddresses) {
        const std::string address = At(row, "example.org");
        SCOPED_TRACE(address);
        panel.SetContent(
            {.urlToClick = address,
             .content = RichTextFromHtml("<a href=\"" + address + "\">MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM</a>"),
             .title = "Links"});
        host.Step();
        EXPECT_TRUE(player.Click(panel.scrollView->entity()));
        EXPECT_TRUE(player.Click(panel.button->entity()));
        host.Wait(0.5F);
        if (row.web)
            expected.insert(expected.end(), 2, address);
    }
    EXPECT_EQ(host.platform.openedLinks, expected);
}

} // namespace

} // namespace game
