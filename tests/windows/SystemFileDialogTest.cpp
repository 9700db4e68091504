#include "platform/Paths.h"
#include "platform/windows/ComFileDialog.h"
#include "support/Test.h"

#include <functional>
#include <utility>

// These show the system's dialog and act in it as its user would, by the dialog's own interfaces.

namespace {

/// Runs `act` once the dialog shows its first folder.
class TUserInDialog : public TComObject<IFileDialogEvents> {
public:
    explicit TUserInDialog(std::function<void(IFileDialog&)> act) : FAct(std::move(act)) {}

    STDMETHODIMP OnFolderChange(IFileDialog* dialog) override {
        if (!std::exchange(FActed, true))
            FAct(*dialog);
        return S_OK;
    }
    STDMETHODIMP OnFileOk(IFileDialog*) override { return S_OK; }
    STDMETHODIMP OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
    STDMETHODIMP OnSelectionChange(IFileDialog*) override { return S_OK; }
    STDMETHODIMP OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP OnTypeChange(IFileDialog*) override { return S_OK; }
    STDMETHODIMP OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override { return E_NOTIMPL; }

private:
    std::function<void(IFileDialog&)> FAct;
    bool FActed = false;
};

/// Clicks OK or Cancel once the dialog has dealt with what came before.
void Press(IFileDialog& dialog, int button) {
    HWND window = nullptr;
    if (const auto ole = QueryInterfaceOf<IOleWindow>(&dialog))
        ole->GetWindow(&window);
    ASSERT_TRUE(window);
    PostMessageW(window, WM_COMMAND, button, 0);
}

std::optional<TSystemFileAnswer> AskAsUser(const TSystemFileRequest& request, std::function<void(IFileDialog&)> act) {
    const TComScope com;
    TComFileDialog dialog(request);
    if (!dialog.Dialog()) {
        ADD_FAILURE() << "no file dialog";
        return std::nullopt;
    }
    const ComPtr<IFileDialogEvents> user = new TUserInDialog(std::move(act));
    DWORD cookie = 0;
    dialog.Dialog()->Advise(user.Get(), &cookie);
    return dialog.Ask(nullptr);
}

DWORD SelectedChoice(IFileDialog& dialog) {
    DWORD item = ~0u;
    QueryInterfaceOf<IFileDialogCustomize>(&dialog)->GetSelectedControlItem(TComFileDialog::ChoiceList, &item);
    return item;
}

} // namespace

TEST(SystemFileDialog, OpensFromTheFolderWithTheTypeAndTheChoiceAsked) {
    const TTempDir dir;
    dir.Write("a.csv");
    dir.Write("b.txt");
    TSystemFileRequest request;
    request.Title = "Datei öffnen";
    request.Folder = dir.Path();
    request.Types = {{"Tabellen (*.csv)", "*.csv"}, {"Texte", "*.txt"}, {"Alle Dateien", "*.*"}};
    request.TypeIndex = 3;
    request.MultiSelect = true;
    request.Places = {dir.Path()};
    request.ChoiceCaption = "Codierung:";
    request.Choices = {"Automatisch", "ANSI", "UTF-8"};
    request.Choice = 2;

    UINT shownType = 0;
    DWORD shownChoice = 0;
    const auto answer = AskAsUser(request, [&](IFileDialog& dialog) {
        dialog.GetFileTypeIndex(&shownType);
        shownChoice = SelectedChoice(dialog);
        QueryInterfaceOf<IFileDialogCustomize>(&dialog)->SetSelectedControlItem(TComFileDialog::ChoiceList, 1);
        dialog.SetFileName(L"\"a.csv\" \"b.txt\"");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(shownType, 3);
    EXPECT_EQ(shownChoice, 2);
    ASSERT_TRUE(answer);
    EXPECT_THAT(answer->Files, ElementsAre(ToNativePath(dir / "a.csv"), ToNativePath(dir / "b.txt")));
    EXPECT_EQ(answer->TypeIndex, 3);
    EXPECT_EQ(answer->Choice, 1);
}

TEST(SystemFileDialog, SavesUnderTheExtensionOfTheChosenTypeOrGivesNothingOnCancel) {
    const TTempDir dir;
    TSystemFileRequest request;
    request.Save = true;
    request.Folder = dir.Path();
    request.FileName = "neu";
    request.DefaultExt = "csv";
    request.Types = {{"Tabellen", "*.csv"}, {"Texte", "*.txt"}};
    request.TypeIndex = 2;

    const auto saved = AskAsUser(request, [](IFileDialog& dialog) { Press(dialog, IDOK); });
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->Files, ElementsAre(ToNativePath(dir / "neu.txt")));
    EXPECT_EQ(saved->TypeIndex, 2);

    EXPECT_FALSE(AskAsUser(request, [](IFileDialog& dialog) { Press(dialog, IDCANCEL); }));
}
