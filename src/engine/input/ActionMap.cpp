/*
 * Builds groups of input actions from the bindings in a content file. The constructor looks its
 * entry up in a catalogue that is shared by the whole process, then makes InputActions of its own
 * from it. Enable and Disable reach those through Actions.
 */
#include "engine/input/ActionMap.h"

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"
#include "engine/input/Binding.h"

namespace engine {
namespace {

using BindingsByAction = std::map<std::string, std::vector<Binding>>;
using Catalogue = std::map<std::string, BindingsByAction>;

Catalogue ReadCatalogue(const std::string& file)
{
    const Json json = Json::Load(file);
    Catalogue catalogue;
    for (const auto& [mapName, map] : json.Members())
        for (const auto& [actionName, bindings] : map.Members())
            for (const Json& binding : bindings.Items())
                catalogue[mapName][actionName].emplace_back(binding);
    json.RejectUnreadKeys();
    return catalogue;
}

const Catalogue& CatalogueIn(const std::string& file)
{
    // A file is parsed once in the process, so later changes on disk go unseen. If reading throws,
    // nothing is stored and the next call tries again.
    static std::map<std::string, Catalogue> cache;
    if (!cache.contains(file))
        cache.emplace(file, ReadCatalogue(file));
    return cache.at(file);
}

} // namespace

ActionMap::ActionMap(std::string fileName, std::string mapName) : file(std::move(fileName)), name(std::move(mapName))
{
    const Catalogue& catalogue = CatalogueIn(file);
    if (!catalogue.contains(name))
        throw ContentError(file, name, "is missing");
    for (const auto& [actionName, bindings] : catalogue.at(name))
        actions.try_emplace(actionName, bindings);
}

void ActionMap::Enable()
{
    for (InputAction* action : Actions())
        action->Enable();
}

void ActionMap::Disable()
{
    for (InputAction* action : Actions())
        action->Disable();
}

InputAction& ActionMap::Action(const std::string& actionName)
{
    const auto found = actions.find(actionName);
    if (found == actions.end())
        throw ContentError(file, name + "." + actionName, "is missing");
    return found->second;
}

std::vector<InputAction*> ActionMap::Actions()
{
    // These point at the elements of `actions` themselves, so they must not outlive it.
    std::vector<InputAction*> all;
    for (auto& [actionName, action] : actions)
        all.push_back(&action);
    return all;
}

} // namespace engine
