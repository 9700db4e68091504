#include "designer/inspector/AssociateQuestion.h"

#include "components/properties/PropMain.h"
#include "project/ProgramOptions.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

bool TAssociateQuestion::AskAssociateProps(TPropMain& changedRow, const QStringList& paths) {
    const bool mayAsk = changedRow.AskAssociate;
    if (!AlwaysAutoSetAsso)
        changedRow.AskAssociate = false;

    if (FOptions.rgAutoSetAssoProps != aspAsk)
        return FOptions.rgAutoSetAssoProps == aspAlways;
    if (!mayAsk)
        return AlwaysAutoSetAsso || FLastAnswer;
    FLastAnswer = Confirm("Damit die von Ihnen geänderte Eigenschaft aktiv ist, müssen die folgenden Eigenschaften "
                          "geändert werden: " +
                          CRLF + paths.join(CRLF) + CRLF + CRLF + "Eigenschaft jetzt ändern?");
    return FLastAnswer;
}
