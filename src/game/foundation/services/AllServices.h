#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/services/IService.h"

#include <memory>
#include <vector>

namespace game {

/// The running game's services, one for each type: `AllServices::Single<ICoinService>()->AddCoin(1)`. The container
/// owns them, and the slots read as empty again once it is gone.
class AllServices {
public:
    /// Empty when nothing is registered under that type.
    template <std::derived_from<IService> Service>
    static engine::Ref<Service> Single()
    {
        return slot<Service>;
    }

    /// Takes the place of any earlier one. The service is somebody else's to keep alive.
    template <std::derived_from<IService> Service>
    static void RegisterSingle(Service& service)
    {
        slot<Service> = service;
    }

    /// Makes an Implementation, keeps it, and registers it as the Service.
    template <typename Service, typename Implementation = Service, typename... Args>
    void Emplace(Args&&... args)
    {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        RegisterSingle<Service>(*service);
        owned.push_back(std::move(service));
    }

private:
    template <typename Service>
    static inline engine::Ref<Service> slot;

    std::vector<std::unique_ptr<IService>> owned;
};

} // namespace game
