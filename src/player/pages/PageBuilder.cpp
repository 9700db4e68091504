#include "player/pages/PageBuilder.h"

#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "menu/model/RichTextLinks.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixScrollBox.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "player/ActionExecutor.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/pages/ComboInput.h"
#include "player/pages/EntryDisplay.h"
#include "player/pages/LongToolTips.h"
#include "player/pages/MemoTexts.h"
#include "player/pages/ObjectLinks.h"
#include "player/pages/RegistryLabel.h"
#include "player/pages/TreeSearch.h"
#include "player/util/Cloner.h"
#include "player/web/JixWebBrowser.h"
#include "toolkit/components/ComponentStream.h"

#include <QAction>

namespace {

/// Back, forward or stop, with no browser to act on.
bool IsIdleWebControl(const TJixInfo& info) {
    return IsCommandIn(info.JixCommand, coWebBack, coWebStop) && info.JixParam1.isEmpty() &&
           info.JixParamField1.isEmpty();
}

bool HasHintField(const TJixObject& object) {
    return !object.JixInfo().JixToolTipShortField.isEmpty();
}

QString BelowFolder(const QString& folder, const QString& fileName) {
    return fileName.isEmpty() ? fileName : folder + fileName;
}

TJixButton* FirstButtonOn(const TJixScrollBox& box) {
    return box.ClientWidget()->findChild<TJixButton*>({}, Qt::FindDirectChildrenOnly);
}

} // namespace

void TPageBuilder::PrepareLoadedControl(TControl& control) {
    control.SetHint(HintLineBreaks(control.Hint()));
    if (auto* stub = qobject_cast<TJixWebBrowserStub*>(&control))
        return ReplaceStub(*stub);
    if (TJixObject* object = JixObjectOf(&control))
        PrepareObject(*object);
    if (const auto* container = qobject_cast<TWinControl*>(&control)) {
        for (TControl* child : container->Controls())
            PrepareLoadedControl(*child);
    }
}

void TPageBuilder::PrepareObject(TJixObject& object) {
    if (object.Kind() == jkTree && FMenu.Tree)
        return;
    TControl& control = object.Control();
    object.SetDesigning(false);
    control.SetCursor(object.JixInfo().JixCursor);
    FHandlers.ToolTips.Watch(object);
    if (auto* windowed = qobject_cast<TWinControl*>(&control); windowed && object.Kind() != jkPanel)
        windowed->SetTabStop(true);

    if (auto* label = qobject_cast<TJixLabel*>(&control)) {
        label->SetCopyMenuCaption(FMenu.TL.Value("LabelCopyMenuCaption"));
        FLabels.append(label);
        BindExecutor(control);
        FollowEntriesIfNeeded(object, !label->JixCaptionField().isEmpty());
    } else if (auto* panel = qobject_cast<TJixPanel*>(&control)) {
        BindExecutor(control);
        FollowEntriesIfNeeded(object, !panel->JixCaptionField().isEmpty());
    } else if (auto* image = qobject_cast<TJixImage*>(&control)) {
        image->SetFrameIfNoPicture(false);
        BindExecutor(control);
        FollowEntriesIfNeeded(object, !image->JixImageField().isEmpty());
    } else if (auto* box = qobject_cast<TJixComboBox*>(&control)) {
        BindComboBox(*box, FHandlers.Search);
        FollowEntriesIfNeeded(object, !box->JixTextField().isEmpty());
    } else if (auto* button = qobject_cast<TJixButton*>(&control)) {
        PrepareButton(*button);
    } else if (auto* memo = qobject_cast<TJixMemo*>(&control)) {
        PrepareMemo(*memo);
    } else if (auto* tree = qobject_cast<TJixTree*>(&control)) {
        PrepareTree(*tree);
    } else {
        PrepareContainer(object);
    }
}

/// A list, a page control or a browser.
void TPageBuilder::PrepareContainer(TJixObject& object) {
    TControl& control = object.Control();
    if (auto* box = qobject_cast<TJixScrollBox*>(&control); box && box->ButtonRepeat())
        FRepeatingBoxes.append(box);
    if (auto* pages = qobject_cast<TJixPageControl*>(&control)) {
        pages->ActivatePageMouseEnterLeave();
        pages->ActiveTabByLngID(FMenu.LngID);
    }
    const auto* browser = qobject_cast<TJixWebBrowser*>(&control);
    if (HasHintField(object) || (browser && !browser->URLField.isEmpty()))
        FHandlers.Display.Add(control);
}

void TPageBuilder::PrepareButton(TJixButton& button) {
    if (button.JixInfo().JixCommand == coMusic)
        button.SetEnabled(FMenu.HasSound);
    button.SetSoundEnabled(FMenu.HasSound);
    button.SetSoundFileClick(BelowFolder(FMenu.MenuDir, button.SoundFileClick()));
    button.SetSoundFileEnter(BelowFolder(FMenu.MenuDir, button.SoundFileEnter()));
    BindExecutor(button);
    FollowEntriesIfNeeded(button, !button.JixCaption1Field().isEmpty() || !button.JixCaption2Field().isEmpty() ||
                                      !button.JixGlyphField().isEmpty());
}

void TPageBuilder::PrepareMemo(TJixMemo& memo) {
    TRichView* view = &memo.View();
    view->SetAnimated(false);
    view->SetSelectable(true);
    if (memo.CopyAllowed()) {
        if (!FMemoPopup)
            FMemoPopup = CreateMemoPopup(FMenu.TL, *memo.window());
        view->PopupMenu = FMemoPopup;
    }
    connect(&memo, &TJixMemo::OnJump, view, [view](const QString& target) { GoToLink(*view, target); });
    if (memo.JixTextField().isEmpty() && memo.JixTextFileField().isEmpty())
        FMemos.append(&memo);
    else
        FHandlers.Display.Add(memo);
}

void TPageBuilder::PrepareTree(TJixTree& tree) {
    FMenu.Tree = &tree;
    FMenu.TreeIsFromFile = true;
    connect(&tree, &TJixTree::OnFocusChanged, this, [this] { FHandlers.Display.ShowFocusedEntry(); });
    connect(&tree, &TJixTree::OnKeyDown, this, &TPageBuilder::TreeKeyDown);
    connect(&tree, &TJixTree::OnNodeDblClick, this, [this](const TContentNode* node) {
        if (node != FMenu.FocusedNode())
            FMenu.Tree->View().FocusNode(node);
        RunTreeAction();
    });
}

void TPageBuilder::ReplaceStub(TJixWebBrowserStub& stub) {
    const QString name = stub.Name();
    const QString stubName = name + "Stub";
    stub.SetName(FindComponent(&FMenu.Objects, stubName) ? UniqueComponentName(&FMenu.Objects, stubName) : stubName);
    stub.SetVisible(false);

    auto* browser = new TJixWebBrowser(FMenu.TL);
    browser->SetParent(stub.parentWidget());
    browser->SetOwner(&FMenu.Objects);
    browser->SetName(name);
    browser->Assign(stub);
    browser->SetTabOrder(stub.TabOrder());
    PrepareObject(*browser);
}

void TPageBuilder::BindExecutor(TControl& control) {
    const auto onLeftButton = [this, &control](TActionPhase phase) {
        return [this, &control, phase](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                FHandlers.Executor.ExecuteAction(control, phase);
        };
    };
    connect(&control, &TControl::OnClick, this, [this, &control] { FHandlers.Executor.ExecuteAction(control); });
    connect(&control, &TControl::OnMouseDown, this, onLeftButton(apMouseDown));
    connect(&control, &TControl::OnMouseUp, this, onLeftButton(apMouseUp));
}

void TPageBuilder::FollowEntriesIfNeeded(TJixObject& object, bool hasField) {
    if (hasField || HasHintField(object) || !IsAlwaysUsable(object.JixInfo().JixCommand))
        FHandlers.Display.Add(object.Control());
    else if (IsIdleWebControl(object.JixInfo()))
        object.Control().SetEnabled(false);
}

void TPageBuilder::PrepareContentTree(QWidget& parent) {
    if (!FMenu.Tree) {
        FMenu.Tree = new TJixTree(&parent);
        FMenu.Tree->SetOwner(&FMenu.Objects);
        FMenu.Tree->SetVisible(false);
    }
    FMenu.Tree->Tree().SetImages(FMenu.Project.TreeIcons);
    FMenu.Tree->UpdateNodeHight();
}

void TPageBuilder::BuildMenus(QMenuBar* bar) {
    TMenuList& menus = FMenu.Project.Menus;
    for (const auto& menu : menus) {
        for (const auto& entry : menu->Items)
            FollowEntriesIfNeeded(*entry, nullptr);
    }
    menus.OnFillPopupMenuItem = [this](QAction& item, const TQivMenuEntry& entry) { BindMenuItem(item, entry); };
    menus.OnFillMainMenuItem = [this](QAction& item, TQivMenuEntry& entry) {
        BindMenuItem(item, entry);
        FollowEntriesIfNeeded(entry, &item);
    };
    if (bar)
        menus.FillMainMenu(*bar, false);
}

void TPageBuilder::BindMenuItem(QAction& item, const TQivMenuEntry& entry) {
    connect(&item, &QAction::triggered, this, [this, &entry] { FHandlers.Executor.ExecuteAction(entry); });
}

void TPageBuilder::FollowEntriesIfNeeded(TQivMenuEntry& entry, QAction* mainMenuItem) {
    if (!entry.CaptionField.isEmpty() || !IsAlwaysUsable(entry.JixInfo.JixCommand))
        FHandlers.Display.Add(entry, mainMenuItem);
    else if (mainMenuItem)
        mainMenuItem->setEnabled(!IsIdleWebControl(entry.JixInfo));
    else
        entry.Enabled = !IsIdleWebControl(entry.JixInfo);
}

void TPageBuilder::StartObjects() {
    for (TJixLabel* label : std::exchange(FLabels, {}))
        UpdateRegistryLabel(*label);
    for (TJixMemo* memo : std::exchange(FMemos, {})) {
        LoadMemoTextFile(*memo, FMenu.MenuDir, memo->JixTextFile());
        memo->View().SetAnimated(true);
    }
    LinkObjects(FMenu);
    StartWebBrowsers(FMenu);
}

void TPageBuilder::StartContentTree() {
    TJixTree& tree = *FMenu.Tree;
    if (BuildRepeatButtons())
        tree.SetVisible(false);
    else
        tree.View().FocusNode(tree.Tree().First());

    if (tree.Visible() && tree.JixInfo().JixCommand == coWebNavigate)
        FHandlers.Executor.ExecuteAction(tree);
    if (tree.CanFocus())
        tree.setFocus();
}

void TPageBuilder::TreeKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        RunTreeAction();
    else if (key == Qt::Key_F3 || (key == Qt::Key_F && modifiers.testFlag(Qt::ControlModifier)))
        FHandlers.Search.ShowDialog();
}

void TPageBuilder::RunTreeAction() {
    if (FMenu.Tree->NodeActionEnabled())
        FHandlers.Executor.ExecuteAction(*FMenu.Tree);
}

bool TPageBuilder::BuildRepeatButtons() {
    bool built = false;
    for (const TJixScrollBox* box : std::exchange(FRepeatingBoxes, {})) {
        const std::unique_ptr<TJixButton> master(FirstButtonOn(*box));
        if (!master)
            continue;
        RepeatButton(*master, *box);
        UnlinkObject(FMenu, *master);
        built = true;
    }
    return built;
}

void TPageBuilder::RepeatButton(TJixButton& master, const TJixScrollBox& box) {
    TCloner cloner;
    cloner.Original = &master;
    cloner.NewOwner = &FMenu.Objects;
    cloner.NewParent = master.parentWidget();
    cloner.OnReadComponentError = IgnoreReadError;
    cloner.OnReadComponentName = [this](TControl&, QString& name) { name = UniqueComponentName(&FMenu.Objects, name); };

    int index = 0;
    for (TContentNode* node = FMenu.Tree->Tree().First(); node; node = node->Next(), ++index) {
        auto* copy = qobject_cast<TJixButton*>(cloner.CloneControl());
        if (!copy)
            return ShowError(
                "Einträge konnten nicht vollständig geladen werden! Bitte informieren Sie den Hersteller.");
        copy->SetTop(master.Top() + index * (box.ButtonSpace() + copy->Height()));
        copy->JixNode = node;
        FHandlers.Display.ShowButton(*copy, *node);
        FHandlers.ToolTips.Watch(*copy);
        BindExecutor(*copy);
    }
}
