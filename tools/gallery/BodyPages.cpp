#include "engine/model/Models.h"
#include "engine/model/Shapes.h"
#include "engine/render/Camera.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "game/room/carry/MovableItem.h"
#include "support/GameHost.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

/// How each role's boxes are shown over the model: what keeps things out in red, a block in orange, a surface in green.
Color ShadeOf(const std::string& role)
{
    if (role == "surface")
        return Color::Hex(0x2fb04a, 0.6F);
    if (role == "block")
        return Color::Hex(0xf08a1c, 0.45F);
    return Color::Hex(0xe0303a, 0.35F);
}

/// The model with its bodies, blocks and surfaces drawn into it as see-through boxes.
Model WithVolumes(Model model)
{
    for (const ModelVolume& volume : model.volumes) {
        // A surface is a plane; it is drawn as a thin slab on it.
        const Vec3 size = volume.role == "surface" ? Vec3(volume.size.x, 0.04F, volume.size.z) : volume.size;
        const float below = volume.role == "surface" ? size.y - volume.size.y / 2 : volume.size.y / 2;
        const Vec3 foot = volume.center - volume.rotation * Vec3(0, below, 0);
        auto mesh = std::make_shared<Mesh>();
        mesh->Append(Shapes::RoundedBox(size, 0), Compose(foot, volume.rotation));
        model.pieces.push_back({std::move(mesh), Material{.tint = ShadeOf(volume.role), .castsShadow = false}});
    }
    for (Model& part : model.parts)
        part = WithVolumes(std::move(part));
    return model;
}

const gallery::Page kBodies("bodies", [](const gallery::Album& album) {
    const support::TestHost host(support::Drawing::On);
    std::map<std::string, gallery::ContactSheet> sheets;
    for (const std::string& name : Models::Names())
        if (const std::string sheet = "bodies-" + Models::FamilyOf(name); album.Wants(sheet) || album.Wants(name))
            sheets.try_emplace(sheet, 6, Framing{.size = Int2(300)})
                .first->second.Add(name, WithVolumes(Models::Get(name)));
    for (const auto& [name, sheet] : sheets)
        album.Save(name, sheet.Compose());
});

/// The part of a picture round a point on it, the point's y counted from the bottom.
Image Around(const Image& picture, Vec2 point, Int2 size)
{
    const Int2 corner = glm::clamp(Int2(point.x, static_cast<float>(picture.height) - point.y) - size / 2, Int2(0),
                                   Int2(picture.width, picture.height) - size);
    Image part{size.x, size.y};
    for (int y = 0; y < size.y; ++y) {
        const auto row = picture.pixels.begin() + 4L * ((corner.y + y) * picture.width + corner.x);
        part.pixels.insert(part.pixels.end(), row, row + 4L * size.x);
    }
    return part;
}

/// A room's thing set at a place, seen as the player sees it there: the close-ups by which bodies are judged.
struct Setting {
    const char* name;
    const char* scene;
    const char* thing;
    Vec3 foot;
};
constexpr Setting kSettings[] = {
    {"teddy-sat-back-in-the-armchair", "Level_1_New", "bear", {7.07F, 1.56F, 3.08F}},
    {"teddy-at-the-armchairs-seat", "Level_1_New", "bear", {6.8F, 1.56F, 2.98F}},
};

const gallery::Page kBodiesSeen("bodies-seen", [](const gallery::Album& album) {
    for (const Setting& setting : kSettings) {
        const std::string name = std::string("bodies-seen-") + setting.name;
        if (!album.Wants(name))
            continue;
        support::GameHost host({.scene = setting.scene, .drawing = support::Drawing::On});
        for (game::MovableItem* item : host.Root().FindAllInChildren<game::MovableItem>())
            if (item->entity().name == setting.thing)
                item->entity().SetPosition(setting.foot);
        host.Wait(0.5F);
        const Vec3 seen = Camera::Main->WorldToScreen(setting.foot);
        album.Save(name, Around(host.Screenshot(), Vec2(seen), Int2(360, 260)));
    }
});

} // namespace
