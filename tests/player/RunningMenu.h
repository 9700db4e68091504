#pragma once

#include "foundation/text/Params.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "player/MainDlg.h"
#include "support/Test.h"
#include "support/TestProject.h"

#include <QApplication>
#include <QScopedValueRollback>

/// Runs a project in the player's main window, inside the test's own process.
class RunningMenu : public testing::Test, public TTestProject {
protected:
    /// A fresh window opens the file, or searches the folder.
    TLoadResult Load(const QString& fileName) {
        Window.emplace(TStartup{.MenuDir = Path() + u'/', .DataDir = Path() + "/JixData/"});
        Ended = false;
        QObject::connect(&*Window, &TMainDlg::OnClosed, [this] { Ended = true; });
        return Window->LoadFile(fileName);
    }

    void Start() {
        ASSERT_EQ(Load(Save()), lrReady);
        Window->ShowMenu();
    }

    template <typename T = TControl>
    T& Object(const QString& name) const {
        T* object = Window->Menu().FindObject<T>(name);
        if (!object)
            throw Exception("No object " + name);
        return *object;
    }

    void Focus(int nodeIndex) const {
        const TJixTree& tree = *Window->Menu().Tree;
        tree.View().FocusNode(tree.Tree().Nodes()[nodeIndex]);
    }

    QString FocusedCaption() const { return Window->Menu().FocusedNode()->Data.Caption; }

    QScopedValueRollback<QStringList> NoArguments{Params(), {}};
    std::optional<TMainDlg> Window;
    /// The window has closed, and the player would end now.
    bool Ended = false;
};
