#pragma once

#include "game/foundation/EngineNames.h"
#include "game/story_ui/news/INewsStore.h"
#include "game/story_ui/news/NewsSettings.h"

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

namespace game {

/// The news panel: it asks its source for a post once, and shows it when it arrives.
class UIDisplayNews final : public engine::Component {
public:
    enum class Language { English_Default, Chinese, French, German, Japanese, Korean, Russian, Spanish };

    explicit UIDisplayNews(NewsSettings settings) : settings(std::move(settings)) {}

    Ref<engine::Label> scrollView;
    Ref<engine::Label> header;
    Ref<engine::Picture> newsImage;
    Ref<engine::Button> button;
    Language language = Language::English_Default;

    void SetContent(const GenericNews& news);
    void OnURLButtonClick() const;
    /// Asks again, in that language.
    void CallGetNews(const std::string& languageName) const;

private:
    void OnStart() override;

    NewsSettings settings;
    std::unique_ptr<INewsStore> newsStore;
    std::string urlToClick;
};

} // namespace game
