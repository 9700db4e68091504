#pragma once

class TQivOpenDlg;

// The pictures and sounds that come with the editor, as the groups of an open dialog.

/// Offers the picture groups, and with `setUserFilter` every picture format on the user's page.
void SetFilterOpenPicDlg(TQivOpenDlg& dialog, bool setUserFilter);

/// Offers the groups that suit the dialog's user filter, which may be none.
void OfferMaterialForUserFilter(TQivOpenDlg& dialog);
