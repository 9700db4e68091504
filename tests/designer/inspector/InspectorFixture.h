#pragma once

#include "../surface/SurfaceFixture.h"
#include "components/properties/PropContainer.h"
#include "components/properties/PropStr.h"
#include "components/texteditor/RichEdit.h"
#include "components/texteditor/TextEditorForm.h"
#include "designer/inspector/Inspector.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/tools/EditPicDlg.h"
#include "support/ScriptedFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

/// The design surface with its inspector. Rows are changed through their editors, as the author does it.
class TInspectorFixture : public TSurfaceFixture {
protected:
    void SetUp() override {
        TSurfaceFixture::SetUp();
        Inspector.setFixedWidth(290);
        Window.layout()->addWidget(&Inspector);
        Inspector.show();
    }

    TPropertySheet& Sheet() const { return *Inspector.Sheet(); }
    TPropMain& Row(const QString& name) const {
        TPropMain* row = Sheet().Widget(name);
        return row ? *row : throw Exception("The sheet has no row " + name);
    }
    QString Shown(const QString& name) const { return Row(name).ValueText(); }

    template <typename T = TControl>
    T& New(const QString& action) {
        Handles.SelectNothing();
        Run(action);
        return dynamic_cast<T&>(*Handles.SelectedCtrl());
    }

    void Select(const QList<TControl*>& objects) {
        Handles.SelectNothing();
        for (TControl* object : objects)
            Handles.AttachMulti(object, true);
    }

    QWidget* Visit(const QString& name) const {
        Sheet().Reveal(Row(name));
        Row(name).StartEdit();
        return Row(name).Editor();
    }

    /// Types the text or chooses the item, and stays in the row.
    void Enter(const QString& name, const QString& text) const {
        QWidget* editor = Visit(name);
        if (auto* dropDown = qobject_cast<QComboBox*>(editor)) {
            ASSERT_GE(dropDown->findText(text), 0) << text;
            dropDown->setCurrentIndex(dropDown->findText(text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    void Request(const QString& name) const {
        Visit(name);
        Row(name).findChild<QAbstractButton*>("btnRequ")->click();
    }

    /// An empty name removes the picture.
    void ChoosePicture(const QString& rowName, const QString& fileName) const {
        const TScriptedFiles files({fileName});
        OnNextDialog([&](QDialog& dialog) {
            if (fileName.isEmpty())
                static_cast<TEditPicDlg&>(dialog).SetPicture({});
            else
                dialog.findChild<QPushButton*>("btnLoad")->click();
            dialog.accept();
        });
        Request(rowName);
    }

    /// Types into the next text editor that opens, after `inspect` has seen it, and returns from it.
    static void WriteInTextEditor(const QString& text, const std::function<void(QWidget&)>& inspect = {}) {
        OnNextDialog([=](QDialog& dialog) {
            auto& form = dynamic_cast<TTextEditorForm&>(dialog);
            if (inspect)
                inspect(form);
            QTest::keyClicks(&form.Editor(), text);
            form.Actions()["acSaveAndReturn"]->trigger();
        });
    }

    TInspector Inspector{Context, Surface};
};
