#pragma once

#include <QTreeView>

class QFileSystemModel;
class TEditorContext;

/// The files of the project folder, ready to be dragged into the entry inputs and the content tree.
class TFileChooser : public QTreeView {
public:
    explicit TFileChooser(TEditorContext& context);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void ShowProjectFolder();
    void UpdateAction();
    void CopySize() const;

    TEditorContext& FContext;
    /// Made when the chooser is first shown.
    QFileSystemModel* FFiles = nullptr;
};
