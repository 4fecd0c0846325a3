#pragma once

#include "engine/model/Model.h"

#include <functional>
#include <memory>

namespace game {

/// A model that is made when first needed and then kept. Copies share it.
class ModelTemplate {
public:
    using Maker = std::function<engine::Model()>;

    ModelTemplate() = default;
    explicit ModelTemplate(Maker maker) : state(std::make_shared<State>(State{std::move(maker), {}})) {}

    explicit operator bool() const { return state != nullptr; }
    /// Must not be empty.
    const engine::Model& Get() const;

private:
    struct State {
        Maker maker; ///< Dropped once it has run.
        engine::Model model;
    };

    std::shared_ptr<State> state;
};

} // namespace game
