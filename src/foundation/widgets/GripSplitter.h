#pragma once

#include <QSplitter>

/// A splitter whose handles show a row of dots where they can be gripped.
class TGripSplitter : public QSplitter {
public:
    explicit TGripSplitter(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
