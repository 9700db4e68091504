#include "foundation/widgets/SystemFont.h"

#include "foundation/graphics/Bitmaps.h"
#include "toolkit/text/Text.h"

#include <QApplication>
#include <QPushButton>

namespace {

void CopySize(const QFont& source, QFont& dest) {
    if (source.pixelSize() > 0)
        dest.setPixelSize(source.pixelSize());
    else
        dest.setPointSizeF(source.pointSizeF());
}

void FollowForm(QWidget& control, const QFont& oldFont, const QFont& newFont) {
    QFont font = control.font();
    if (SameText(font.family(), oldFont.family()))
        font.setFamily(newFont.family());
    if (font.pointSizeF() == oldFont.pointSizeF() && font.pixelSize() == oldFont.pixelSize())
        CopySize(newFont, font);
    control.setFont(font);
}

} // namespace

void AssignMessageFont(QFont& font) {
    font = QApplication::font("QMessageBox");
}

void CopyFontNameSize(const QFont& source, QFont& dest) {
    dest.setFamily(source.family());
    CopySize(source, dest);
}

void SetFormSystemFont(QWidget& form) {
    QFont systemFont;
    AssignMessageFont(systemFont);
    const QFont oldFont = form.font();
    QFont newFont = oldFont;
    CopyFontNameSize(systemFont, newFont);
    form.setFont(newFont);

    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_SetFont))
            FollowForm(*control, oldFont, newFont);
        if (auto* button = qobject_cast<QPushButton*>(control))
            AddDisabledGlyph(*button);
    }
}

void AddDisabledGlyph(QAbstractButton& button, bool force) {
    QIcon icon = button.icon();
    if (icon.isNull() || (!force && !icon.availableSizes(QIcon::Disabled).isEmpty()))
        return;
    QImage glyph = icon.pixmap(button.iconSize()).toImage();
    ColorizeBitmap(glyph, clBtnFace, clWhite, clNone);
    icon.addPixmap(QPixmap::fromImage(glyph), QIcon::Disabled);
    button.setIcon(icon);
}
