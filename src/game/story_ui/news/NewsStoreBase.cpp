/*
 * Holds the steps the news sources share: choosing a publisher entry, filling the record in the
 * wanted language, decoding the picture and calling the receivers. The language must be set before
 * an entry is read, as it selects the keys.
 */
#include "game/story_ui/news/NewsStoreBase.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "game/story_ui/news/NewsMarkup.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

/// "title_German", say, where the entry has one, and else "title".
std::string LocalizedKey(const engine::Json& entry, const std::string& contentType, const std::string& language)
{
    const std::string localized = contentType + "_" + language;
    // An empty or null translation counts as missing, so the plain key is used.
    return TextOf(entry, localized).empty() ? contentType : localized;
}

bool IsShown(const engine::Json& entry)
{
    // An unpinned entry is turned down before its tags are read.
    return entry.Get("pinned", false) && std::ranges::count(entry["tags"].AsList<std::string>(), "STEAM") > 0;
}

} // namespace

std::string TextOf(const engine::Json& record, const std::string& key)
{
    const auto member = record.Find(key);
    return member && !member->IsNull() ? member->As<std::string>() : "";
}

void NewsStoreBase::GetNews(const std::string& newLanguage)
{
    // Set before the request, which may deliver within the call.
    SetLanguage(newLanguage);
    GetNews();
}

void NewsStoreBase::Initalize(Callback onSuccess)
{
    genericNews = {};
    onSuccessActions.push_back(std::move(onSuccess));
}

std::optional<std::string> NewsStoreBase::ReadPublisherPost(const std::string& json)
{
    const std::vector<engine::Json> entries = engine::Json::Parse(json, "News")["entries"].Items();
    // The first match in the list's order wins.
    const auto entry = std::ranges::find_if(entries, IsShown);
    if (entry == entries.end())
        return std::nullopt;
    genericNews.title = TextOf(*entry, LocalizedKey(*entry, "title", language));
    genericNews.urlToClick = TextOf(*entry, "url");
    genericNews.content = RichTextFromHtml((*entry)[LocalizedKey(*entry, "excerpt", language)].As<std::string>());
    // A missing path gives an empty string, which differs from the nullopt for no entry.
    return TextOf((*entry)["image"], "path");
}

engine::Sprite NewsStoreBase::GetSpriteFromByteArray(const std::string& bytes)
{
    return SpriteOf([&bytes] { return engine::DecodeImage(bytes, kLargestPicture); });
}

engine::Sprite NewsStoreBase::SpriteOf(const std::function<std::optional<engine::Image>()>& decode)
{
    try {
        std::optional<engine::Image> image = decode();
        // No image without an exception gives an empty sprite and no log entry.
        return image ? engine::Sprite(std::make_shared<const engine::Image>(std::move(*image))) : engine::Sprite();
    } catch (const std::runtime_error& refused) {
        engine::Log::Warning(std::string("The news comes without its picture. ") + refused.what() + ".");
        return {};
    }
}

void NewsStoreBase::Deliver() const
{
    // The list is kept after delivery. A receiver must not call Initalize on this store, since
    // adding to the list can invalidate this loop.
    for (const Callback& onSuccess : onSuccessActions)
        if (onSuccess)
            onSuccess(genericNews);
}

} // namespace game
