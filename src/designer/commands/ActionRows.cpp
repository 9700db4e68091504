#include "designer/commands/ActionRows.h"

#include "components/properties/PropList.h"
#include "components/properties/PropStr.h"
#include "designer/commands/CommandTable.h"

void SetPtParamCaptions(TJixCommand command, const TActionRows& rows) {
    const QString topic = CommandHelpTopic(command);
    rows.Action->HelpFileTopic = topic;
    for (int nr = 1; nr <= TJixInfo::ParamCount; ++nr) {
        TPropStr& param = *rows.Params[nr - 1];
        TPropStr& field = *rows.Fields[nr - 1];
        param.SetCaption(GetPtParamCaption(command, nr));
        field.SetCaption(GetPtParamCaption(command, nr, true));
        param.RequestField = ParamPickerOf(command, nr) != ppNone;
        param.HelpFileTopic = field.HelpFileTopic = topic;
    }
}
