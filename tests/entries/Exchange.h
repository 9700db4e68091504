#pragma once

#include "OpenEntries.h"
#include "entries/EntryExchange.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QComboBox>

/// An open project with the commands of import and export.
class TExchange : public TOpenEntries {
protected:
    TExchange() { Project.Tree.Clear(); }

    /// Runs the action, lets `operate` work in its dialog, and cancels that if it is still open then.
    void RunDialog(const char* action, const std::function<void(QDialog&)>& operate) {
        OnNextDialog([operate](QDialog& dialog) {
            operate(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        Run(action);
    }

    static void SetFileName(QDialog& dialog, const QString& fileName) {
        Named<QComboBox>(dialog, "cbFileName").setEditText(fileName);
    }

    static void Click(QDialog& dialog, const char* button) { Named<QAbstractButton>(dialog, button).click(); }

    void SetValue(const QString& caption, const QString& field, const QString& value) {
        FillField(Project.Fields, Node(caption)->Data.FieldsData, field, value);
    }

    QString Value(const QString& caption, const QString& field) const {
        return GetFieldValue(Project.Fields, Node(caption)->Data.FieldsData, field);
    }

    TEntryExchange Exchange{Context, Entries};
};
