#include "entries/import/QivOpenTextFileDlg.h"

#include "platform/SystemFileDialog.h"
#include "support/Test.h"

namespace {

/// Lets the test take the part of the system's dialog, which only Windows has.
struct TSystemTextFileDlg : TQivOpenTextFileDlg {
    using TQivOpenTextFileDlg::PrepareSystemDialog;
    using TQivOpenTextFileDlg::SystemDialogClosed;
};

} // namespace

TEST(QivOpenTextFileDlg, OffersTheSystemsDialogTheEncodingsAndTakesTheOneChosen) {
    struct TCase {
        bool AutoAllowed;
        std::optional<TEncoding> Before;
        QString Shown;
        QString Chosen;
        std::optional<TEncoding> After;
    };
    const TCase cases[] = {
        {true, std::nullopt, "Automatisch", "UTF-8", encUTF8},
        {true, encUnicodeBigEndian, "Big Endian Unicode", "Automatisch", std::nullopt},
        {false, std::nullopt, "ANSI", "UTF-7", encUTF7},
        {false, encUTF8, "UTF-8", "ANSI", encANSI},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chosen.toStdString());
        TSystemTextFileDlg dialog;
        dialog.AutoEncodingAllowed = c.AutoAllowed;
        dialog.Encoding = c.Before;
        TSystemFileRequest request;
        ASSERT_TRUE(dialog.PrepareSystemDialog(request));
        EXPECT_EQ(request.ChoiceCaption, "Codierung:");
        EXPECT_EQ(request.Choices.size(), c.AutoAllowed ? 7 : 6);
        EXPECT_EQ(request.Choices.value(request.Choice), c.Shown);

        dialog.SystemDialogClosed(std::nullopt);
        EXPECT_EQ(dialog.Encoding, c.Before);
        dialog.SystemDialogClosed(TSystemFileAnswer{{"x.csv"}, 1, int(request.Choices.indexOf(c.Chosen))});
        EXPECT_EQ(dialog.Encoding, c.After);
    }
}
