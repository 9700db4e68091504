#pragma once

#include "menu/model/DesignOptions.h"
#include "menu/model/MenuProject.h"
#include "menu/model/NodeCreation.h"
#include "menu/model/ProjectOptions.h"
#include "menu/model/ProjectWriter.h"
#include "support/TempDir.h"
#include "toolkit/components/ComponentStream.h"

/// A project to fill in and save into a folder of its own. For test programs that link the library "menu".
class TTestProject : public TTempDir {
public:
    TTestProject() { Options.eCDName = "Testmenü"; }

    /// The values of a node come in the order of these calls.
    void AddField(const QString& name, TJixFieldType type = cftText) {
        const int index = Project.Fields.Count();
        Project.Fields.Add(std::make_unique<TJixField>(TJixField{.Name = name, .FieldType = type, .DataIdx = index}));
    }

    TContentNode* AddNode(const QString& caption, const QStringList& values = {}, TNodeType type = ntEntry,
                          TContentNode* parent = nullptr) {
        return AddContentNode(Tree, TNodeSchema(Project.Fields),
                              {.Type = type, .Caption = caption, .Values = values, .Target = parent});
    }

    /// Returns the full path.
    QString Save(const QString& name = "Menu.jix", const QString& openPassword = {}) {
        Options.Write(Project.ProjectSettings);
        Design.Write(Project.DesignSettings);
        const QString text =
            QString("object fillEdWindow: TQivImage Align = alClient Style = isColor Color = clNavy end\n"
                    "object pEdMain: TJixPanel %1 BevelOuter = bvNone\n"
                    "object fillEdMain: TQivImage Align = alClient %2 end\n%3\nend")
                .arg(Page, PageFill, Objects);
        SaveProjectFile(*this / name, Project, Tree, ComponentTextToStream(text), openPassword);
        return *this / name;
    }

    TMenuProject Project;
    TProjectOptions Options;
    TDesignOptions Design;
    TContentTree Tree;

    // In the text form of a component stream: the properties of the page and its background, and what lies on it.
    QString Page = "Width = 400 Height = 300";
    QString PageFill = "Style = isColor Color = clWhite";
    QString Objects;
};
