#pragma once

#include <QIcon>
#include <QVariantAnimation>
#include <QWidget>

enum TCommonAVI {
    aviNone,
    aviFindFolder,
    aviFindFile,
    aviFindComputer,
    aviCopyFiles,
    aviCopyFile,
    aviRecycleFile,
    aviEmptyRecycle,
    aviDeleteFile
};

/// The moving picture of the progress window: something travels from one icon to another. It runs while it is shown.
class TProgressAnimation : public QWidget {
    Q_OBJECT
public:
    /// `name` chooses one of our own scenes, "decrypt" or "encrypt", and wins over `common`.
    TProgressAnimation(const QString& name, TCommonAVI common, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QIcon FSource;
    QIcon FTraveller;
    QIcon FTarget;
    QVariantAnimation FJourney;
};
