#pragma once

#include <QString>

#include <exception>

/// The base of everything that the programs throw. Its message is meant to be shown.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : FMessage(message.toUtf8()) {}

    QString Message() const { return QString::fromUtf8(FMessage); }
    const char* what() const noexcept override { return FMessage.constData(); }

private:
    QByteArray FMessage;
};

/// A text that is not the number, date or colour it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// Data that ends too early or does not follow its format.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

/// A file that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

/// A request that the object cannot follow in its present state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
