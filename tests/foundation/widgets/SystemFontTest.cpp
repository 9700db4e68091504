#include "foundation/widgets/SystemFont.h"

#include "support/Test.h"

#include <QLabel>
#include <QPushButton>

TEST(SystemFont, ControlsFollowWhereTheyAgreedWithTheForm) {
    QFont system;
    AssignMessageFont(system);
    const std::pair<QFont, QFont> cases[] = {
        {QFont("tahoma", 5, QFont::Bold), QFont(system.family(), system.pointSize(), QFont::Bold)},
        {QFont("Tahoma", 20), QFont(system.family(), 20)},
        {QFont("Arial", 20), QFont("Arial", 20)},
    };
    for (const auto& [designed, shown] : cases) {
        QWidget form;
        form.setFont(QFont("Tahoma", 5));
        QLabel label(&form);
        label.setFont(designed);
        SetFormSystemFont(form);
        EXPECT_EQ(form.font().family(), system.family());
        EXPECT_EQ(label.font().family(), shown.family());
        EXPECT_EQ(label.font().pointSize(), shown.pointSize());
        EXPECT_EQ(label.font().bold(), shown.bold());
    }
}

TEST(SystemFont, ADisabledLookIsReplacedOnlyByForce) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QIcon icon(red);
    icon.addPixmap(red, QIcon::Disabled);
    QPushButton button(icon, {});
    const auto disabledColor = [&] { return button.icon().pixmap(16, QIcon::Disabled).toImage().pixelColor(8, 8); };

    AddDisabledGlyph(button);
    EXPECT_EQ(disabledColor(), QColor(Qt::red));
    AddDisabledGlyph(button, true);
    EXPECT_EQ(disabledColor().saturation(), 0);
}
