#pragma once

#include "menu/controls/EditExtStr.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "publishing/options/OptionCommands.h"

#include "support/Test.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

/// The option commands on a new, saved project.
class TOptionsTest : public testing::Test {
protected:
    TOptionsTest() {
        NewProject(Project, Dir / "Demo.jix", Context.IniName(), {});
        Project.MustCheckProject = false;
    }

    bool IsUnsaved() const { return Project.MustCheckProject; }

    TTempDir Dir;
    TEditorContext Context;
    TProject& Project = Context.Project;
    TOptionCommands Commands{Context};
};

template <typename TControl>
TControl& Find(const QObject& parent, const QString& name) {
    auto* control = parent.findChild<TControl*>(name);
    if (!control)
        throw std::logic_error("There is no control " + name.toStdString());
    return *control;
}

inline void Click(const QObject& parent, const QString& name) {
    Find<QAbstractButton>(parent, name).click();
}

inline void Enter(const QObject& parent, const QString& field, const QString& text) {
    Find<TEditExtStr>(parent, field).eValue().setText(text);
}
