#pragma once

#include "entries/Entries.h"
#include "entries/fields/FieldValues.h"
#include "menu/objects/MenuClasses.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "support/Test.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTest>

/// A new project, shown in a window with the content tree and the entry editor.
class TOpenEntries : public testing::Test {
protected:
    TOpenEntries() {
        RegisterMenuClasses();
        auto* row = new QHBoxLayout(&Window);
        row->addWidget(&View);
        row->addWidget(Entries.Inputs(), 1);
        Window.resize(1100, 700);
        Window.show();
        NewProject(Project, Dir / "Demo.jix", Context.IniName(), {});
        QObject::connect(&Project, &TProject::OnNotSaved, &Window, [this] { Unsaved = true; });
    }

    /// Replaces the tree by one such as "A( a b ) c", in which capitals are categories.
    void Build(const QString& outline) {
        Project.Tree.Clear();
        TContentNode* parent = nullptr;
        for (QString word : outline.split(u' ')) {
            if (word == u")") {
                parent = parent->Parent();
                continue;
            }
            const bool opens = word.endsWith(u'(');
            word.remove(u'(');
            const TNewNode node = {word[0].isUpper() ? ntCategory : ntEntry, word, {word}, parent};
            TContentNode* added = AddContentNode(Project.Tree, Project.Schema(), node);
            parent = opens ? added : parent;
        }
        Project.Tree.SetAllExpanded(true);
        Unsaved = false;
    }

    QString Outline(const TContentNode* parent = nullptr) const {
        QStringList words;
        for (const TContentNode* node : Project.Tree.ChildrenOf(parent))
            words += node->Data.Caption + (node->ChildCount() > 0 ? "( " + Outline(node) + " )" : "");
        return words.join(u' ');
    }

    TContentNode* Node(const QString& caption) const {
        for (TContentNode* node : Project.Tree.Nodes()) {
            if (node->Data.Caption == caption)
                return node;
        }
        return nullptr;
    }

    /// The first gets the focus.
    void Select(const QString& captions) {
        const QStringList wanted = captions.split(u' ');
        View.FocusNode(Node(wanted.first()));
        View.SelectWhere([&](const TContentNode& node) { return wanted.contains(node.Data.Caption); });
    }

    /// The field's values in all nodes.
    QString Column(const QString& field) const {
        QStringList values;
        for (const TContentNode* node : Project.Tree.Nodes())
            values += GetFieldValue(Project.Fields, node->Data.FieldsData, field);
        return values.join(u',');
    }

    template <typename TInput = TEditExtStr>
    TInput& Input(const QString& field) {
        return dynamic_cast<TInput&>(*Entries.Editor().GetEditFieldByIndex(Project.Fields.IndexOfName(field)));
    }

    void Type(const QString& field, const QString& text) {
        Input(field).eValue().selectAll();
        QTest::keyClicks(&Input(field).eValue(), text);
    }

    void Run(const char* action) { Context.Actions[action]->trigger(); }
    bool IsEnabled(const char* action) const { return Context.Actions[action]->isEnabled(); }

    static void DropFile(QWidget& target, const QString& path, QPoint position = {5, 5}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        if (enter.isAccepted())
            QApplication::sendEvent(&target, &drop);
    }

    const TTempDir Dir;
    TEditorContext Context;
    TProject& Project = Context.Project;
    QWidget Window;
    TEntries Entries{Context};
    TEntryTreeView& View = Entries.TreeView();
    bool Unsaved = false;
};
