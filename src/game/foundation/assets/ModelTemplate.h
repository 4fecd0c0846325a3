#pragma once

#include "engine/model/Model.h"

#include <functional>
#include <memory>
#include <optional>

namespace game {

/// A model that is made when first needed and kept for as long as anything shows it. Copies share it.
class ModelTemplate {
public:
    using Maker = std::function<engine::Model()>;

    ModelTemplate() = default;
    explicit ModelTemplate(Maker maker);

    explicit operator bool() const { return state != nullptr; }
    /// Must not be empty. The reference holds until ForgetUnused.
    const engine::Model& Get() const;

    /// Lets go of the models whose meshes nothing else holds, such as those of the skins that a closed card showed,
    /// which are made again when next needed.
    static void ForgetUnused();

private:
    struct State {
        Maker maker;
        std::optional<engine::Model> model;
    };

    std::shared_ptr<State> state;
};

} // namespace game
