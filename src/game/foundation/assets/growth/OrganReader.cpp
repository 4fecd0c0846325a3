/*
 * Turns a plant's JSON into finished organs that hold what they bear. Read takes the organs in
 * order: Begin picks a starting draft from a habit or an earlier organ, then Apply lays the file's
 * numbers over it, and after them the skin's. A layer overwrites just what it names, so the order
 * of the layers decides the result. Drafts stay in one map while a read lasts, and later organs
 * look up there what they copy or bear.
 */
#include "game/foundation/assets/growth/OrganReader.h"

namespace game {

using engine::Color;
using engine::Json;

/// An organ while it is being read.
struct OrganReader::Draft {
    // Its own `bearings` stay empty here. Read fills them in on a copy, so that an organ begun
    // with "like" does not get them twice.
    Organ organ;
    Bearing usualBearing; ///< How its habit sets what it bears.
    // Keyed by the name of the organ that is borne, so a later layer changes the bearing that is
    // there instead of adding a second.
    std::map<std::string, Bearing> bearings;
    std::shared_ptr<const Organ> finished;
};

namespace {

enum class Habit { Leaf, Rosette, Stem, Cane, Frond, Vine, Column, Tree, Blossom, Fruit };

template <typename T>
void Take(const Json& json, std::string_view key, T& field)
{
    // The field's present value is the fallback, so a missing key keeps what the habit, the copied
    // organ or an earlier layer has set.
    field = json.Get(key, field);
}

void TakeCount(const Json& json, std::string_view key, int& field, int least)
{
    Take(json, key, field);
    if (field < least)
        json[key].Fail("must be at least " + std::to_string(least));
}

Curve<float> ReadCurve(const Json& json)
{
    Curve<float> curve{json.IsArray() ? json.AsList<float>() : std::vector{json.As<float>()}};
    // Curve reads its first value without looking at the size, so an empty list has to stop here.
    if (curve.values.empty())
        json.Fail("needs at least one number");
    return curve;
}

void Take(const Json& json, std::string_view key, Curve<float>& field)
{
    if (const auto member = json.Find(key))
        field = ReadCurve(*member);
}

void Take(const Json& json, std::string_view key, std::optional<Color>& field)
{
    if (const auto member = json.Find(key))
        field = member->As<Color>();
}

template <typename Map>
const auto& Lookup(const Map& known, const std::string& name, const Json& where)
{
    const auto found = known.find(name);
    // Organs enter the map of drafts only once they are finished. So none can bear itself or a
    // later one, and growing them comes to an end.
    if (found == known.end())
        where.Fail("\"" + name + "\" is not defined before this");
    return found->second;
}

std::vector<Paint> ReadPaints(const Json& json)
{
    using enum Pattern;
    static const std::map<std::string, Pattern> kPatterns{
        {"edge", Edge},   {"midrib", Midrib}, {"veins", Veins}, {"bands", Bands}, {"patches", Patches}, {"dots", Dots},
        {"marks", Marks}, {"centre", Centre}, {"base", Base},   {"tip", Tip},     {"marble", Marble}};
    std::vector<Paint> paints;
    for (const auto& [name, paint] : json.Members()) {
        const auto pattern = kPatterns.find(name);
        if (pattern == kPatterns.end())
            paint.Fail("is not a pattern");
        const auto items = paint.Items();
        // The size is tested first, as there may be no second item to read.
        if (items.size() != 2 || items[1].As<float>() <= 0)
            paint.Fail("must be a colour and an amount above 0");
        paints.push_back({pattern->second, items[0].As<Color>(), items[1].As<float>()});
    }
    return paints;
}

void ApplyShoot(const Json& json, Shoot& shoot)
{
    Take(json, "radius", shoot.radius);
    TakeCount(json, "segments", shoot.segments, 1);
    TakeCount(json, "sides", shoot.sides, 3);
    Take(json, "bend", shoot.bend);
    Take(json, "droop", shoot.droop);
    Take(json, "wander", shoot.wander);
    Take(json, "rim", shoot.rim);
    Take(json, "flatten", shoot.flatten);
    Take(json, "coil", shoot.coil);
    Take(json, "ribs", shoot.ribs);
    Take(json, "nodes", shoot.nodes);
    Take(json, "spines", shoot.spines);
    Take(json, "spineLength", shoot.spineLength);
    Take(json, "tipColor", shoot.tipColor);
    Take(json, "accent", shoot.accent);
}

void ApplyBearing(const Json& json, Bearing& bearing)
{
    // With a count of 0 nothing is borne, which lets a copy or a skin drop a bearing that it would
    // otherwise inherit.
    TakeCount(json, "count", bearing.count, 0);
    TakeCount(json, "whorl", bearing.whorl, 1);
    Take(json, "turn", bearing.turn);
    Take(json, "phase", bearing.phase);
    Take(json, "jitter", bearing.jitter);
    Take(json, "flat", bearing.flat);
    Take(json, "along", bearing.along);
    Take(json, "angle", bearing.angle);
    Take(json, "scale", bearing.scale);
    Take(json, "spread", bearing.spread);
}

void ApplyStalk(const Json& json, Stalk& stalk)
{
    Take(json, "length", stalk.length);
    Take(json, "radius", stalk.radius);
    Take(json, "bend", stalk.bend);
    Take(json, "color", stalk.color);
}

} // namespace

OrganReader::OrganReader(const Json& outlines)
{
    for (const auto& [name, veins] : outlines.Members()) {
        this->outlines[name].values = veins.AsList<engine::Vec3>();
        if (this->outlines[name].values.size() < 3)
            veins.Fail("needs at least three veins");
    }
}

std::shared_ptr<const Organ> OrganReader::Read(const Json& organs, const std::optional<Json>& changes) const
{
    Drafts drafts;
    std::shared_ptr<const Organ> last;
    for (const auto& [name, json] : organs.Members()) {
        Draft draft = Begin(json, drafts);
        Apply(json, draft, drafts);
        // A skin's changes go in before the organ is finished, so later organs that copy or bear
        // this one take them on too. Begin does not see them: a "habit" or "like" among them has
        // no effect.
        if (const auto change = changes ? changes->Find(name) : std::nullopt)
            Apply(*change, draft, drafts);
        Organ organ = draft.organ;
        // The map yields bearings by name, whatever their order in the file. Growing them draws on
        // one run of random numbers, so renaming an organ can change the plant that a seed gives.
        for (const auto& entry : draft.bearings)
            organ.bearings.push_back(entry.second);
        last = draft.finished = std::make_shared<const Organ>(std::move(organ));
        drafts.emplace(name, std::move(draft));
    }
    if (!last)
        organs.Fail("needs at least one organ");
    return last;
}

OrganReader::Draft OrganReader::Begin(const Json& json, const Drafts& earlier)
{
    // The copy takes the whole draft, with its bearings and skin changes, so it needs no habit or
    // shape of its own.
    if (const auto like = json.Find("like"))
        return Lookup(earlier, like->As<std::string>(), *like);

    using enum Habit;
    const auto shoot = [](Shoot body, Bearing usual) { return Draft{{.body = std::move(body)}, std::move(usual)}; };
    switch (json["habit"].AsOneOf<Habit>({{"leaf", Leaf},
                                          {"rosette", Rosette},
                                          {"stem", Stem},
                                          {"cane", Cane},
                                          {"frond", Frond},
                                          {"vine", Vine},
                                          {"column", Column},
                                          {"tree", Tree},
                                          {"blossom", Blossom},
                                          {"fruit", Fruit}})) {
    case Leaf: break;
    case Rosette: return shoot({.segments = 1}, {});
    case Stem: return shoot({.wander = 3}, {});
    case Cane: return shoot({.segments = 1, .sides = 7, .nodes = 4}, {});
    case Frond: return shoot({.segments = 7, .sides = 3}, {.whorl = 2, .turn = 0, .jitter = 0.5F, .flat = true});
    // The droop is shared out over the segments: 520 over 10 is at most 52 degrees at each.
    case Vine: return shoot({.segments = 10, .sides = 3, .droop = 520, .wander = 8, .rim = 0.42F}, {.turn = 180});
    case Column: return shoot({.segments = 8, .sides = 8, .ribs = 8}, {});
    case Tree: return shoot({.segments = 6, .sides = 6, .wander = 4}, {});
    // Five copies stand 72 degrees apart, so a turn of 36 sets each whorl in the gaps of the one
    // before.
    case Blossom: return shoot({.segments = 1}, {.whorl = 5, .turn = 36, .jitter = 0.3F});
    case Fruit: return shoot({.segments = 4, .sides = 7}, {});
    }
    // A new blade's outline is empty, which Curve does not allow. Apply fills it from the shape in
    // this same JSON.
    if (!json.Has("shape"))
        json.Fail("a leaf needs a shape");
    return {{.body = Blade()}};
}

void OrganReader::Apply(const Json& json, Draft& draft, const Drafts& earlier) const
{
    Organ& organ = draft.organ;
    Take(json, "length", organ.length);
    Take(json, "color", organ.color);
    Take(json, "young", organ.young);
    if (const auto hang = json.Find("hang"))
        organ.hang = ReadCurve(*hang);
    if (const auto stalk = json.Find("stalk"))
        ApplyStalk(*stalk, organ.stalk);

    if (auto* blade = std::get_if<Blade>(&organ.body)) {
        // Tested after each layer, so the length may come from a copied organ. A shoot may have
        // none: it then gets no skin, but still bears.
        if (organ.length <= 0)
            json.Fail("a leaf needs a length");
        ApplyBlade(json, *blade);
        return;
    }
    ApplyShoot(json, std::get<Shoot>(organ.body));
    if (const auto bears = json.Find("bears")) {
        for (const auto& [name, numbers] : bears->Members()) {
            // A bearing that is already there keeps its numbers; a new one starts from the habit's
            // usual ones.
            Bearing& bearing = draft.bearings.try_emplace(name, draft.usualBearing).first->second;
            bearing.organ = Lookup(earlier, name, numbers).finished;
            ApplyBearing(numbers, bearing);
        }
    }
}

void OrganReader::ApplyBlade(const Json& json, Blade& blade) const
{
    if (const auto shape = json.Find("shape"))
        blade.outline = Lookup(outlines, shape->As<std::string>(), *shape);
    Take(json, "width", blade.width);
    TakeCount(json, "rows", blade.rows, 2);
    TakeCount(json, "columns", blade.columns, 1);
    Take(json, "curl", blade.curl);
    Take(json, "twist", blade.twist);
    Take(json, "fold", blade.fold);
    Take(json, "cup", blade.cup);
    Take(json, "wave", blade.wave);
    Take(json, "teeth", blade.teeth);
    Take(json, "thickness", blade.thickness);
    TakeCount(json, "splits", blade.splits, 0);
    Take(json, "splitDepth", blade.splitDepth);
    Take(json, "holes", blade.holes);
    // The list is replaced as a whole, so a skin that paints a leaf has to repeat the patterns it
    // keeps.
    if (const auto paint = json.Find("paint"))
        blade.paints = ReadPaints(*paint);
}

} // namespace game
