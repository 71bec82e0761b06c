/*
 * Wires a panel of test buttons to the advertisement, notification and storage code. Most buttons
 * are bound once in OnCreated to a single call. The two cheat buttons go through BindCheat, which
 * keeps no state of its own: the stored boolean is the truth, and the button's label is redrawn
 * from it after each click.
 */
#include "core/save/stored_values.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "services/ad_manager.h"
#include "services/push_notifications_manager.h"

/// The main menu's debug panel: tests of the outside services, diamonds, and the two stored cheats.
class KM_GMUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_closeButton", _closeButton).Required("_testSuiltAdButton", _testSuiltAdButton);
        fields.Required("_InterstitialShowAdButton", _InterstitialShowAdButton);
        fields.Required("_rewardVideoShowAdButton", _rewardVideoShowAdButton).Required("_pushButton", _pushButton);
        fields.Required("_superCoinButton", _superCoinButton).Required("_superExpButton", _superExpButton);
        fields.Required("_addDiamondButton", _addDiamondButton);
    }

    void OnCreated() override {
        // Object() is the panel's own root, so closing destroys the window instead of hiding it.
        _closeButton->onClick.Add(this, [this] { KM_WindowsManager::Instance()->DestoryWindowPrefab(Object()); });
        _testSuiltAdButton->onClick.Add(this, [] { AdManager::Instance()->ShowTestSuit(); });
        // The game shows no interstitial advertisements, so this test has nothing to show.
        _InterstitialShowAdButton->onClick.Add(this, [] {});
        _rewardVideoShowAdButton->onClick.Add(this, [] {
            // The last callback only writes a log line, so this test grants nothing.
            AdManager::Instance()->ShowRewardedAd(AdTags::GM, {}, [] { Log::Info("GM to show reward video"); });
        });
        _pushButton->onClick.Add(this, [] {
            PushNotificationsManager::Instance()->RegisterToDayTenNotification(REMINDER_DELAY, REMINDER_PERIOD);
        });
        _addDiamondButton->onClick.Add(this, [] {
            ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
            // The sum starts from the present value and goes through SetValue on the shared
            // balance: 50 diamonds become 100049.
            diamonds.SetValue(diamonds.Value() + DIAMOND_GRANT);
        });
        BindCheat(_superCoinButton, GameData::Storage::SUPER_COIN);
        BindCheat(_superExpButton, GameData::Storage::SUPER_EXP);
    }

private:
    static constexpr int REMINDER_DELAY = 300;
    static constexpr int REMINDER_PERIOD = 600;
    static constexpr int DIAMOND_GRANT = 99999;

    static bool IsOn(const std::string& cheat) { return GameData::Storage::GetBoolean(cheat, false, false); }

    static void ShowCheat(Ref<Button> button, const std::string& cheat) {
        // The storage key doubles as the caption, followed by its state. The button needs a Label
        // on a child object, because the result is used without a check.
        button->Object()->GetComponentInChildren<Label>()->SetText(cheat + (IsOn(cheat) ? " ON" : " OFF"));
    }

    void BindCheat(Ref<Button> button, const std::string& cheat) {
        ShowCheat(button, cheat);
        // The key is captured by value, since the handler outlives this call and the parameter is
        // only a reference. Each click reads the stored state again, so a change made elsewhere is
        // flipped correctly.
        button->onClick.Add(this, [button, cheat] {
            GameData::Storage::Set(cheat, !IsOn(cheat));
            ShowCheat(button, cheat);
        });
    }

    Ref<Button> _closeButton;
    Ref<Button> _testSuiltAdButton;
    Ref<Button> _InterstitialShowAdButton;
    Ref<Button> _rewardVideoShowAdButton;
    Ref<Button> _pushButton;
    Ref<Button> _superCoinButton;
    Ref<Button> _addDiamondButton;
    Ref<Button> _superExpButton;
};
REGISTER_TYPE(KM_GMUI);
