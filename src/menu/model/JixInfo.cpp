#include "menu/model/JixInfo.h"

#include "toolkit/text/EnumNames.h"

#include <array>

namespace {

constexpr std::array ParamMembers = {&TJixInfo::JixParam1, &TJixInfo::JixParam2, &TJixInfo::JixParam3,
                                     &TJixInfo::JixParam4};
constexpr std::array ParamFieldMembers = {&TJixInfo::JixParamField1, &TJixInfo::JixParamField2,
                                          &TJixInfo::JixParamField3, &TJixInfo::JixParamField4};

QString ParamElement(int number) {
    return "Param" + QString::number(number);
}

} // namespace

QString& TJixInfo::Param(int number) {
    return this->*ParamMembers.at(number - 1);
}

const QString& TJixInfo::Param(int number) const {
    return this->*ParamMembers.at(number - 1);
}

QString& TJixInfo::ParamField(int number) {
    return this->*ParamFieldMembers.at(number - 1);
}

const QString& TJixInfo::ParamField(int number) const {
    return this->*ParamFieldMembers.at(number - 1);
}

void TJixInfo::Clear() {
    *this = {.JixDesigning = JixDesigning};
}

void TJixInfo::SaveToXML(TXmlNode parent, QAnyStringView path) const {
    if (JixCommand != coNone)
        parent.Ensure(path).SetAttribute("Jix", CommandToStr(JixCommand));
    for (int number = 1; number <= ParamCount; ++number) {
        if (Param(number).isEmpty() && ParamField(number).isEmpty())
            continue;
        TXmlNode element = parent.Ensure(path).Ensure(ParamElement(number));
        element.SetAttribute("Value", Param(number));
        element.SetAttribute("Field", ParamField(number));
    }
}

void TJixInfo::LoadFromXML(TXmlNode node) {
    Clear();
    JixCommand = StrToCommand(node.Attribute("Jix"), coNone);
    for (int number = 1; number <= ParamCount; ++number) {
        const TXmlNode element = node.Find(ParamElement(number));
        Param(number) = element.Attribute("Value");
        ParamField(number) = element.Attribute("Field");
    }
}

QString CommandToStr(TJixCommand command) {
    return EnumToStr(command);
}

TJixCommand StrToCommand(QStringView name, TJixCommand fallback) {
    return StrToEnum(name, fallback);
}
