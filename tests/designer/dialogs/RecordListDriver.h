#pragma once

#include "components/lists/ListViewEdit.h"
#include "foundation/widgets/ListViews.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QPushButton>

/// Operates the record lists of a dialog, and waits each time until the fields have followed.
class TRecordListDriver {
public:
    explicit TRecordListDriver(QDialog& dialog) : FDialog(dialog) {
        dialog.show();
        Settle();
    }

    QTreeWidget& List(const QString& name) const { return Named<QTreeWidget>(FDialog, name); }
    QLineEdit& Field(const QString& name) const { return Named<QLineEdit>(FDialog, name); }

    void Select(const QString& list, int row) const {
        ListViewSelectItem(List(list), row);
        Settle();
    }

    void Click(const QString& button) const {
        Named<QAbstractButton>(FDialog, button).click();
        Settle();
    }

private:
    void Settle() const {
        const auto edits = FDialog.findChildren<TListViewEdit*>();
        ASSERT_TRUE(Eventually([&] { return std::ranges::none_of(edits, &TListViewEdit::IsLoadPending); }));
    }

    QDialog& FDialog;
};
