#pragma once

#include <QObject>

class QComboBox;
class QFileDialog;
class QToolButton;
class TFavOpenDialog;

/// Adds the row of favourite folders to the bottom of a file dialog, which owns it.
class TFavoritesRow : public QObject {
public:
    TFavoritesRow(const TFavOpenDialog& settings, QFileDialog& dialog);

    QStringList UserFavorites() const;
    bool Changed() const { return FChanged; }

private:
    int FixedCount() const;
    QString CurrentFolder() const;
    void AddToLayout();
    void Insert(int index, const QString& folder);
    void FolderChanged();
    void Choose(int index);
    void Add();
    void Delete();

    const TFavOpenDialog& FSettings;
    QFileDialog& FDialog;
    QComboBox* FCombo;
    QToolButton* FAdd;
    QToolButton* FDelete;
    bool FChanged = false;
};
