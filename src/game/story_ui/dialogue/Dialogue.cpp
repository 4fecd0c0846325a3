/*
 * Turns a scene's story file into a list of Dialogue entries. They keep the order of the file,
 * which DialogueManager relies on to play neighbours with the same ID as one conversation. Bad
 * content stops the load through Fail.
 */
#include "game/story_ui/dialogue/Dialogue.h"

#include "engine/core/Json.h"
#include "game/foundation/assets/Assets.h"

namespace game {

namespace {

DialoguePart ReadLine(const engine::Json& json)
{
    std::vector<std::string> answers =
        json.Has("answers") ? json["answers"].AsList<std::string>() : std::vector<std::string>();
    if (answers.size() > 2)
        json["answers"].Fail("a line has at most two answers");
    // Pads with empty strings, which stand for no answer: a list of one keeps it as the first and
    // gets an empty second.
    answers.resize(2);
    return {ReadEmotionType(json["mood"]), json["text"].As<std::string>(), answers[0], answers[1]};
}

} // namespace

std::vector<Dialogue> LoadDialogues(const std::string& sceneName)
{
    const engine::Json file = engine::Json::Load("story/" + sceneName + ".json");
    std::vector<Dialogue> dialogues;
    for (const engine::Json& json : file.Items()) {
        const CharacterSO* speaker = Assets::FindCharacter(json["speaker"].As<std::string>());
        if (!speaker)
            json["speaker"].Fail("no such character");
        Dialogue dialogue{.ID = json["id"].As<int>(),
                          .characterSO = speaker,
                          .isPhone = json.Get("phone", false),
                          .onRight = json.Get("onRight", false)};
        for (const engine::Json& line : json["lines"].Items())
            dialogue.dialogueParts.push_back(ReadLine(line));
        if (dialogue.dialogueParts.empty())
            json["lines"].Fail("expected at least one line");
        dialogues.push_back(std::move(dialogue));
    }
    // Comes last, when the keys in use have been read.
    file.RejectUnreadKeys();
    return dialogues;
}

} // namespace game
