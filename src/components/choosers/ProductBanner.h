#pragma once

#include <QWidget>

class QLabel;
class TRegMasterDlg;

/// The program's icon, name and version, with the vendor's logo at the right. A long name shrinks to keep off the logo.
class TProductBanner : public QWidget {
public:
    explicit TProductBanner(QWidget* parent = nullptr);

    /// Null empties the banner.
    void SetIdentity(const TRegMasterDlg* identity);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitName();

    QLabel* FName;
    QLabel* FVersion;
    QLabel* FLogo;
};
