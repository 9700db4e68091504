#pragma once

#include "menu/model/JixInfo.h"

#include <array>

class TPropList;
class TPropStr;

/// The property rows that edit one action.
struct TActionRows {
    static constexpr int CommandListWidth = 170;
    static constexpr int CommandListLines = 15;
    static constexpr int MaxParamLength = 255;
    static constexpr int MaxFieldLength = 15;

    TPropList* Action = nullptr;
    std::array<TPropStr*, TJixInfo::ParamCount> Params{};
    std::array<TPropStr*, TJixInfo::ParamCount> Fields{};
};

/// Gives the rows the command's captions, picker buttons and help topic.
void SetPtParamCaptions(TJixCommand command, const TActionRows& rows);
