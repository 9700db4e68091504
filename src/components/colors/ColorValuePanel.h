#pragma once

#include "toolkit/graphics/Color.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

/// The fields of the colour dialog that give the colour in numbers: RGB, HSL, CMYK and three notations as text.
class TColorValuePanel : public QWidget {
    Q_OBJECT
public:
    explicit TColorValuePanel(QWidget* parent = nullptr);

    /// Rewrites all fields but those that the colour came from. `source` is that of OnPick, or any other.
    void ShowColor(TColor color, const QObject* source);

    void SetRGBText(const QString& text);
    /// Whether the RGB text is copied with a "#".
    QCheckBox& NumSign() const { return *FNumSign; }

signals:
    void OnPick(TColor color, const QObject* source);

private:
    /// A colour model, and the spin boxes that show its components.
    struct TModel;

    void AddModel(const TModel& model, int row, int column);
    void AddTextFields();
    QLineEdit* AddTextField(const QString& name, QLabel* label, int row, std::function<QString()> copyText);
    void ReadHexField(const QLineEdit& field, const QString& format, TColor (*toColor)(QStringView, TColor));
    void ReadDecimalField();

    QGridLayout* FGrid;
    QList<std::function<void(TColor color, const QObject* source)>> FModelWriters;
    QLabel* FRGBLabel = nullptr;
    QLineEdit* FRGB = nullptr;
    QLineEdit* FBGR = nullptr;
    QLineEdit* FDecimal = nullptr;
    QCheckBox* FNumSign = nullptr;
};
