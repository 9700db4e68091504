#pragma once

#include <QComboBox>

class TStringStrList;

/// The favourites of the open dialog: first the caller's fixed ones under their captions, then the user's own folders.
class TFavoritesCombo : public QComboBox {
    Q_OBJECT
public:
    TFavoritesCombo(const TStringStrList& fixed, const QStringList& userFavorites);

    QStringList UserFavorites() const;

    /// Selects the favourite of that folder, or none.
    void SelectFolder(const QString& folder);

    // These tell the user what cannot be done.
    void AddFavorite(const QString& folder);
    void DeleteFavorite();

signals:
    /// The folder exists.
    void OnChosen(const QString& folder);

private:
    bool IsFixed(int index) const { return itemData(index).isValid(); }
    QString FolderOf(int index) const;
    void Choose(int index);
    void Remove(int index);
};
