#pragma once

#include <QTreeWidget>

/// A list with a header, whose texts wrap and whose rows grow with them.
class TQivMultiLineTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TQivMultiLineTree(QWidget* parent = nullptr);

    /// Sizes one column so that all together fill the tree.
    void FitColumn(int index);
};
