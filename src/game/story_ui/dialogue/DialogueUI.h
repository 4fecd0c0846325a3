#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

#include <array>

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

namespace game {

/// The box of the story's conversations: the speaker, the line typed out letter by letter, and up to two answers.
class DialogueUI final : public engine::Component {
public:
    struct Side {
        Ref<engine::Picture> characterImage;
        Ref<Entity> characterNameTransform;
        Ref<engine::Label> characterName;
        Ref<Entity> textBubble;
    };

    static inline Ref<DialogueUI> Instance;

    Side left;
    Side right;
    Ref<engine::Label> dialogueText;
    /// Each holds a label and has a ScaleWhenHover.
    std::array<Ref<engine::Button>, 2> answerButtons;
    Ref<Entity> skipTextTransform;
    Ref<Entity> darkBG;
    Ref<Entity> scalePivotTransform;

    /// An answer was chosen.
    Event<> OnNextDialogue;

    /// An empty answer is left out.
    void SetDialogue(const std::string& characterName, const engine::Sprite& characterSprite, bool onRight,
                     const std::string& text, const std::string& answer_1_string, const std::string& answer_2_string);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Clear() const;
    void FinishDialogue() const;
    void ShowAnswers(const std::array<std::string, 2>& answers);
    engine::Routine Type(std::string text);
    void PassLine();
    void ChooseAnswer();
    void SwitchAnswer();

    PlayerInputActions playerInputActions;
    engine::JobHandle typing;
    std::array<engine::Tween, 2> answerShowAnimation;
    bool skipEnabled = false;
    std::size_t currentSelectedAnswerIndex = 0;
};

} // namespace game
