#pragma once

#include "engine/render/ImageCodec.h"
#include "game/story_ui/news/INewsStore.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Json;
}

namespace game {

/// What the news sources share: the record that is being filled, and those who wait for it.
class NewsStoreBase : public INewsStore {
public:
    using INewsStore::GetNews;
    void GetNews(const std::string& newLanguage) final;
    void SetLanguage(const std::string& newLanguage) final { language = newLanguage; }
    void Initalize(Callback onSuccess) final;

protected:
    /// Fills the record's texts from the chosen entry of a list in the publisher's form, and returns the path of its
    /// picture; nothing when no entry qualifies. Throws for a text that is not such a list.
    std::optional<std::string> ReadPublisherPost(const std::string& json);
    /// A post's picture is the panel's size or a little larger; one of many megapixels only takes memory and time.
    static constexpr engine::ImageLimits kLargestPicture{.side = 4096, .pixels = std::int64_t(1) << 22};

    /// Bytes that are no picture, or a picture beyond the limit, give an empty one.
    static engine::Sprite GetSpriteFromByteArray(const std::string& bytes);
    /// The picture that `decode` gives, or an empty one when it throws, which is logged.
    static engine::Sprite SpriteOf(const std::function<std::optional<engine::Image>()>& decode);
    void Deliver() const;

    GenericNews genericNews;
    std::vector<Callback> onSuccessActions;
    std::string language;
};

/// A text member of a service's answer; empty when it is absent or null.
std::string TextOf(const engine::Json& record, const std::string& key);

} // namespace game
