#include "platform/windows/browser/Automation.h"

TOleValue::TOleValue(bool value) {
    FValue.vt = VT_BOOL;
    FValue.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

TOleValue::TOleValue(int value) {
    FValue.vt = VT_I4;
    FValue.lVal = value;
}

TOleValue::TOleValue(const QString& text) {
    FValue.vt = VT_BSTR;
    FValue.bstrVal = SysAllocStringLen(Wide(text), UINT(text.size()));
}

TOleValue::TOleValue(IUnknown* object) {
    FValue.vt = VT_DISPATCH;
    FValue.pdispVal = QueryInterfaceOf<IDispatch>(object).Detach();
}

TOleValue::TOleValue(const VARIANT& value) {
    VariantCopyInd(&FValue, const_cast<VARIANT*>(&value));
}

TOleValue& TOleValue::operator=(TOleValue other) {
    std::swap(FValue, other.FValue);
    return *this;
}

IUnknown* TOleValue::Object() const {
    return FValue.vt == VT_DISPATCH || FValue.vt == VT_UNKNOWN ? FValue.punkVal : nullptr;
}

int TOleValue::ToInt() const {
    return ConvertedTo(VT_I4).FValue.lVal;
}

QString TOleValue::ToString() const {
    const TOleValue text = ConvertedTo(VT_BSTR);
    return QString::fromWCharArray(text.FValue.bstrVal, SysStringLen(text.FValue.bstrVal));
}

QVariant TOleValue::ToVariant() const {
    switch (FValue.vt) {
    case VT_BOOL:
        return ToBool();
    case VT_I4:
        return ToInt();
    case VT_R8:
        return FValue.dblVal;
    case VT_BSTR:
        return ToString();
    default:
        return {};
    }
}

TOleValue TOleValue::ConvertedTo(VARTYPE type) const {
    TOleValue result;
    if (FAILED(VariantChangeType(result.Raw(), const_cast<VARIANT*>(&FValue), 0, type)))
        return {};
    return result;
}

TOleValue TOleValue::Invoke(const QString& member, WORD kind, const std::vector<TOleValue>& arguments) const {
    const auto object = QueryInterfaceOf<IDispatch>(Object());
    auto* name = const_cast<wchar_t*>(Wide(member));
    DISPID id = DISPID_UNKNOWN;
    if (!object || FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id)))
        return {};

    std::vector<VARIANT> lastFirst;
    for (const TOleValue& argument : arguments)
        lastFirst.insert(lastFirst.begin(), argument.FValue);
    DISPID newValue = DISPID_PROPERTYPUT;
    const bool sets = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), sets ? &newValue : nullptr, UINT(lastFirst.size()), sets};
    TOleValue result;
    object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result.Raw(), nullptr, nullptr);
    return result;
}
