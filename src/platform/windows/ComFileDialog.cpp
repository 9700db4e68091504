#include "platform/windows/ComFileDialog.h"

#include "platform/Paths.h"

#include <algorithm>
#include <vector>

namespace {

ComPtr<IShellItem> ShellItemOf(const QString& path) {
    ComPtr<IShellItem> item;
    if (const QString native = ToNativePath(path); !native.isEmpty())
        SHCreateItemFromParsingName(Wide(native), nullptr, IID_PPV_ARGS(item.GetAddressOf()));
    return item;
}

QString FileSystemPathOf(IShellItem* item) {
    wchar_t* path = nullptr;
    if (!item || FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return {};
    const QString result = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return result;
}

} // namespace

TComFileDialog::TComFileDialog(const TSystemFileRequest& request)
    : FDialog(CreateComObject<IFileDialog>(request.Save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog)) {
    if (FDialog)
        SetUp(request);
}

void TComFileDialog::SetUp(const TSystemFileRequest& request) {
    FILEOPENDIALOGOPTIONS options = 0;
    FDialog->GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST;
    if (request.Save) {
        options = request.OverwritePrompt ? options | FOS_OVERWRITEPROMPT : options & ~FOS_OVERWRITEPROMPT;
    } else {
        options |= FOS_FILEMUSTEXIST;
        if (request.MultiSelect)
            options |= FOS_ALLOWMULTISELECT;
    }
    FDialog->SetOptions(options);

    if (!request.Title.isEmpty())
        FDialog->SetTitle(Wide(request.Title));
    // The dialog copies the texts.
    std::vector<COMDLG_FILTERSPEC> types;
    for (const TFileTypeSpec& type : request.Types)
        types.push_back({Wide(type.Name), Wide(type.Masks)});
    if (!types.empty()) {
        FDialog->SetFileTypes(UINT(types.size()), types.data());
        FDialog->SetFileTypeIndex(UINT(std::clamp(request.TypeIndex, 1, int(types.size()))));
    }
    if (!request.DefaultExt.isEmpty())
        FDialog->SetDefaultExtension(Wide(request.DefaultExt));
    if (const ComPtr<IShellItem> folder = ShellItemOf(request.Folder))
        FDialog->SetFolder(folder.Get());
    if (!request.FileName.isEmpty())
        FDialog->SetFileName(Wide(request.FileName));
    for (const QString& place : request.Places) {
        if (const ComPtr<IShellItem> item = ShellItemOf(place))
            FDialog->AddPlace(item.Get(), FDAP_BOTTOM);
    }
    AddChoices(request);
}

void TComFileDialog::AddChoices(const TSystemFileRequest& request) {
    if (request.ChoiceCaption.isEmpty())
        return;
    FCustomize = QueryInterfaceOf<IFileDialogCustomize>(FDialog.Get());
    if (!FCustomize)
        return;
    FCustomize->StartVisualGroup(ChoiceGroup, Wide(request.ChoiceCaption));
    FCustomize->AddComboBox(ChoiceList);
    for (qsizetype i = 0; i < request.Choices.size(); ++i)
        FCustomize->AddControlItem(ChoiceList, DWORD(i), Wide(request.Choices[i]));
    FCustomize->EndVisualGroup();
    if (request.Choice >= 0 && request.Choice < request.Choices.size())
        FCustomize->SetSelectedControlItem(ChoiceList, DWORD(request.Choice));
}

std::optional<TSystemFileAnswer> TComFileDialog::Ask(HWND owner) {
    if (!FDialog || FAILED(FDialog->Show(owner)))
        return std::nullopt;
    TSystemFileAnswer answer;
    answer.Files = ChosenFiles();
    if (answer.Files.isEmpty())
        return std::nullopt;
    UINT type = 1;
    if (SUCCEEDED(FDialog->GetFileTypeIndex(&type)))
        answer.TypeIndex = int(type);
    DWORD choice = 0;
    if (FCustomize && SUCCEEDED(FCustomize->GetSelectedControlItem(ChoiceList, &choice)))
        answer.Choice = int(choice);
    return answer;
}

QStringList TComFileDialog::ChosenFiles() const {
    QStringList files;
    const auto add = [&files](IShellItem* item) {
        if (const QString path = FileSystemPathOf(item); !path.isEmpty())
            files.append(path);
    };
    if (const auto open = QueryInterfaceOf<IFileOpenDialog>(FDialog.Get())) {
        ComPtr<IShellItemArray> items;
        DWORD count = 0;
        if (FAILED(open->GetResults(items.GetAddressOf())) || FAILED(items->GetCount(&count)))
            return files;
        for (DWORD i = 0; i < count; ++i) {
            ComPtr<IShellItem> item;
            if (SUCCEEDED(items->GetItemAt(i, item.GetAddressOf())))
                add(item.Get());
        }
    } else if (ComPtr<IShellItem> item; SUCCEEDED(FDialog->GetResult(item.GetAddressOf()))) {
        add(item.Get());
    }
    return files;
}
