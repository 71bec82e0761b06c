/*
 * Tries the editor's icon group, text group and animated portrait button on a bare canvas, each
 * made from its template. Content is set through the widgets' own methods, while presses, taps and
 * typing go through the simulated hands, which need a step for the interface to take them in. The
 * checks compare what a widget shows with what it would save, since a preview may differ from the
 * stored choice. The portrait test measures the drawn figure on the screen.
 */
#include "content/editor_widgets/image_picker_button.h"
#include "content/editor_widgets/image_ui_group.h"
#include "content/editor_widgets/ui_group.h"
#include "content/images/image_database.h"
#include "content/text_content.h"
#include "core/shell/localizer.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

/// A card icon group on a bare canvas.
class IconGroup : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
        group = Instantiate(Templates::Get("editors/icon_group"), canvas)
                    ->GetComponent<KM_GameEditor_UIGroup_IconContent>();
        preview = Player::Find("Icon/Preview")->GetComponent<Image>();
        Hands().Step();
    }

    // The buttons are looked up afresh on each call, so those made when the picker opens are
    // found. The tests rely on their order being that of Icons().
    std::vector<Ref<KM_ImagePicker_Static_Button>> Buttons() const {
        return Player::Find("Icon/Picker")->GetComponentsInChildren<KM_ImagePicker_Static_Button>();
    }
    const std::vector<KM_SO_ImageDatabase::SpriteGroup>& Icons() const {
        return Assets::Get<KM_SO_ImageDatabase>("ImageDatabase").cardSpriteList;
    }

    Ref<KM_GameEditor_UIGroup_IconContent> group;
    Ref<Image> preview;
};

TEST_F(IconGroup, ShowsTheChoiceEvenWithoutAPictureAndHidesItWithoutOne) {
    group->InitEditorContent("");
    EXPECT_FALSE(preview->IsActive());
    EXPECT_EQ(group->GetImageID(), "");

    // An id that names no icon is kept, and its empty frame stays in sight.
    group->InitEditorContent("no_such_icon");
    EXPECT_TRUE(preview->IsActive());
    EXPECT_EQ(preview->sprite, nullptr);
    EXPECT_EQ(group->GetImageID(), "no_such_icon");

    group->RemoveImage();
    EXPECT_FALSE(preview->IsActive());
    EXPECT_EQ(group->GetImageID(), "");
}

TEST_F(IconGroup, HoveringPreviewsAnIconAndLeavingShowsTheChoiceAgain) {
    ASSERT_GE(Icons().size(), 2u);
    group->InitEditorContent(Icons()[1].ID);
    group->ToggleImagePickerVisibility(true);
    // Opening the picker a second time must not add a second row of buttons, which the count below
    // would show.
    group->ToggleImagePickerVisibility(true);
    ASSERT_EQ(Buttons().size(), Icons().size());

    // The hover handlers are called directly, so no pointer has to rest on the button. Hovering
    // changes the picture alone; the saved id stays that of icon 1.
    Buttons()[0]->OnEnter();
    EXPECT_EQ(preview->sprite, Icons()[0].sprite);
    Buttons()[0]->OnExit();
    EXPECT_EQ(preview->sprite, Icons()[1].sprite);
    EXPECT_EQ(group->GetImageID(), Icons()[1].ID);

    // With no choice to go back to, leaving the button must hide the preview again and not keep
    // the hovered icon.
    group->RemoveImage();
    Buttons()[0]->OnEnter();
    Buttons()[0]->OnExit();
    EXPECT_FALSE(preview->IsActive());
}

TEST_F(IconGroup, APressHeldFromTheListOutOfItClosesThePicker) {
    group->ToggleImagePickerVisibility(true);
    // The opened list gets a frame before a reachable point on it is looked for.
    Hands().Step();
    const Ref<SceneObject> picker = Player::Find("Icon/Picker");
    const std::optional<Vec2> onTheList = Player::ReachablePoint(picker);
    ASSERT_TRUE(onTheList);
    Hands().Press(*onTheList);
    Hands().Step(2);
    EXPECT_TRUE(picker->IsActive());

    // The press is still held when the pointer leaves the list, so no new press is needed to close
    // the picker. It is released at the end, after the check.
    Hands().MoveTo({4, 4});
    Hands().Step();
    EXPECT_FALSE(picker->IsActive());
    Hands().Release();
}

}  // namespace

namespace {

/// A translatable text's group on a bare canvas.
class TextGroup : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
        group =
            Instantiate(Templates::Get("editors/text_group"), canvas)->GetComponent<KM_Editor_UIGroup_TextContent>();
        Hands().Step();
    }
    std::string Preview() const { return group->editorPreviewText->Text(); }

    Ref<KM_Editor_UIGroup_TextContent> group;
};

TEST_F(TextGroup, ATermIsShownReadOnlyAndFetchedByItsKeyButSavedAsAModuleText) {
    const std::string key = "GeneralUI/confirmationtext";
    group->InitEditorContent("old words", KM_TextContentIdentifier::TERM, key);
    EXPECT_TRUE(group->editorInputField->readOnly);
    EXPECT_TRUE(group->translationTermKeyInputFieldObject->IsActiveSelf());
    EXPECT_EQ(group->translationTermKeyInputField->Text(), key);

    group->ToggleTranslationTypeVisibility(true);
    // An empty translation would let the comparison below pass for a fetch that found nothing.
    ASSERT_NE(KM_Localizer::GetTranslation_Term(key), "");
    Hands().Tap("Text/Submit");
    EXPECT_EQ(group->GetEditorTextContent(), KM_Localizer::GetTranslation_Term(key));
    // Once fetched, the text belongs to the module: the type changes from TERM to MOD although the
    // words came from a key.
    EXPECT_EQ(group->GetTranslationType(), KM_TextContentIdentifier::MOD);

    group->InitEditorContent("mine", KM_TextContentIdentifier::MOD, "");
    EXPECT_FALSE(group->editorInputField->readOnly);
    EXPECT_FALSE(group->translationTermKeyInputFieldObject->IsActiveSelf());
    EXPECT_TRUE(group->translationTypeToggle_Mod->IsOn());
    EXPECT_FALSE(group->translationTypeToggle_Term->IsOn());
}

TEST_F(TextGroup, TypingGoesToThePreviewOnlyWhileNoOneElseDrawsIt) {
    group->InitEditorContent("", KM_TextContentIdentifier::MOD, "");
    // Without a listener the group draws the preview itself. Once one is assigned below, the
    // preview stays at "ab" while the text grows to "abcd", and the listener is called once for
    // each typed letter.
    group->AssignOnInputValueChangedAction(nullptr);
    Hands().Tap("Text/Input");
    Hands().Type("ab");
    EXPECT_EQ(Preview(), "ab");

    int edits = 0;
    group->AssignOnInputValueChangedAction([&] { ++edits; });
    Hands().Type("c");
    Hands().Type("d");
    EXPECT_EQ(group->GetEditorTextContent(), "abcd");
    EXPECT_EQ(Preview(), "ab");
    EXPECT_EQ(edits, 2);
}

}  // namespace

namespace {

using AnimatedPortraitButton = GameTest;

TEST_F(AnimatedPortraitButton, TheFigureIsFittedAndCentredInTheButton) {
    const auto& skeletons = Assets::Get<KM_SO_ImageDatabase>("ImageDatabase").skeletonDataList;
    ASSERT_FALSE(skeletons.empty());
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto button =
        Instantiate(Templates::Get("editors/anim_button"), canvas)->GetComponent<KM_ImagePicker_Anim_Button>();
    button->InitButton(skeletons.front().ID, skeletons.front().skeletonData);
    Hands().Step(2);

    const Rect frame = UiRect::Of(*button->Object()).ScreenRect();
    // The bounds start inside out, so the first piece sets both. The lower start for high is
    // lowest(), since min() is the smallest positive float. Pieces from 10 to 30 and from 20 to 60
    // give 10 to 60.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const Ref<UiRect>& piece : button->Object()->Find("Figure")->GetComponentsInChildren<UiRect>()) {
        // The figure's own rectangle is left out, as it would widen the bounds beyond the pieces
        // it holds. Pieces without an area are skipped for the same reason.
        if (piece->Object() == button->Object()->Find("Figure")) continue;
        const Rect part = piece->ScreenRect();
        if (part.width <= 0 || part.height <= 0) continue;
        low = glm::min(low, part.Min());
        high = glm::max(high, part.Max());
        any = true;
    }
    ASSERT_TRUE(any);
    const Rect figure{low.x, low.y, high.x - low.x, high.y - low.y};
    // In a frame 200 high the figure may be up to 210 high, and its centre may lie up to 30 above
    // or below the frame's. Its width is not limited here.
    EXPECT_LE(figure.height, frame.height * 1.05f);
    EXPECT_NEAR(figure.Center().x, frame.Center().x, frame.width * 0.15f);
    EXPECT_NEAR(figure.Center().y, frame.Center().y, frame.height * 0.15f);
}

}  // namespace
