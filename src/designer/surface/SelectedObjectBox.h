#pragma once

#include <QAbstractButton>

/// Looks like an input field, and shows an icon, a name and, in another colour, a kind.
class TSelectedObjectBox : public QAbstractButton {
public:
    explicit TSelectedObjectBox(QWidget* parent = nullptr);

    /// The kind may be empty. text() gives both as they are shown.
    void Show(const QIcon& icon, const QString& name, const QString& kind);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FName;
};
