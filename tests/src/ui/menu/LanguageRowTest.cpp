// The language row: the current language asks nothing; no keeps the setting; yes switches the
// locale, drops the localized caches, saves the code and closes the dialog once the new locale is
// ready; the menu is suspended while the dialog is open and the focus comes back to the button.
#include "ui/menu/options/OptionRowLanguage.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"

#include "flow/minigame/LocalizedAssetCache.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/localization/StringTableCache.h"
#include "save/SaveManager.h"

#include "src/ui/menu/OptionsFixture.h"

#include "localization/Locale.h"
#include "task/ThreadPool.h"
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace language_row_test {

using namespace optionstest;
using orvane::ModalMessageDialog;
using orvane::OptionRowLanguage;

class LanguageRowTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Model()->LocaleCode->SetValue("en");
        Model()->BindLocale();
        Model()->Commit(true);
        row = MakeRow<OptionRowLanguage>("Language");
        row->OptionsCursor = GameObject::Create("OptionsCursor")->AddComponent<orvane::MenuCursorBase>();
        row->LanguageCursor = GameObject::Create("LanguageCursor")->AddComponent<orvane::MenuCursorBase>();
        row->CloseGuard = GameObject::Create("Menu")->AddComponent<orvane::MenuCloseListener>();
        japanese = MakeButton("Japanese");
        Focus(row);
        sound::SoundManager::ClearRecorded();
    }

    void Choose(const std::string& code) {
        row->SetChosenLocale(code);
        row->OnChoose(japanese);
        Player::Step();  // the dialog takes presses from the next frame
    }
    bool MenuSuspended() const {
        return row->OptionsCursor->Locked() && !row->OptionsCursor->Reselect() && !row->CloseGuard->CloseFlag();
    }
    bool MenuResumed() const {
        return !row->OptionsCursor->Locked() && row->OptionsCursor->Reselect() && row->CloseGuard->CloseFlag();
    }
    static int ChooseSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot07()->GetName()); }
    static std::string Selected() {
        const auto object = ui::EventSystem::current()->currentSelectedGameObject();
        return object ? object->name() : std::string();
    }
    std::string SavedLocale() const { return ReadBack()->LocaleCode.value_or(""); }
    static std::string SelectedLocale() {
        return localization::LocalizationSettings::SelectedLocale()->Identifier().Code();
    }

    Ref<OptionRowLanguage> row;
    Ref<CursorTargetHighlight> japanese;
};

TEST_F(LanguageRowTest, TheCurrentLanguageAsksNothing) {
    EXPECT_EQ(row->ChosenLocale, "en") << "the row starts at the setting";
    EXPECT_FALSE(row->LanguageCursor->Reselect());
    const bool reselecting = row->OptionsCursor->Reselect();
    Choose("en");
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(ChooseSounds(), 0);
    EXPECT_EQ(row->OptionsCursor->Reselect(), reselecting) << "the options cursor is left alone";
    EXPECT_FALSE(row->OptionsCursor->Locked());
    Leave();
    EXPECT_TRUE(row->LanguageCursor->Reselect());
}

TEST_F(LanguageRowTest, NoKeepsTheSettingAndGivesTheFocusBack) {
    Choose("ja");
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(Message(), "言語を日本語に切り替えますか？") << "asked in the chosen language's words";
    EXPECT_EQ(Dialog()->FirstLabel->text(), "Yes");
    EXPECT_EQ(ChooseSounds(), 1);
    EXPECT_TRUE(MenuSuspended());

    Dialog()->OnSecondButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(Model()->LocaleCode->Value(), "en");
    EXPECT_EQ(SelectedLocale(), "en");
    EXPECT_TRUE(MenuResumed());
    EXPECT_EQ(Selected(), "Japanese");
    EXPECT_EQ(SavedLocale(), "en");
}

TEST_F(LanguageRowTest, YesSwitchesOnceTheLocaleIsReadyAndSavesTheCode) {
    ASSERT_EQ(orvane::StringTableCache::GetTable("Options")->GetEntry("Yes")->Value(), "Yes");
    ASSERT_TRUE(orvane::LocalizedAssetCache::GetAsset("Images", "TitleLogo"));
    Choose("ja");
    Dialog()->OnFirstButton();
    EXPECT_EQ(Model()->LocaleCode->Value(), "ja");
    EXPECT_EQ(SelectedLocale(), "ja") << "the setting's applier selects the locale at once";
    EXPECT_TRUE(orvane::LocalizedAssetCache::Assets().empty());
    EXPECT_TRUE(ModalMessageDialog::IsOpen()) << "open until the switch has completed";
    EXPECT_TRUE(MenuSuspended());

    ASSERT_TRUE(StepWithWorkersUntil([] { return !ModalMessageDialog::IsOpen(); }, 120));
    EXPECT_EQ(ChooseSounds(), 2) << "the choice and the confirmation";
    EXPECT_TRUE(MenuResumed());
    EXPECT_EQ(Selected(), "Japanese");
    EXPECT_EQ(SavedLocale(), "ja");
    EXPECT_EQ(Model()->StoredSave->LocaleCode.value_or(""), "ja");
    EXPECT_EQ(orvane::StringTableCache::GetTable("Options")->GetEntry("Yes")->Value(), "はい");
    EXPECT_EQ(orvane::LocalizedAssetCache::GetAsset("Images", "TitleLogo")->name(), "logo_ja");
}

// The save fails on its worker (the save service is gone when the write runs): the switch ends
// with the error, so the confirm sound does not play and the dialog stays for the player to answer.
TEST_F(LanguageRowTest, AFailedSaveEndsTheSwitchWithoutTheSoundOrTheRestore) {
    Choose("ja");
    {
        task::ThreadPool::Batch batch;
        Dialog()->OnFirstButton();
        orvane::SaveManager::ResetForTests();
    }
    for (int i = 0; i < 30; ++i) {
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        Player::Step();
    }
    EXPECT_EQ(Model()->LocaleCode->Value(), "ja") << "the setting changed before the save";
    EXPECT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(ChooseSounds(), 1) << "only the choice's";
    EXPECT_TRUE(MenuSuspended());
    Dialog()->OnSecondButton();
    EXPECT_TRUE(MenuResumed());
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
}

// The write itself fails (the settings file's place is taken by a folder): the commit reports
// false, and the switch ends as on an error, without the sound and with the dialog still open.
TEST_F(LanguageRowTest, ARefusedWriteEndsTheSwitchAsAnError) {
    const std::filesystem::path file = SystemFile();
    Choose("ja");
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "taken");
    Dialog()->OnFirstButton();
    StepWithWorkersUntil([] { return !ModalMessageDialog::IsOpen(); }, 60);
    EXPECT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(ChooseSounds(), 1) << "only the choice's";
    EXPECT_TRUE(MenuSuspended());
    std::filesystem::remove_all(file);
}

// Without an asset manager the confirmation makes one for its sound rather than skip it.
TEST_F(LanguageRowTest, TheConfirmSoundMakesTheAssetManagerWhenThereIsNone) {
    Choose("ja");
    ASSERT_TRUE(orvane::AssetManager::DestroyInstance());
    Dialog()->OnFirstButton();
    ASSERT_TRUE(StepWithWorkersUntil([] { return !ModalMessageDialog::IsOpen(); }, 120));
    EXPECT_TRUE(orvane::AssetManager::HasInstance());
}

// Commits that overlap on the workers: whichever order they are written in, the file and the
// model's basis end at the newest snapshot.
TEST_F(LanguageRowTest, OverlappingCommitsNeverLeaveAnOlderSnapshot) {
    for (int round = 0; round < 20; ++round) {
        std::vector<task::Task<bool>> commits;
        {
            task::ThreadPool::Batch batch;
            for (const char* code : {"ja", "en", "ja"}) {
                Model()->LocaleCode->SetValue(code);
                commits.push_back(Model()->CommitOnWorkerAsync(false));
            }
        }
        ASSERT_TRUE(StepWithWorkersUntil([&] {
            for (const auto& commit : commits)
                if (!commit.IsCompleted()) return false;
            return true;
        }, 600));
        for (const auto& commit : commits) EXPECT_TRUE(commit.GetResult());
        EXPECT_EQ(SavedLocale(), "ja") << round;
        EXPECT_EQ(Model()->StoredSave->LocaleCode.value_or(""), "ja") << round;
        Model()->LocaleCode->SetValue("en");
        ASSERT_TRUE(Model()->Commit(false));
    }
}

}  // namespace language_row_test
