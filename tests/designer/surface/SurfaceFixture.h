#pragma once

#include "designer/surface/DesignSurface.h"
#include "menu/objects/JixPanel.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "support/Test.h"

#include <QHBoxLayout>
#include <QTest>

/// A new project on a visible design surface. Mouse and keys go through the window, as a user's do.
class TSurfaceFixture : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&Window);
        layout->addWidget(&Surface.ObjectList(), 0, Qt::AlignTop);
        layout->addWidget(&Surface, 1);
        NewProject(Project, Dir / "Menü.jix", Context.IniName(), {});
        QObject::connect(&Project, &TProject::OnNotSavedDes, &Window, [this] { Changed = true; });
        Window.resize(900, 500);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(Eventually([this] { return Window.isActiveWindow(); }));
    }

    TJixPanel& Page() const { return *Project.Design.pEdMain(); }
    void Run(const QString& action) const { Context.Actions[action]->trigger(); }
    bool IsEnabled(const QString& action) const { return Context.Actions[action]->isEnabled(); }
    bool TakeChanged() { return std::exchange(Changed, false); }

    template <typename T = TControl>
    T* Find(const QString& niceName) const {
        return FindComponent<T>(Project.Design.pEdWindow(), MakeObjectName(niceName));
    }

    /// Inserts by the action, into `container` or else onto the page. An empty size keeps the object's own.
    template <typename T = TControl>
    T& Insert(const QString& action, QRect bounds, TControl* container = nullptr) {
        Handles.AttachWithoutMouse(container);
        if (!container)
            Handles.Detach();
        Run(action);
        if (bounds.isEmpty())
            bounds.setSize(Handles.SelectedCtrl()->size());
        Handles.SetBoundsChildren(bounds);
        return dynamic_cast<T&>(*Handles.SelectedCtrl());
    }

    QStringList Selection() const {
        QStringList names;
        for (const TControl* control : Handles.ChildList())
            names += StripObjectNamePrefix(control->Name());
        return names;
    }

    // Points are those of the page.
    void Press(QPoint point, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Window.windowHandle(), button, keys, InWindow(point));
    }
    void MoveTo(QPoint point) { QTest::mouseMove(Window.windowHandle(), InWindow(point)); }
    void Release(QPoint point, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Window.windowHandle(), button, keys, InWindow(point));
    }
    void Click(QPoint point, Qt::KeyboardModifiers keys = {}) { Drag(point, point, keys); }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        Press(from, keys);
        MoveTo(to);
        Release(to, keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(Window.windowHandle(), key, keys); }
    QPoint InWindow(QPoint point) const { return Page().mapTo(&Window, point); }

    TTempDir Dir;
    TEditorContext Context;
    TProject& Project = Context.Project;
    QWidget Window;
    TDesignSurface Surface{Context};
    TStretchHandle& Handles = Surface.Handles();
    bool Changed = false;
};
