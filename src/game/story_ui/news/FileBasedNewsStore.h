#pragma once

#include "game/story_ui/news/NewsStoreBase.h"

namespace game {

/// The post that ships with the game. It delivers within the call that asks for it.
class FileBasedNewsStore final : public NewsStoreBase {
public:
    /// `fileDomain` is the folder that holds "News".
    explicit FileBasedNewsStore(std::string fileDomain) : fileDomain(std::move(fileDomain)) {}

    using NewsStoreBase::GetNews;
    void GetNews() override;
    /// Takes over from a web source that has failed.
    void RerouteActions(const std::vector<Callback>& actions, const std::string& newLanguage);

private:
    std::string Read(const std::string& filename) const;
    void SetImage(const std::string& path);

    std::string fileDomain;
};

} // namespace game
