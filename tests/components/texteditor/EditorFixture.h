#pragma once

#include "components/colors/ColorPopup.h"
#include "components/texteditor/TextEditorForm.h"
#include "support/Test.h"

#include <QApplication>
#include <QTest>

/// The text editor's window, showing, with the ways in which a user works it.
class TextEditor : public testing::Test {
protected:
    TextEditor() { Form.show(); }

    void Run(const QString& action) {
        ASSERT_TRUE(Form.Actions()[action]->isEnabled()) << action;
        Form.Actions()[action]->trigger();
    }

    /// Runs a command whose dialog `fill` fills in, and confirms that.
    void Run(const QString& action, const std::function<void(QDialog&)>& fill) {
        OnNextDialog([&](QDialog& dialog) {
            fill(dialog);
            dialog.accept();
        });
        Run(action);
    }

    void ChooseColor(const QString& action, TColor color) {
        Run(action);
        auto* popup = qobject_cast<TColorPopup*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup);
        popup->close();
        emit popup->OnColorChosen(color);
    }

    /// ASCII only; "\n" is Enter.
    void Type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(&Editor, c == u'\n' ? '\r' : c.toLatin1());
    }

    void Select(int from, int to) {
        QTextCursor cursor(&Document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Editor.setTextCursor(cursor);
    }

    void Select(const QString& text) {
        const QTextCursor found = Document.find(text);
        ASSERT_FALSE(found.isNull()) << text;
        Editor.setTextCursor(found);
    }

    QTextCharFormat FormatOf(const QString& text) const { return Document.find(text).charFormat(); }

    TTextEditorForm Form{TRVEditDlg(), nullptr};
    TRichEdit& Editor = Form.Editor();
    TRichDocument& Document = Editor.Document();
};
