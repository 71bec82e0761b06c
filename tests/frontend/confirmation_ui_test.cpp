/*
 * Drives the shared question dialog through simulated taps and checks whom it calls back, which
 * buttons it shows and selects, and where it sits on screen. Each test takes the dialog from
 * KM_WindowsManager and gives Show a text, an answer callback and a final flag; with true there is
 * a No button beside Yes, with false only Yes. The dialog holds one question at a time, so a later
 * Show replaces the earlier one and its callback.
 */
#include "frontend/confirmation_ui.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

using Confirmation = GameTest;

TEST_F(Confirmation, OnlyTheLatestQuestionIsAnsweredAndItMayAskAnother) {
    const auto dialog = KM_WindowsManager::ConfirmationUI();
    std::string answers;
    KM_GameStateManager::Enter(KM_GameStateManager::State::NODE_SELECT);
    dialog->Show(
        "Replaced?", [&](bool) { answers += "replaced "; }, true);
    dialog->Show(
        "Surrender?",
        [&](bool yes) {
            answers += yes ? "yes " : "no ";
            // Asked from inside the answer to the previous question, so closing that question must
            // not take this new one down with it.
            dialog->Show(
                "Good.", [&](bool ok) { answers += ok ? "ok" : "refused"; }, false);
        },
        true);
    Hands().Tap("Confirmation/No");
    EXPECT_TRUE(Player::Find("Confirmation/=Good."));
    EXPECT_FALSE(Player::Find("Confirmation/No"));
    Hands().Tap("Confirmation/Yes");

    EXPECT_EQ(answers, "no ok");
    EXPECT_FALSE(dialog->IsActive());
    // However many questions were asked, the state before the current one must still be
    // NODE_SELECT.
    EXPECT_EQ(KM_GameStateManager::Instance()->previousState, KM_GameStateManager::State::NODE_SELECT);
}

TEST_F(Confirmation, TheKeysAnswerTheQuestionAndNotTheButtonThatAskedIt) {
    const auto dialog = KM_WindowsManager::ConfirmationUI();
    const auto selected = [](const char* path) { return Player::Find(path)->GetComponent<Button>()->IsSelected(); };
    dialog->Show(
        "Leave?", [](bool) {}, true);
    EXPECT_TRUE(selected("Confirmation/No"));
    Hands().Tap("Confirmation/No");
    dialog->Show(
        "Bought.", [](bool) {}, false);
    EXPECT_TRUE(selected("Confirmation/Yes"));
    Hands().Tap("Confirmation/Yes");
}

TEST_F(Confirmation, AnAskerThatIsGoneIsNotCalled) {
    const auto asker = SceneObject::Create("Asker");
    // This overload ties the question to an object: once that is destroyed, Yes must be harmless.
    KM_WindowsManager::ConfirmationUI()->Show(
        "Still there?", asker, [](bool) { FAIL(); }, true);
    Destroy(asker);
    Hands().Tap("Confirmation/Yes");
}

TEST_F(Confirmation, ItsRibbonSitsClearBelowTheRibbonOfTheWindowItCovers) {
    // The spoils and the editors' module window are centred dialogs of about the question's own height.
    for (const char* name : {"world_map/rewards", "editors/module_window"}) {
        const auto window = Instantiate(Templates::Get(name), Player::Find("KM_WindowsManager/Windows"));
        KM_WindowsManager::ConfirmationUI()->Show(
            "Sure?", [](bool) {}, true);
        Hands().Wait(1);
        const auto ribbon = [](const std::string& path) {
            return Player::Find(path + "/Title")->GetComponent<UiRect>()->ScreenRect();
        };
        window->SetActive(true);
        const Rect covered = ribbon(window->Name());
        const Rect question = ribbon("KM_WindowsManager/Confirmation");
        // With y counted upwards, the question's top edge must stay under the bottom edge of the
        // covered ribbon.
        EXPECT_LT(question.y + question.height, covered.y) << name;
        Hands().Tap("Confirmation/No");
        Destroy(window);
        Step();
    }
}

}  // namespace
