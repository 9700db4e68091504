#include "components/colors/FontDialog.h"

#include "components/colors/ColorPickerButton.h"
#include "support/Test.h"

#include <QListWidget>

TEST(FontDialog, ChangesOnlyWhatTheUserChangedAndConfirmed) {
    TFont given("Nicht installiert", 8, clBtnText, fsItalic);
    given.Height = -14;
    TFontDialog dialog;
    dialog.Font = given;
    OnNextDialog([](QDialog& form) {
        QFocusEvent tabbedInto(QEvent::FocusIn, Qt::TabFocusReason);
        for (QListWidget* list : form.findChildren<QListWidget*>())
            QApplication::sendEvent(list, &tabbedInto);
        form.accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font, given);

    QString chosenName;
    for (const bool ok : {false, true}) {
        OnNextDialog([&](QDialog& form) {
            auto* names = form.findChild<QListWidget*>("lbFontName");
            names->setCurrentRow(0);
            chosenName = names->item(0)->text();
            form.findChild<QLineEdit*>("eFontSize")->setText("15");
            form.findChild<QCheckBox*>("cbBold")->click();
            auto* color = form.findChild<TColorPickerButton*>();
            color->SetSelectionColor(clRed);
            emit color->OnChange();
            form.done(ok);
        });
        EXPECT_EQ(dialog.Execute(), ok);
        EXPECT_EQ(dialog.Font, ok ? TFont(chosenName, 15, clRed, fsBold | fsItalic) : given);
    }
}
