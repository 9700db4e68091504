#include "foundation/widgets/ConfirmWithAll.h"

bool ConfirmWithAll(const QString& text, TMsgDlgType type, TAllAnswer& allAnswer) {
    if (allAnswer == aaNone) {
        const TModalResult answer = MessageDlg(text, type, {mrYes, mrNo, mrNoToAll, mrYesToAll});
        if (answer != mrYesToAll && answer != mrNoToAll)
            return answer == mrYes;
        allAnswer = answer == mrYesToAll ? aaYesToAll : aaNoToAll;
    }
    return allAnswer == aaYesToAll;
}
