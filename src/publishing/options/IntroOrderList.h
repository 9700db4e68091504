#pragma once

#include "menu/model/ProjectOptions.h"

#include <QWidget>

class QToolButton;
class QTreeWidget;

/// The parts of the intro in their order, each with its check box and whether it hides the desktop.
class TIntroOrderList : public QWidget {
public:
    explicit TIntroOrderList(const TIntroSteps& steps);

    TIntroSteps Steps() const;

private:
    void FollowSelection();

    QTreeWidget* FList;
    QToolButton* FUp;
    QToolButton* FDown;
};
