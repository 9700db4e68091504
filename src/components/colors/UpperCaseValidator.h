#pragma once

#include <QValidator>

/// Turns whatever is typed or pasted into capitals, and refuses nothing.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override {
        input = input.toUpper();
        return Acceptable;
    }
};
